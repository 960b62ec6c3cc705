#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PrivateFiles)
};

// Creates the missing folders from the top down, each 0700 whatever the umask says, so no
// parent we create is readable by others for even a moment.
std::optional<QString> createFolders(const QString& cleanPath) {
    QStringList missing;
    QString current = cleanPath;
    struct stat info {};
    while (::lstat(QFile::encodeName(current).constData(), &info) != 0) {
        if (errno != ENOENT)
            return Texts::tr("无法访问文件夹：%1").arg(systemErrorText(errno));
        missing.prepend(current);
        const QString parent = QFileInfo(current).absolutePath();
        if (parent == current)
            break;
        current = parent;
    }
    for (const QString& folder : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return Texts::tr("无法创建文件夹“%1”：%2").arg(folder, systemErrorText(errno));
    }
    return std::nullopt;
}

// A file a write killed part way may have left: QSaveFile's "<name>.XXXXXX" beside <name>.
struct Leftover {
    QString fileName;
    QString storeFileName;
};

constexpr qint64 untouchedSeconds = 60;

// "<name>.XXXXXX" with six letters or digits gives "<name>". Matched by hand: a regular
// expression here, on the first write of every run, was the only one an idle program compiled,
// and kept the expression engine's pages resident.
std::optional<QString> unfinishedStoreName(const QString& fileName) {
    constexpr qsizetype suffix = 6;
    const qsizetype dot = fileName.size() - suffix - 1;
    if (dot < 1 || fileName.at(dot) != u'.')
        return std::nullopt;
    for (qsizetype i = dot + 1; i < fileName.size(); ++i) {
        const char16_t c = fileName.at(i).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return std::nullopt;
    }
    return fileName.left(dot);
}

QList<Leftover> leftoversIn(const QString& folder) {
    QList<Leftover> found;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (const auto storeName = unfinishedStoreName(name))
            found.append({name, *storeName});
    }
    return found;
}

// Removes the leftover once it is a plain file of ours untouched for a while, so another
// process's write in progress is left alone; whether it needs no more watching (removed, gone,
// or never ours to remove).
bool removeWhenStale(const QString& folder, const Leftover& leftover, qint64 now) {
    const QByteArray native = QFile::encodeName(folder + u'/' + leftover.fileName);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != currentUserId())
        return true;
    if (now - info.st_mtim.tv_sec < untouchedSeconds)
        return false;
    ::unlink(native.constData());
    return true;
}

// Leftovers come from processes killed before this one looked, so each folder is listed once
// per process rather than on every write: a save into a folder of thousands of files would
// otherwise scan it each time. What could not go at that look (too fresh, or beside a file not
// written yet) is remembered and looked at again when its file is next written. Writes run on
// worker threads too.
class LeftoverWatch {
public:
    static LeftoverWatch& instance() {
        static LeftoverWatch watch;
        return watch;
    }

    void remember(const QString& folder, QList<Leftover> leftovers) {
        const QMutexLocker lock(&mutex_);
        byFolder_.insert(QDir(folder).absolutePath(), std::move(leftovers));
    }

    void removeStaleOf(const QString& path) {
        const QFileInfo target(path);
        const QString folder = target.absolutePath();
        const QMutexLocker lock(&mutex_);
        auto known = byFolder_.find(folder);
        if (known == byFolder_.end())
            known = byFolder_.insert(folder, leftoversIn(folder));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        known->removeIf([&](const Leftover& leftover) {
            return leftover.storeFileName == target.fileName() &&
                   removeWhenStale(folder, leftover, now);
        });
    }

private:
    QMutex mutex_;
    QHash<QString, QList<Leftover>> byFolder_;
};

// Every byte goes straight to the file, so the call that fails is ours and its errno is the
// reason: QSaveFile buffers small writes and its commit() renamed a file its last flush could
// not fill (a full disk) over the old one and reported success.
int writeWhole(int fd, const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += written;
    }
    // A file system may report the lack of room only when the data reaches the disk.
    if (::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

QString writeFailure(const QString& path, const QString& reason) {
    return Texts::tr("无法写入“%1”：%2").arg(QDir::toNativeSeparators(path), reason);
}

enum class FileAccess { ownerOnly, asUmaskAllows };

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& data,
                                           FileAccess access) {
    LeftoverWatch::instance().removeStaleOf(path);
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return Texts::tr("“%1”不是普通文件，没有写入。").arg(QFileInfo(path).fileName());
    QSaveFile file(path);
    // Without this QSaveFile would write to the target of a link planted in the meantime.
    file.setDirectWriteFallback(false);
    errno = 0;
    const auto reason = [&file] {
        // QSaveFile has no text of its own for some failures of the calls underneath (it says
        // "Unknown error"); the system's reason is still in errno then.
        const int error = errno;
        const QString text = file.errorString();
        if (error != 0 && (text.isEmpty() || text == QLatin1StringView("Unknown error")))
            return systemErrorText(error);
        return fileErrorText(text);
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return writeFailure(path, reason());
    // A new file the user asked for follows the umask (QSaveFile's own choice), as does an
    // existing one's mode.
    if (access == FileAccess::ownerOnly)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (const int error = writeWhole(file.handle(), data)) {
        file.cancelWriting();
        return writeFailure(path, systemErrorText(error));
    }
    if (!file.commit())
        return writeFailure(path, reason());
    return std::nullopt;
}

} // namespace

std::optional<FileEntry> fileEntryAt(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileEntry{.isFolder = S_ISDIR(info.st_mode),
                     .isPlainFile = S_ISREG(info.st_mode),
                     .modified = QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec, Qt::UTC)};
}

uint currentUserId() {
    return ::getuid();
}

std::optional<QString> ensurePrivateFolder(const QString& path) {
    if (auto problem = createFolders(QDir::cleanPath(QDir::current().absoluteFilePath(path))))
        return problem;
    return checkPrivateFolder(path);
}

std::optional<QString> checkPrivateFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0)
        return Texts::tr("无法访问文件夹：%1").arg(systemErrorText(errno));
    if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode))
        return Texts::tr("“%1”不是文件夹。").arg(path);
    if (info.st_uid != currentUserId())
        return Texts::tr("文件夹“%1”属于其他用户。").arg(path);
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return Texts::tr("文件夹“%1”允许其他用户访问。").arg(path);
    return std::nullopt;
}

void removeUnfinishedWrites(const QString& folder,
                            const std::function<bool(const QString& name)>& isStoreFile) {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QList<Leftover> found = leftoversIn(folder);
    found.removeIf([&](const Leftover& leftover) {
        return isStoreFile(leftover.storeFileName) && removeWhenStale(folder, leftover, now);
    });
    LeftoverWatch::instance().remember(folder, std::move(found));
}

std::optional<QString> writePrivateFile(const QString& path, const QByteArray& data) {
    return writeFileAtomically(path, data, FileAccess::ownerOnly);
}

std::optional<QString> writeUserFile(const QString& path, const QByteArray& data) {
    return writeFileAtomically(path, data, FileAccess::asUmaskAllows);
}

QString privateCacheFolder() {
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                           QStringLiteral("/vistrel"));
}

QString privateRuntimeFolder() {
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return QDir::cleanPath(base + QStringLiteral("/vistrel"));
}

std::optional<QString> createPrivateFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return systemErrorText(errno);
    // An existing file keeps its mode through O_CREAT: narrow it too.
    const bool narrowed = ::fchmod(fd, 0600) == 0;
    const int error = errno;
    ::close(fd);
    if (!narrowed)
        return systemErrorText(error);
    return std::nullopt;
}
