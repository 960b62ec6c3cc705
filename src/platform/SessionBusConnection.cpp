/*
 * Makes a method call over a private libdbus connection and copies the strings of its answer out.
 * Control runs from `open`, which connects and registers with the bus, to `call`, which builds and
 * sends a message, then polls, reads and dispatches by hand until the pending call completes.
 * libdbus is reached through what `dbusLibrary` returns, and small holders release its objects on
 * early returns.
 */
#include "platform/SessionBusConnection.h"

#include "platform/DbusLibrary.h"

#include <algorithm>
#include <array>
#include <poll.h>

namespace {

using Clock = std::chrono::steady_clock;

// libdbus's objects, each given back through the library that made it.
template <typename T> class Owned {
public:
    Owned(T* object, void (*unref)(T*))
        : object_(object)
        , unref_(unref) {}
    ~Owned() {
        if (object_)
            unref_(object_);
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    [[nodiscard]] T* get() const { return object_; }
    // For libdbus calls that store a new object through a pointer. What is held gets overwritten,
    // not released, so use it on an empty holder.
    [[nodiscard]] T** out() { return &object_; }

private:
    T* object_;
    void (*unref_)(T*);
};

class Error {
public:
    explicit Error(const DbusLibrary& library)
        : library_(library) {
        library_.errorInit(&error_);
    }
    ~Error() { library_.errorFree(&error_); }
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;

    [[nodiscard]] DBusError* get() { return &error_; }

private:
    const DbusLibrary& library_;
    DBusError error_;
};

bool appendString(const DbusLibrary& d, DBusMessageIter& to, const std::string& text) {
    const char* value = text.c_str();
    return d.iterAppendBasic(&to, DBUS_TYPE_STRING, &value);
}

// The string "a" and then the list {"b", "c"} give a message of signature "sas". False means
// libdbus ran out of memory; `call` then drops the message unsent.
bool appendArguments(const DbusLibrary& d, DBusMessage& message,
                     const std::vector<SessionBus::Argument>& arguments) {
    DBusMessageIter iterator;
    d.iterInitAppend(&message, &iterator);
    for (const SessionBus::Argument& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) {
            if (!appendString(d, iterator, *text))
                return false;
            continue;
        }
        DBusMessageIter list;
        if (!d.iterOpenContainer(&iterator, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING, &list))
            return false;
        for (const std::string& text : std::get<std::vector<std::string>>(argument)) {
            if (!appendString(d, list, text))
                return false;
        }
        if (!d.iterCloseContainer(&iterator, &list))
            return false;
    }
    return true;
}

SessionBus::Answer answerOf(const DbusLibrary& d, DBusMessage& reply) {
    SessionBus::Answer answer;
    answer.isError = d.messageType(&reply) == DBUS_MESSAGE_TYPE_ERROR;
    if (const char* name = answer.isError ? d.errorName(&reply) : nullptr)
        answer.errorName = name;
    DBusMessageIter iterator;
    if (!d.iterInit(&reply, &iterator))
        return answer;
    // Arguments "a", 7, "b" leave just "a": the number ends the loop.
    while (d.iterArgType(&iterator) == DBUS_TYPE_STRING) {
        const char* text = nullptr;
        d.iterGetBasic(&iterator, &text);
        answer.strings.emplace_back(text ? text : "");
        if (!d.iterNext(&iterator))
            break;
    }
    return answer;
}

} // namespace

std::unique_ptr<SessionBusConnection> SessionBusConnection::open(const std::string& addresses) {
    const DbusLibrary* library = dbusLibrary();
    if (!library || addresses.empty())
        return nullptr;
    Error error(*library);
    DBusConnection* connection = library->openPrivate(addresses.c_str(), error.get());
    if (!connection)
        return nullptr;
    // Owned from here on, so a failed registration below closes the connection through the
    // destructor.
    std::unique_ptr<SessionBusConnection> opened(new SessionBusConnection(*library, connection));
    // With this flag on, libdbus would end the whole process when the bus goes away.
    library->setExitOnDisconnect(connection, false);
    if (!library->registerWithBus(connection, error.get()))
        return nullptr;
    return opened;
}

SessionBusConnection::~SessionBusConnection() {
    // libdbus requires a private connection to be closed before its last reference is dropped.
    library_.close(connection_);
    library_.unrefConnection(connection_);
}

SessionBusConnection::Wait SessionBusConnection::call(const SessionBus::MethodCall& call,
                                                      std::chrono::milliseconds timeout,
                                                      int wakeDescriptor,
                                                      SessionBus::Answer& answer) {
    const DbusLibrary& d = library_;
    const Clock::time_point deadline = Clock::now() + timeout;
    const Owned<DBusMessage> message(d.newMethodCall(call.destination.c_str(), call.path.c_str(),
                                                     call.interface.c_str(), call.member.c_str()),
                                     d.unrefMessage);
    if (!message.get() || !appendArguments(d, *message.get(), call.arguments))
        return Wait::broken;
    // If nobody owns the destination name, the bus replies with an error, which comes back as
    // `answered` with `isError` set.
    d.setAutoStart(message.get(), false);
    Owned<DBusPendingCall> pending(nullptr, d.unrefPending);
    // The time limit is kept here, where the wait also watches the wake descriptor.
    if (!d.sendWithReply(connection_, message.get(), pending.out(), DBUS_TIMEOUT_INFINITE) ||
        !pending.get())
        return Wait::broken;
    // The loop below polls for input alone, so the call must have left the send queue first.
    d.flush(connection_);
    int busDescriptor = -1;
    if (!d.unixDescriptor(connection_, &busDescriptor))
        return Wait::broken;
    while (!d.pendingCompleted(pending.get())) {
        // Rounded up, so a last 0.4 ms counts as 1 and is still waited for.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return Wait::timedOut;
        std::array<pollfd, 2> watched{{{busDescriptor, POLLIN, 0}, {wakeDescriptor, POLLIN, 0}}};
        // A limit of 90 s is waited for in turns of at most 60 s, which also fits poll's int.
        // After a signal the loop goes round with the time left worked out anew.
        const int ready = ::poll(
            watched.data(), wakeDescriptor >= 0 ? 2 : 1,
            static_cast<int>(std::min<std::chrono::milliseconds::rep>(left.count(), 60'000)));
        // Checked before the bus, so the wake descriptor wins when both are ready; a hang-up on it
        // counts too.
        if (ready > 0 && wakeDescriptor >= 0 && watched[1].revents != 0)
            return Wait::interrupted;
        if (ready > 0 && !d.readWrite(connection_, 0))
            return Wait::broken;
        // Each dispatch takes one message off the queue, and the reply completes `pending` when
        // its turn comes.
        while (d.dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
        }
    }
    const Owned<DBusMessage> reply(d.stealReply(pending.get()), d.unrefMessage);
    if (!reply.get())
        return Wait::broken;
    answer = answerOf(d, *reply.get());
    return Wait::answered;
}
