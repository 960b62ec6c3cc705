#include "platform/FileMove.h"

#include "platform/FileLock.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FileMove)
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    [[nodiscard]] int get() const { return fd_; }
    // Closing reports late write errors (NFS, quotas) that would otherwise be lost.
    bool close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// The mode a file the user creates in that folder gets: what the umask allows. Read from the
// kernel's view of the process, since umask() itself would change it for other threads meanwhile.
mode_t userFileMode() {
    // Files under /proc report no size, so they are read whole rather than line by line.
    QFile status(QStringLiteral("/proc/self/status"));
    const QByteArray text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith("Umask:"))
            continue;
        bool ok = false;
        const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
        if (ok)
            return 0666 & ~mode_t(mask);
    }
    return 0644;
}

bool copyAll(int from, int to, off_t size) {
    off_t offset = 0;
    while (offset < size) {
        const ssize_t sent = ::sendfile(to, from, &offset, std::size_t(size - offset));
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0)
            return false;
        if (sent == 0) { // the file shrank under us
            errno = EIO;
            return false;
        }
    }
    return true;
}

// Gives the finished copy its real name without replacing a file that took it meanwhile.
int takeName(const QByteArray& partial, const QByteArray& to) {
    if (::link(partial.constData(), to.constData()) == 0)
        return 0;
    if (errno == EEXIST)
        return EEXIST;
    // File systems without hard links (FAT on a memory stick): a rename, no-replace where the
    // file system knows it.
    if (::renameat2(AT_FDCWD, partial.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    struct stat existing {};
    if (::lstat(to.constData(), &existing) == 0)
        return EEXIST;
    return ::rename(partial.constData(), to.constData()) == 0 ? 0 : errno;
}

// The copy across file systems; `to` does not exist. Returns errno's value, 0 on success.
int copyThenLink(const QByteArray& from, const QByteArray& to, mode_t mode) {
    FileDescriptor source(::open(from.constData(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (source.get() < 0 || ::fstat(source.get(), &info) != 0)
        return errno;
    const QFileInfo target(QFile::decodeName(to));
    QByteArray partial = QFile::encodeName(target.path() + QStringLiteral("/.") +
                                           target.fileName() + QStringLiteral(".partial-XXXXXX"));
    FileDescriptor copy(::mkostemp(partial.data(), O_CLOEXEC));
    if (copy.get() < 0)
        return errno;
    // Tells the next start's clean-up that this copy is still being written; a process killed
    // part way lets go of the lock with its descriptors.
    ::flock(copy.get(), LOCK_EX);
    int error = 0;
    if (::fchmod(copy.get(), mode) != 0 || !copyAll(source.get(), copy.get(), info.st_size) ||
        ::fsync(copy.get()) != 0 || !copy.close())
        error = errno;
    if (error == 0)
        error = takeName(partial, to);
    ::unlink(partial.constData());
    return error;
}

} // namespace

void removeStalePartialCopies(const QString& folder) {
    static const QRegularExpression partialName(QStringLiteral("^\\..+\\.partial-[A-Za-z0-9]{6}$"));
    const QFileInfoList copies = QDir(folder).entryInfoList(
        {QStringLiteral(".*.partial-??????")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& copy : copies) {
        if (!partialName.match(copy.fileName()).hasMatch())
            continue;
        if (const auto lock = FileLock::tryTake(copy.filePath()))
            QFile::remove(copy.filePath());
    }
}

std::optional<QString> moveFileWithoutReplacing(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    struct stat existing {};
    if (::lstat(target.constData(), &existing) == 0)
        return Texts::tr("目标文件已存在。");
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        ::chmod(target.constData(), userFileMode());
        return std::nullopt;
    }
    int error = errno;
    // File systems without the no-replace rename: a hard link never replaces either.
    if (error == EINVAL) {
        if (::link(source.constData(), target.constData()) == 0) {
            ::unlink(source.constData());
            ::chmod(target.constData(), userFileMode());
            return std::nullopt;
        }
        error = errno;
    }
    if (error == EXDEV)
        error = copyThenLink(source, target, userFileMode());
    if (error == EEXIST)
        return Texts::tr("目标文件已存在。");
    if (error != 0)
        return systemErrorText(error);
    ::unlink(source.constData());
    return std::nullopt;
}
