// A private connection to the session bus through libdbus-1, for the `vistrel` command's quick
// hand-over: one call and its answer, with a time limit and a descriptor that ends the wait.
#pragma once

#include "platform/SessionBusMessage.h"

#include <chrono>
#include <memory>
#include <string>

struct DBusConnection;
struct DbusLibrary;

class SessionBusConnection {
public:
    // Connected to the first address of `addresses` (as in $DBUS_SESSION_BUS_ADDRESS) that
    // takes it and signed in to the bus; none when libdbus-1 is missing or no bus answers.
    [[nodiscard]] static std::unique_ptr<SessionBusConnection> open(const std::string& addresses);

    ~SessionBusConnection();
    SessionBusConnection(const SessionBusConnection&) = delete;
    SessionBusConnection& operator=(const SessionBusConnection&) = delete;

    enum class Wait {
        answered,    // the reply or error to the call came, left in `answer`
        timedOut,    // not within the time allowed
        interrupted, // `wakeDescriptor` became readable first
        broken,      // the call could not be sent or the bus closed the connection
    };
    // Sends the call, never starting its recipient through bus activation, and waits for its
    // answer.
    [[nodiscard]] Wait call(const SessionBus::MethodCall& call, std::chrono::milliseconds timeout,
                            int wakeDescriptor, SessionBus::Answer& answer);

private:
    SessionBusConnection(const DbusLibrary& library, DBusConnection* connection)
        : library_(library)
        , connection_(connection) {}

    const DbusLibrary& library_;
    DBusConnection* connection_;
};
