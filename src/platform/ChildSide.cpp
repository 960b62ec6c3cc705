/*
 * Moves the parent's channel off standard input and makes broken-pipe writes return errors.
 */
#include "platform/ChildSide.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

int takeParentChannel() {
    // Duplicated before standard input is replaced below; the minimum of 3 keeps it clear of the
    // standard descriptors.
    const int channel = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nothing >= 0) {
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(nothing, STDOUT_FILENO);
        ::close(nothing);
    }
    return channel;
}

void ignoreBrokenPipes() {
    ::signal(SIGPIPE, SIG_IGN);
}
