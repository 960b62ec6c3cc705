// A folder that fills up after a given number of bytes, to see what a full disk does to the
// program. As root it is a small tmpfs of its own (writes then fail with ENOSPC); where mounting
// is not allowed, a file-size limit on this process stands in (writes past it fail with EFBIG),
// so the test still runs in a container without that right. Removed, and the limit lifted,
// when it goes away.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    [[nodiscard]] bool isValid() const { return valid_; }
    [[nodiscard]] QString path() const { return folder_.path(); }
    [[nodiscard]] QString filePath(const QString& name) const { return folder_.filePath(name); }
    // The errno value a write past the end fails with.
    [[nodiscard]] int fullError() const;

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    bool limited_ = false;
    bool valid_ = false;
    rlimit previousLimit_{};
};
