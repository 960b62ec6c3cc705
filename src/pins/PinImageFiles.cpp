/*
 * Rebuilds the list of pins from a folder of image files alone. pinIdOfFileName both filters the
 * listing and gives each file its key; a hash then keeps the newest readable image of each pin,
 * and the result is sorted with the latest first.
 */
#include "pins/PinImageFiles.h"

#include "app/StoreFiles.h"

#include <QHash>
#include <QImageReader>

namespace {

constexpr qsizetype uuidLength = 36;

} // namespace

std::optional<QUuid> pinIdOfFileName(const QString& fileName) {
    const QUuid id = QUuid::fromString(QStringView(fileName).left(uuidLength));
    if (id.isNull())
        return std::nullopt;
    // Parsing accepts either letter case and sees only the first 36 characters, so the name is
    // built again from the identifier and compared whole.
    if (fileName == pinFileName(id))
        return id;
    // The second identifier starts after the one separator character, at index 37.
    const QUuid revision = QUuid::fromString(QStringView(fileName).mid(uuidLength + 1, uuidLength));
    if (!revision.isNull() && fileName == replacedPinFileName(id, revision))
        return id;
    return std::nullopt;
}

QList<PinLibraryEntry> pinEntriesFromFiles(const QString& imagesFolder) {
    QHash<QUuid, PinLibraryEntry> newest;
    const auto files = storedFilesIn(
        imagesFolder, [](const QString& name) { return pinIdOfFileName(name).has_value(); });
    for (const StoredFile& file : files) {
        const QUuid id = *pinIdOfFileName(file.fileName);
        // Dates are compared before the image is opened, which spares reading older files. On a
        // tie the first one listed stays.
        if (const auto known = newest.constFind(id);
            known != newest.cend() && known->lastAccessedAt >= file.modified)
            continue;
        const QSize size = QImageReader(imagesFolder + u'/' + file.fileName).size();
        // Skipping before the insert keeps an older readable image when the newer file is broken.
        if (size.isEmpty())
            continue;
        newest.insert(id, PinLibraryEntry{.id = id,
                                          .createdAt = file.modified,
                                          .lastAccessedAt = file.modified,
                                          .scale = 1.0,
                                          .pixelWidth = size.width(),
                                          .pixelHeight = size.height(),
                                          .fileName = file.fileName});
    }
    QList<PinLibraryEntry> entries = newest.values();
    // The order of the folder's listing is not that of use.
    std::sort(entries.begin(), entries.end(),
              [](const PinLibraryEntry& a, const PinLibraryEntry& b) {
                  // The identifier decides between equal times, since a hash has no dependable
                  // order.
                  return a.lastAccessedAt != b.lastAccessedAt ? a.lastAccessedAt > b.lastAccessedAt
                                                              : a.id < b.id;
              });
    return entries;
}
