// A disk with no room left, as a write sees it, to see what a full disk does to the program.
//  - FullDisk(): nothing to mount, no folder: while it lives no file this process writes,
//    wherever it is, may grow at all (RLIMIT_FSIZE of 0). Root is bound by it too, unlike by a
//    read-only folder.
//  - FullDisk(bytes): a folder of its own that fills up after that many bytes. As root it is a
//    small tmpfs (writes then fail with ENOSPC); where mounting is not allowed, the file-size
//    limit stands in (writes past it fail with EFBIG), so the test still runs in a container
//    without that right.
// Under the limit a write that would grow a file fails with EFBIG instead of killing the
// process (SIGXFSZ ignored). All is undone when it goes away.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <sys/resource.h>

class FullDisk {
public:
    FullDisk();
    explicit FullDisk(qint64 bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Whether the disk is full as asked: the limit took hold, or the folder was mounted.
    [[nodiscard]] bool isValid() const { return mounted_ || limited_; }
    // The folder of its own, for FullDisk(bytes).
    [[nodiscard]] QString path() const { return folder_ ? folder_->path() : QString(); }
    [[nodiscard]] QString filePath(const QString& name) const {
        return folder_ ? folder_->filePath(name) : QString();
    }
    // The errno value a write past the end fails with.
    [[nodiscard]] int fullError() const;

private:
    void limitFileSize(rlim_t bytes);

    std::optional<QTemporaryDir> folder_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit previousLimit_{};
    void (*previousHandler_)(int) = nullptr;
};
