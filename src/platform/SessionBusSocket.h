// A connection to the session bus over its socket alone, for the `vistrel` command's quick
// hand-over: connecting, signing in and one call take a few system calls, where a bus library
// and the libraries it brings would take longer to load than the whole exchange.
#pragma once

#include "platform/SessionBusWire.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

class SessionBusSocket {
public:
    SessionBusSocket() = default;
    ~SessionBusSocket();
    SessionBusSocket(const SessionBusSocket&) = delete;
    SessionBusSocket& operator=(const SessionBusSocket&) = delete;

    // Connects to the first address of `addresses` (as in $DBUS_SESSION_BUS_ADDRESS) that
    // takes it, signs in as this user and says hello; false when none does (an address of a
    // kind other than a local socket, a bus that refuses).
    [[nodiscard]] bool open(std::string_view addresses);

    // Sends the call; its serial, or none when the connection failed.
    [[nodiscard]] std::optional<std::uint32_t> send(const session_bus::MethodCall& call);

    enum class Wait {
        answered,    // the reply or error to the call came
        timedOut,    // not within the time allowed
        interrupted, // `wakeDescriptor` became readable first
        broken,      // the bus closed the connection or sent what is not a message
    };
    // Reads messages until the answer to the call numbered `serial`, left in `answer`, setting
    // aside every other message (the bus's own greetings and signals).
    [[nodiscard]] Wait waitForAnswer(std::uint32_t serial, std::chrono::milliseconds timeout,
                                     int wakeDescriptor, session_bus::Message& answer);

private:
    [[nodiscard]] bool connectTo(std::string_view address);
    [[nodiscard]] bool signIn();
    [[nodiscard]] bool writeAll(std::string_view bytes);
    void close();

    int socket_ = -1;
    std::uint32_t nextSerial_ = 1;
    // Bytes read past the last whole message.
    std::string received_;
};
