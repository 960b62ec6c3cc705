/*
 * Sends whole lines under a mutex and cuts the received bytes into lines. Bytes gather in
 * pending_, and each read takes one line off its front and leaves the rest for the next call.
 * Reading takes no lock, so only one thread at a time may read.
 */
#include "platform/LineChannel.h"

#include <array>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

LineChannel::~LineChannel() {
    if (socket_ >= 0)
        ::close(socket_);
}

bool LineChannel::writeLine(const QByteArray& line) {
    const QByteArray data = line + '\n';
    const std::lock_guard lock(writing_);
    qsizetype written = 0;
    // send may accept only part of the data; holding the lock over the loop keeps two writers'
    // lines from mixing.
    while (written < data.size()) {
        const ssize_t sent = ::send(socket_, data.constData() + written,
                                    std::size_t(data.size() - written), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        written += sent;
    }
    return true;
}

std::optional<QByteArray> LineChannel::readLine(int stopDescriptor) {
    for (;;) {
        // Looked for before ended_ is tested, so lines that came in before the end are still
        // handed out. With "ab\ncd" and then the end, "ab" is returned and the unfinished "cd" is
        // not.
        const qsizetype end = pending_.indexOf('\n');
        if (end >= 0) {
            QByteArray line = pending_.left(end);
            pending_.remove(0, end + 1);
            return line;
        }
        if (ended_ || pending_.size() > maximumLineLength) {
            ended_ = true;
            return std::nullopt;
        }
        if (stopDescriptor >= 0) {
            std::array<pollfd, 2> watched{pollfd{socket_, POLLIN, 0},
                                          pollfd{stopDescriptor, POLLIN, 0}};
            if (::poll(watched.data(), watched.size(), -1) < 0) {
                if (errno == EINTR)
                    continue;
                return std::nullopt;
            }
            // A stop wins over data that is ready at the same time. ended_ stays unset, so a later
            // call can read on.
            if (watched[1].revents != 0)
                return std::nullopt;
        }
        std::array<char, 4096> buffer{};
        const ssize_t received = ::recv(socket_, buffer.data(), buffer.size(), 0);
        if (received < 0 && errno == EINTR)
            continue;
        if (received <= 0)
            ended_ = true;
        else
            pending_.append(buffer.data(), received);
    }
}

void LineChannel::closeWriting() {
    ::shutdown(socket_, SHUT_WR);
}
