/*
 * Turns a stored path into the folder to save in and into the short text shown for it. The stored
 * path counts only if it is absolute and names an existing folder at the moment of the call;
 * otherwise the Documents folder stands in, and the stored value is left as it is.
 */
#include "app/SaveDirectories.h"

#include "app/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString documentsFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath() + QStringLiteral("/Documents");
    // mkpath also succeeds when the folder exists, so no check comes first.
    QDir().mkpath(documents);
    return QDir::cleanPath(documents);
}

} // namespace

QString resolveSaveDirectory(const UserDefaults& defaults, const QString& key) {
    const auto stored = defaults.string(key);
    if (stored && QDir::isAbsolutePath(*stored)) {
        const QFileInfo folder(*stored);
        if (folder.isDir())
            return QDir::cleanPath(folder.absoluteFilePath());
    }
    return documentsFolder();
}

QString resolveSaveDirectory(const QString& key) {
    return resolveSaveDirectory(UserDefaults::shared(), key);
}

QString displayPathRelativeToHome(const QString& path, const QString& home) {
    if (path == home)
        return QStringLiteral("~");
    // The slash keeps siblings apart: with home "/home/u", "/home/u/Pics" becomes "~/Pics" while
    // "/home/u2/Pics" stays whole.
    if (path.startsWith(home + u'/'))
        return u'~' + path.mid(home.size());
    return path;
}

QString saveDirectoryDisplayPath(const UserDefaults& defaults, const QString& key) {
    return displayPathRelativeToHome(resolveSaveDirectory(defaults, key), QDir::homePath());
}

QString saveDirectoryDisplayPath(const QString& key) {
    return saveDirectoryDisplayPath(UserDefaults::shared(), key);
}
