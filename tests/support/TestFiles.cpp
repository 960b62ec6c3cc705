/*
 * Reports failure through return values alone: mode 0 from the zeroed struct, empty bytes, or
 * false.
 */
#include "support/TestFiles.h"

#include <QFile>

#include <sys/stat.h>

mode_t modeOf(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    // Drops the file type but keeps setuid, setgid and sticky: 0100644 becomes 0644.
    return info.st_mode & 07777;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}
