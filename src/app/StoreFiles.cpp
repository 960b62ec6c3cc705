#include "app/StoreFiles.h"

#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

ManifestRead readManifestFile(const QString& path, qint64 maxBytes) {
    ManifestRead read;
    QFile file(path);
    if (!file.exists()) {
        read.missing = true;
    } else if (!file.open(QIODevice::ReadOnly)) {
        read.openProblem = file.errorString();
    } else if (file.size() <= maxBytes) {
        // Never a buffer of the limit's size for a file of a few kilobytes. A byte past its size
        // tells a file that grew since, which is read no further than the limit allows.
        QByteArray bytes = file.read(file.size() + 1);
        if (bytes.size() <= maxBytes)
            read.bytes = std::move(bytes);
    }
    return read;
}

std::optional<int> pixelCount(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    constexpr double limit = 1 << 20;
    if (!std::isfinite(number) || number < 1 || number > limit || std::floor(number) != number)
        return std::nullopt;
    return int(number);
}

std::optional<QString> keepSetAsideRecords(const QString& path, const QJsonArray& records,
                                           qint64 maxBytes) {
    QJsonArray kept =
        QJsonDocument::fromJson(readManifestFile(path, maxBytes).bytes.value_or(QByteArray()))
            .array();
    for (const QJsonValue& record : records)
        kept.append(record);
    const QByteArray bytes = QJsonDocument(kept).toJson(QJsonDocument::Compact);
    if (bytes.size() > maxBytes)
        return QCoreApplication::translate("StoreFiles", "无法使用的记录太多，无法另存。");
    return writePrivateFile(path, bytes);
}

namespace {

// Oldest first: the dated names sort by their dates, and the undated name of earlier versions
// sorts before them.
QStringList unreadableCopies(const QString& path) {
    const QFileInfo file(path);
    return QDir(file.absolutePath())
        .entryList({file.fileName() + QStringLiteral(".unreadable*")},
                   QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

std::optional<QString> keepUnreadableCopy(const QString& path, const QDateTime& now) {
    const QString stamped = path + QStringLiteral(".unreadable-") +
                            now.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString aside = stamped;
    for (int repeat = 2; QFileInfo::exists(aside); ++repeat)
        aside = stamped + u'-' + QString::number(repeat);
    // A copy, not a move: should the new file fail to be written, the old one is still there to
    // be read and kept at the next start.
    if (!QFile::copy(path, aside))
        return std::nullopt;
    const QString folder = QFileInfo(path).absolutePath();
    QStringList copies = unreadableCopies(path);
    for (qsizetype i = 0; i + maxUnreadableCopies < copies.size(); ++i)
        QFile::remove(folder + u'/' + copies[i]);
    return aside;
}

void removeUnreadableCopies(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    for (const QString& copy : unreadableCopies(path))
        QFile::remove(folder + u'/' + copy);
}

QList<StoredFile> storedFilesIn(const QString& folder,
                                const std::function<bool(const QString&)>& accepts) {
    QList<StoredFile> found;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!accepts(name))
            continue;
        const auto entry = fileEntryAt(folder + u'/' + name);
        // A link is never one of ours, whatever it is named.
        if (entry && entry->isPlainFile)
            found.append({name, entry->modified});
    }
    return found;
}

void removeUnlistedFiles(const QString& folder, const QSet<QString>& listedLowerCase,
                         const std::function<bool(const QString&)>& isOurs, const QDateTime& now) {
    const auto unlisted = [&](const QString& name) {
        return isOurs(name) && !listedLowerCase.contains(name.toLower());
    };
    for (const StoredFile& file : storedFilesIn(folder, unlisted)) {
        if (file.modified.secsTo(now) >= unlistedFileGraceSeconds)
            QFile::remove(folder + u'/' + file.fileName);
    }
}

QSet<QString> fileNamesOfSetAsideRecords(const QString& path, qint64 maxBytes) {
    QSet<QString> names;
    const auto bytes = readManifestFile(path, maxBytes).bytes;
    for (const QJsonValue& record : QJsonDocument::fromJson(bytes.value_or(QByteArray())).array()) {
        const QString name = record.toObject().value(QLatin1String("fileName")).toString();
        if (!name.isEmpty())
            names.insert(name.toLower());
    }
    return names;
}
