// An advisory lock on a file that lasts as long as the object, or as the process that holds it:
// the system lets it go when the process ends, however it ends (a kill included), so a lock
// that is free means nobody is still at work on what it guards.
#pragma once

#include <QString>

#include <optional>

class FileLock {
public:
    enum class Attempt { taken, heldElsewhere, failed };

    // Takes the lock on `path` without waiting, creating the file (mode 0600) when it is
    // missing. `attempt` says why there is none: another holds it, or the file cannot be opened.
    [[nodiscard]] static std::optional<FileLock> tryTake(const QString& path,
                                                         Attempt* attempt = nullptr);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    explicit FileLock(int descriptor)
        : descriptor_(descriptor) {}
    int descriptor_ = -1;
};
