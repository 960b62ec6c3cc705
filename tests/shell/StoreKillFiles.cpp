/*
 * Inspects and prepares store folders on disk for tests that kill a writing process. File stamps
 * show whether a file already checked was replaced since, name patterns find temporary files, and
 * manifests split a folder into listed and unlisted files. Everything is read from the file
 * system, so the answers don't rest on what a store has in memory.
 */
#include "StoreKillFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <sys/stat.h>

namespace {

// Replacing a file renames another over it: a new inode, whatever its size and time.
std::tuple<ino_t, off_t, qint64> stampOf(const QString& path) {
    // Looks at a link itself, not its target. A failed lookup gives an all-zero stamp, so a file
    // deleted after its check no longer matches.
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {info.st_ino, info.st_size,
            qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

} // namespace

bool WholeFiles::contains(const QString& path) const {
    const auto known = stamps_.constFind(path);
    return known != stamps_.cend() && stampOf(path) == *known;
}

void WholeFiles::insert(const QString& path) {
    stamps_.insert(path, stampOf(path));
}

QStringList leftoverTemporaryFiles(const QString& folder) {
    // Matches a dot and exactly six letters or digits at the end, as in "a.png.Ab12Cd".
    static const QRegularExpression temporary(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    QStringList found;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString name = QFileInfo(path).fileName();
        if (temporary.match(name).hasMatch() && !name.endsWith(u".json"))
            found.append(path);
    }
    return found;
}

QStringList storeFiles(const QString& folder, const QString& kind) {
    // These two kinds have one fixed file, and its path is returned whether or not it exists. Any
    // other kind names a subfolder, which is listed in full.
    if (kind == u"settings" || kind == u"save")
        return {QDir(folder).filePath(kind == u"save" ? QStringLiteral("saved.png")
                                                      : QStringLiteral("settings.json"))};
    QStringList found;
    QDirIterator files(QDir(folder).filePath(kind), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found.append(files.next());
    return found;
}

bool ageByAnHour(const QString& path) {
    // The time can only be set on an open file; opening for reading and writing keeps its content.
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                            QFileDevice::FileModificationTime);
}

QStringList plantUnfinishedWrites(const QStringList& files, const QString& suffix, bool stale) {
    QStringList planted;
    for (const QString& path : files) {
        QFile file(path + suffix);
        // Any failure returns an empty list, never a partial one, so a caller with files to plant
        // beside can tell that it failed.
        if (!file.open(QIODevice::WriteOnly) || file.write("half") != 4)
            return {};
        // Closed before ageing, because writing out the buffered bytes later would set the time
        // back to now.
        file.close();
        if (stale && !ageByAnHour(file.fileName()))
            return {};
        planted.append(file.fileName());
    }
    return planted;
}

QStringList ListedFolder::files(bool listed) const {
    QSet<QString> names;
    const QDir dir(folder);
    for (const QString& manifest : manifests) {
        QFile file(manifest);
        // A manifest that can't be opened lists nothing, and neither does one that doesn't parse,
        // so files named only there count as unlisted.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QJsonValue& record : QJsonDocument::fromJson(file.readAll()).array()) {
            const QString name = record.toObject().value(QLatin1String("fileName")).toString();
            if (name.isEmpty())
                continue;
            // Names are lowered here and in the lookup below, so "A.PNG" in a record matches
            // "a.png" on disk.
            names.insert(name.toLower());
            // Only beside its file: without it, a thumbnail is nobody's.
            if (!companion(name).isEmpty() && QFileInfo::exists(dir.filePath(name)))
                names.insert(companion(name).toLower());
        }
    }
    QStringList found;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // One test serves both questions: with true it keeps the files found in the set, with
        // false the others. A name that isn't ours appears in neither list.
        if (isOurs(name) && names.contains(name.toLower()) == listed)
            found.append(dir.filePath(name));
    }
    return found;
}
