#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("PrivateFiles", text);
}

} // namespace

std::optional<QString> ensurePrivateFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) {
        if (errno != ENOENT)
            return tr("无法访问文件夹：%1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        const QString parent = QFileInfo(QDir::cleanPath(path)).absolutePath();
        if (!QDir().mkpath(parent))
            return tr("无法创建文件夹：%1").arg(parent);
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return tr("无法创建文件夹：%1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        if (::lstat(native.constData(), &info) != 0)
            return tr("无法访问文件夹：%1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode))
        return tr("“%1”不是文件夹。").arg(path);
    if (info.st_uid != ::getuid())
        return tr("文件夹“%1”属于其他用户。").arg(path);
    if ((info.st_mode & 077) != 0)
        return tr("文件夹“%1”允许其他用户访问。").arg(path);
    return std::nullopt;
}

std::optional<QString> writePrivateFile(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

QString privateRuntimeFolder() {
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return QDir::cleanPath(base + QStringLiteral("/vistrel"));
}
