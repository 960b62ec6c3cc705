#include "platform/StopSignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array handledSignals{SIGTERM, SIGINT, SIGHUP};

// A signal handler can reach nothing but a plain global.
volatile std::sig_atomic_t handlerSocket = -1;

void onSignal(int signalNumber) {
    // The interrupted code may be about to read errno; a failed write must not change it.
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signalNumber);
    // A full socket means a stop is pending already.
    [[maybe_unused]] const ssize_t written = ::write(handlerSocket, &number, 1);
    errno = savedErrno;
}

void setHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : handledSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

} // namespace

StopSignals::StopSignals() {
    std::array<int, 2> sockets{-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets.data()) != 0)
        return;
    writeSocket_ = sockets[0];
    readSocket_ = sockets[1];
    handlerSocket = writeSocket_;
    setHandler(onSignal);
}

StopSignals::~StopSignals() {
    if (writeSocket_ < 0)
        return;
    setHandler(SIG_DFL);
    handlerSocket = -1;
    ::close(writeSocket_);
    ::close(readSocket_);
}
