/*
 * Speaks the D-Bus protocol straight over a Unix socket, without libdbus. `open` tries each
 * address in turn, connecting and signing in, and must succeed before `send` can work. `send`
 * numbers a call, and `waitForAnswer` takes that number to pick the answer out of the incoming
 * stream. Bytes read but not yet used stay in `received_` between waits, and `nextSerial_` numbers
 * the sign-in's hello as well as the later calls.
 */
#include "platform/SessionBusSocket.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The bus answers the sign-in at once; a longer wait means it is not one.
constexpr std::chrono::milliseconds signInTimeout{2000};

// The value of `key` in an address's "key=value,…" list, its %XX escapes undone.
std::optional<std::string> addressValue(std::string_view parameters, std::string_view key) {
    while (!parameters.empty()) {
        const std::size_t comma = parameters.find(',');
        const std::string_view pair = parameters.substr(0, comma);
        // After the last pair `comma` is npos, and npos + 1 wraps to 0: without this test the
        // whole list would come back and the loop would not end.
        parameters =
            comma == std::string_view::npos ? std::string_view() : parameters.substr(comma + 1);
        // The "=" must follow the key directly, so "path" does not match "pathname=x"; the size
        // test keeps that index in range.
        if (pair.size() <= key.size() || pair.substr(0, key.size()) != key ||
            pair[key.size()] != '=')
            continue;
        std::string value;
        const std::string_view escaped = pair.substr(key.size() + 1);
        // "/tmp/a%20b" becomes "/tmp/a b": "20" is read as 32, a space, and both digits are
        // skipped. A cut-off "%2" or a "%2g" gives no value, just as a missing key does.
        for (std::size_t i = 0; i < escaped.size(); ++i) {
            if (escaped[i] != '%') {
                value += escaped[i];
                continue;
            }
            if (i + 2 >= escaped.size())
                return std::nullopt;
            const std::string digits(escaped.substr(i + 1, 2));
            char* end = nullptr;
            const long byte = std::strtol(digits.c_str(), &end, 16);
            if (end != digits.c_str() + 2)
                return std::nullopt;
            value += static_cast<char>(byte);
            i += 2;
        }
        return value;
    }
    return std::nullopt;
}

// Milliseconds left until `deadline`, as poll takes them.
int remainingMs(Clock::time_point deadline) {
    // Never negative, since poll takes a negative timeout as "wait for ever". Less than a
    // millisecond becomes 0, a look without waiting.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

} // namespace

SessionBusSocket::~SessionBusSocket() {
    close();
}

void SessionBusSocket::close() {
    if (socket_ >= 0)
        ::close(socket_);
    // Marks the socket as gone, so closing again, as the destructor may after a failed `open`,
    // does nothing.
    socket_ = -1;
}

bool SessionBusSocket::open(std::string_view addresses) {
    while (!addresses.empty()) {
        const std::size_t semicolon = addresses.find(';');
        const std::string_view address = addresses.substr(0, semicolon);
        addresses = semicolon == std::string_view::npos ? std::string_view()
                                                        : addresses.substr(semicolon + 1);
        if (connectTo(address) && signIn())
            return true;
        // Also drops a socket that connected but failed to sign in, before the next address is
        // tried.
        close();
    }
    return false;
}

bool SessionBusSocket::connectTo(std::string_view address) {
    constexpr std::string_view unixTransport = "unix:";
    if (address.substr(0, unixTransport.size()) != unixTransport)
        return false;
    const std::string_view parameters = address.substr(unixTransport.size());
    const auto path = addressValue(parameters, "path");
    const auto abstract = addressValue(parameters, "abstract");
    const std::string& name = path ? *path : abstract.value_or(std::string());
    sockaddr_un socketAddress{};
    socketAddress.sun_family = AF_UNIX;
    // An abstract name starts with a nul byte in place of the file's path.
    const std::size_t offset = path ? 0 : 1;
    // Keeps room for the nul that ends a file's path: where `sun_path` has 108 bytes, a path of
    // 107 still fits.
    if (name.empty() || name.size() + offset >= sizeof socketAddress.sun_path)
        return false;
    std::memcpy(socketAddress.sun_path + offset, name.data(), name.size());
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0)
        return false;
    // A path counts its closing nul, but an abstract name must end at its last byte, because
    // further zeros would be part of the name. With `sun_path` at offset 2, the path "/run/bus"
    // gives 2 + 8 + 1 = 11 and the abstract "bus" 2 + 1 + 3 = 6.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               name.size() + (path ? 1 : 0));
    return ::connect(socket_, reinterpret_cast<const sockaddr*>(&socketAddress), length) == 0;
}

// One send may take only part of the bytes, so the rest goes round again. MSG_NOSIGNAL turns a
// closed connection into a false here instead of a SIGPIPE that could end the process.
bool SessionBusSocket::writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

bool SessionBusSocket::signIn() {
    // The user's number, in decimal digits, written as hexadecimal bytes.
    std::string identity;
    // User 1000 becomes "31303030".
    for (const char digit : std::to_string(::getuid())) {
        constexpr std::string_view hex = "0123456789abcdef";
        identity += hex[std::uint8_t(digit) >> 4];
        identity += hex[std::uint8_t(digit) & 0xf];
    }
    // The protocol opens with a nul byte; the length 15 is given because a plain C string would
    // end at it.
    if (!writeAll(std::string("\0AUTH EXTERNAL ", 15) + identity + "\r\n"))
        return false;
    const Clock::time_point deadline = Clock::now() + signInTimeout;
    std::string line;
    while (line.find("\r\n") == std::string::npos) {
        pollfd waiting{socket_, POLLIN, 0};
        if (::poll(&waiting, 1, remainingMs(deadline)) <= 0)
            return false;
        std::array<char, 256> chunk{};
        const ssize_t count = ::recv(socket_, chunk.data(), chunk.size(), 0);
        if (count <= 0 || line.size() > 4096)
            return false;
        line.append(chunk.data(), std::size_t(count));
    }
    // The bus says nothing more until BEGIN, so the line is all it sent.
    if (line.rfind("OK ", 0) != 0)
        return false;
    // Takes a serial of its own, so `waitForAnswer` can tell its answer from that of a later call,
    // and the sign-in need not wait for it.
    session_bus::MethodCall hello{
        "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", {}, 0};
    // The bus takes the hello first and answers it; that answer is set aside with the rest.
    return writeAll("BEGIN\r\n" + session_bus::encode(hello, nextSerial_++));
}

std::optional<std::uint32_t> SessionBusSocket::send(const session_bus::MethodCall& call) {
    const std::uint32_t serial = nextSerial_++;
    if (socket_ < 0 || !writeAll(session_bus::encode(call, serial)))
        return std::nullopt;
    return serial;
}

// Messages other than the wanted answer are dropped, also answers to other serials, so they cannot
// be waited for afterwards. A timeout or interruption leaves a half-received message in
// `received_` for the next wait to complete.
SessionBusSocket::Wait SessionBusSocket::waitForAnswer(std::uint32_t serial,
                                                       std::chrono::milliseconds timeout,
                                                       int wakeDescriptor,
                                                       session_bus::Message& answer) {
    const Clock::time_point deadline = Clock::now() + timeout;
    while (true) {
        // Buffered messages go first: one recv may bring several, and poll does not report bytes
        // already taken from the socket.
        while (const auto length = session_bus::messageLength(received_)) {
            if (received_.size() < *length)
                break;
            const auto message =
                session_bus::decode(std::string_view(received_).substr(0, *length));
            received_.erase(0, *length);
            if (!message)
                return Wait::broken;
            if ((message->type == session_bus::MessageType::methodReturn ||
                 message->type == session_bus::MessageType::error) &&
                message->replySerial == serial) {
                answer = *message;
                return Wait::answered;
            }
        }
        // Sixteen bytes that do not start a message.
        if (received_.size() >= 16 && !session_bus::messageLength(received_))
            return Wait::broken;
        std::array<pollfd, 2> waiting{pollfd{socket_, POLLIN, 0},
                                      pollfd{wakeDescriptor, POLLIN, 0}};
        // The time left is worked out anew each turn, so signals and unrelated messages do not
        // restart the limit.
        const int ready =
            ::poll(waiting.data(), wakeDescriptor >= 0 ? 2 : 1, remainingMs(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return Wait::broken;
        if (ready == 0)
            return Wait::timedOut;
        // Checked before reading, so when both are ready the bus's bytes stay in the socket for a
        // later wait.
        if (wakeDescriptor >= 0 && (waiting[1].revents & POLLIN))
            return Wait::interrupted;
        std::array<char, 64 * 1024> chunk{};
        const ssize_t count = ::recv(socket_, chunk.data(), chunk.size(), 0);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return Wait::broken;
        received_.append(chunk.data(), std::size_t(count));
    }
}
