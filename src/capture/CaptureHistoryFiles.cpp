/*
 * Tells the history's own files from others by their names, and rebuilds entries from the PNGs
 * themselves. A name belongs to the history only if idBefore finds a UUID directly before the
 * suffix, and the listing from files uses that same test. Name sets and lookups are keyed in lower
 * case, so callers must lower a name before searching them.
 */
#include "capture/CaptureHistoryFiles.h"

#include "app/StoreFiles.h"
#include "capture/CaptureLog.h"
#include "imaging/ImageEncoding.h"
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QUuid>

#include <algorithm>

namespace {

const QString thumbnailSuffix = QStringLiteral(".thumbnail");
constexpr qsizetype uuidLength = 36;

// The id a capture's name carries before `suffix`, in any letter case.
std::optional<QUuid> idBefore(const QString& fileName, const QString& suffix) {
    // The exact length leaves no room for extra text: with ".png" only 40 characters pass, so an
    // id in braces (42) is refused.
    if (fileName.size() != uuidLength + suffix.size() ||
        !fileName.endsWith(suffix, Qt::CaseInsensitive))
        return std::nullopt;
    const QUuid id = QUuid::fromString(QStringView(fileName).left(uuidLength));
    // Text that is no UUID parses to a null id, so it is refused together with the all-zero UUID.
    return id.isNull() ? std::nullopt : std::optional(id);
}

} // namespace

QString historyThumbnailFileName(const QString& fileName) {
    // Only the last suffix is cut, so "A.png" gives "A.thumbnail" and a thumbnail's name gives
    // itself.
    return QFileInfo(fileName).completeBaseName() + thumbnailSuffix;
}

bool isHistoryFileName(const QString& fileName) {
    return idBefore(fileName, QStringLiteral(".png")) || idBefore(fileName, thumbnailSuffix);
}

QSet<QString> historyFileNamesOf(const QList<CaptureHistoryEntry>& entries) {
    QSet<QString> names;
    for (const CaptureHistoryEntry& entry : entries) {
        names.insert(entry.fileName.toLower());
        names.insert(historyThumbnailFileName(entry.fileName).toLower());
    }
    return names;
}

QHash<QString, QString> fileNamesByLowerCase(const QString& folder) {
    QHash<QString, QString> names;
    // Of two names differing only in case, the one listed later wins.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        names.insert(name.toLower(), name);
    return names;
}

QList<CaptureHistoryEntry> historyEntriesFromFiles(const QString& folder) {
    QList<CaptureHistoryEntry> entries;
    const auto files = storedFilesIn(folder, [](const QString& name) {
        return idBefore(name, QStringLiteral(".png")).has_value();
    });
    for (const StoredFile& file : files) {
        const QSize size = QImageReader(folder + u'/' + file.fileName).size();
        // An unreadable header gives an invalid size, which counts as empty too.
        if (size.isEmpty())
            continue;
        entries.append(CaptureHistoryEntry{.id = *idBefore(file.fileName, QStringLiteral(".png")),
                                           .fileName = file.fileName,
                                           .createdAt = file.modified,
                                           .width = size.width(),
                                           .height = size.height()});
    }
    std::sort(entries.begin(), entries.end(),
              [](const CaptureHistoryEntry& a, const CaptureHistoryEntry& b) {
                  // Trimming drops entries from the front, so the oldest must come first; the id
                  // settles equal times.
                  return a.createdAt != b.createdAt ? a.createdAt < b.createdAt : a.id < b.id;
              });
    return entries;
}

void writeHistoryThumbnailFile(const QString& path, const QImage& thumbnail) {
    const auto png =
        thumbnail.isNull() ? std::nullopt : encodeImage(thumbnail, SaveFormat::png, 1.0);
    if (!png)
        return;
    if (auto problem = writePrivateFile(path, *png))
        qCWarning(lcCapture) << "thumbnail not kept beside its capture:" << *problem;
}
