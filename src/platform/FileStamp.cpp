/*
 * Both overloads fill a stat record, one by path and one by open descriptor, and hand it to
 * stampOf, so the two kinds of stamp compare equal for the same unchanged file.
 */
#include "platform/FileStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace {

std::int64_t nanoseconds(const timespec& time) {
    // 2 s and 5 ns become 2'000'000'005.
    return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

std::optional<FileStamp> stampOf(const struct stat& info) {
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    return FileStamp{.device = std::uint64_t(info.st_dev),
                     .inode = std::uint64_t(info.st_ino),
                     .size = std::int64_t(info.st_size),
                     .modifiedNs = nanoseconds(info.st_mtim),
                     .changedNs = nanoseconds(info.st_ctim)};
}

} // namespace

std::optional<FileStamp> fileStamp(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return stampOf(info);
}

std::optional<FileStamp> fileStamp(const QFile& open) {
    struct stat info {};
    // An open QFile without a descriptor has the handle -1, on which fstat fails, so it gets no
    // stamp.
    if (!open.isOpen() || ::fstat(open.handle(), &info) != 0)
        return std::nullopt;
    return stampOf(info);
}
