/*
 * Ties an exclusive flock to one open descriptor, whose closing lets the lock go. tryTake opens
 * the file, asks for the lock and hands the descriptor to a FileLock; a move leaves -1 behind, so
 * one object alone closes it.
 */
#include "platform/FileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

std::optional<FileLock> FileLock::tryTake(const QString& path, Attempt* attempt) {
    const auto answer = [attempt](Attempt value) {
        if (attempt)
            *attempt = value;
    };
    // Not inherited by the processes this one starts: they must not keep the lock once it ends.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        answer(Attempt::failed);
        return std::nullopt;
    }
    int result = 0;
    do
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Read before close, which may change errno. EWOULDBLOCK also comes when this same process
        // holds the lock through another open of the file.
        answer(errno == EWOULDBLOCK ? Attempt::heldElsewhere : Attempt::failed);
        ::close(descriptor);
        return std::nullopt;
    }
    answer(Attempt::taken);
    return FileLock(descriptor);
}

FileLock::FileLock(FileLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    // Without this check a self-move would close the descriptor and keep its stale number.
    if (this != &other) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}
