/*
 * Keeps pinned images as PNG files beside a manifest, with the list of them in memory. Loading
 * clears leftovers, reads the manifest or rebuilds it from the images, then removes unlisted
 * images. A change works on a copy of the list: new image file first, then the manifest, then the
 * list in memory, and last the deletion of old files, so a failed save leaves the old state whole.
 * Once frozen, the store refuses every manifest write but can still read images.
 */
#include "pins/PinLibraryStore.h"

#include "app/NotificationCenter.h"
#include "app/StoreFiles.h"
#include "imaging/BoundedImageDecode.h"
#include "imaging/ImageEncoding.h"
#include "imaging/ImageFileReader.h"
#include "pins/PinImageFiles.h"
#include "pins/PinsLog.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

// Five hundred pins take about 100 KiB; anything near this is not our manifest.
constexpr qint64 maxManifestBytes = 16 * 1024 * 1024;

// QCache bounds only the total cost. Charging every thumbnail at least this share of it also
// keeps the number of thumbnails at or below the count limit.
constexpr qint64 minimumThumbnailCost =
    PinLibraryStore::thumbnailCacheBytes / PinLibraryStore::thumbnailCacheCount;

// The text must contain "%1", which takes the detail after translation.
QString fileSystemReason(const char* text, const QString& detail) {
    return QCoreApplication::translate("PinLibraryStore", text).arg(detail);
}

QString tr(const char* text) {
    return QCoreApplication::translate("PinLibraryStore", text);
}

} // namespace

// A null notifications pointer selects the shared centre. Loading happens here, so reportProblem
// may be called before the constructor returns.
PinLibraryStore::PinLibraryStore(QString rootDirectory, Clock clock,
                                 NotificationCenter* notifications, ProblemReporter reportProblem)
    : rootDirectory_(QDir::cleanPath(std::move(rootDirectory)))
    , clock_(std::move(clock))
    , notifications_(notifications ? notifications : &NotificationCenter::shared())
    , reportProblem_(std::move(reportProblem))
    , thumbnails_(thumbnailCacheBytes) {
    load();
}

QString PinLibraryStore::defaultDirectory() {
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(data + QStringLiteral("/vistrel/PinLibrary"));
}

QString PinLibraryStore::imagesDirectory() const {
    return rootDirectory_ + QStringLiteral("/Images");
}

QString PinLibraryStore::manifestPath() const {
    return rootDirectory_ + QStringLiteral("/manifest.json");
}

QString PinLibraryStore::imagePath(const QString& fileName) const {
    return imagesDirectory() + u'/' + fileName;
}

// Gives -1 for an unknown id. The index holds only until entries_ is next replaced, as touch() and
// other changes re-sort it.
qsizetype PinLibraryStore::indexOf(const QUuid& id) const {
    const auto found = std::find_if(entries_.cbegin(), entries_.cend(),
                                    [&](const Entry& entry) { return entry.id == id; });
    return found == entries_.cend() ? -1 : found - entries_.cbegin();
}

// Returns a copy, so callers such as remove() can still use the file name after entries_ has been
// replaced.
std::optional<PinLibraryStore::Entry> PinLibraryStore::entry(const QUuid& id) const {
    const qsizetype index = indexOf(id);
    return index < 0 ? std::nullopt : std::optional<Entry>(entries_[index]);
}

// The manifest must be read before unlisted images are removed, because the list decides which
// files stay. When frozen that list may be incomplete, so the removal is skipped; otherwise images
// of pins that could not be read would count as unlisted.
void PinLibraryStore::load() {
    entries_.clear();
    // Both folders hold only the library's own files.
    for (const QString& folder : {rootDirectory_, imagesDirectory()})
        removeUnfinishedWrites(folder, [](const QString&) { return true; });
    readManifest();
    // Also after the pins were listed again from their images: an older image of a pin, or a
    // file under a pin's name that is no image, is listed by nothing either.
    if (!frozen_)
        removeUnlistedImages();
}

void PinLibraryStore::readManifest() {
    const ManifestRead read = readManifestFile(manifestPath(), maxManifestBytes);
    if (read.missing) {
        listAgainFromFiles([](qsizetype count) {
            return tr("Pin 图库的清单不见了，已从图片文件重新列出 %1 个 Pin。").arg(count);
        });
        return;
    }
    if (read.openProblem) {
        // What it lists is unknown: no change may write over it.
        freeze(tr("无法打开 Pin 图库的清单“%1”：%2。在它能被读取之前，Pin 图库不会更新。")
                   .arg(QDir::toNativeSeparators(manifestPath()), *read.openProblem));
        return;
    }
    const auto decoded = read.bytes ? decodePinManifest(*read.bytes) : std::nullopt;
    if (!decoded) {
        keepManifestCopy();
        return;
    }
    // A record whose image is gone is dropped from memory only; the manifest on disk still names
    // it until the next successful save.
    for (const Entry& entry : decoded->entries) {
        if (QFileInfo(imagePath(entry.fileName)).isFile())
            entries_.append(entry);
    }
    if (!decoded->setAside.isEmpty())
        keepSetAside(decoded->setAside);
}

void PinLibraryStore::keepSetAside(const QJsonArray& records) {
    // The next change rewrites the manifest without them; their files stay where they are.
    const QString path = rootDirectory_ + u'/' + QString::fromLatin1(setAsideRecordsName);
    // The problem text is filled in last, so percent signs in it cannot disturb the count's
    // placeholder.
    if (auto problem = keepSetAsideRecords(path, records, maxManifestBytes)) {
        // Nowhere to keep them: the manifest keeps them until they can be.
        freeze(
            tr("Pin 图库中有 %1 条无法使用的记录，且无法另存（%2）。在此之前，Pin 图库不会更新。")
                .arg(records.size())
                .arg(*problem));
        return;
    }
    qCWarning(lcPins) << "unusable pin records set aside:" << records.size();
    if (reportProblem_)
        reportProblem_(tr("Pin 图库中有 %1 条无法使用的记录，已另存到“%2”；相关图片保留在原处。")
                           .arg(records.size())
                           .arg(QDir::toNativeSeparators(path)));
}

// From here on saveManifest() returns this reason, which makes add, replace, remove and prune fail
// with it when they come to save.
void PinLibraryStore::freeze(const QString& reason) {
    frozen_ = reason;
    qCWarning(lcPins) << "pin library takes no changes:" << reason;
    if (reportProblem_)
        reportProblem_(reason);
}

void PinLibraryStore::keepManifestCopy() {
    // The next change would write over it and the pins it lists would be lost for good; a copy
    // under a dated name is kept for whoever wants to mend it.
    setAside_ = keepUnreadableCopy(manifestPath(), clock_());
    // Without a copy the manifest must not be overwritten, so the store freezes instead of listing
    // again, which would save a new one.
    if (!setAside_) {
        freeze(tr("Pin 图库的清单“%1”无法读取，也无法另存。在此之前，Pin 图库不会更新。")
                   .arg(QDir::toNativeSeparators(manifestPath())));
        return;
    }
    // The copy's path is captured by value as a display string, so the message needs nothing from
    // setAside_ later.
    listAgainFromFiles([copy = QDir::toNativeSeparators(*setAside_)](qsizetype count) {
        return tr("Pin 图库的清单无法读取，已从图片文件重新列出 %1 个 Pin；原清单已保存为“%2”。")
            .arg(count)
            .arg(copy);
    });
}

void PinLibraryStore::listAgainFromFiles(const std::function<QString(qsizetype)>& told) {
    // The images are named by their pins and hold their pixels: the library is what they are.
    QList<Entry> found = pinEntriesFromFiles(imagesDirectory());
    // No images and no copied manifest is simply a new library: nothing is written or reported.
    // After a copy was made it goes on even with no images, so the user learns where the copy is.
    if (found.isEmpty() && !setAside_)
        return;
    QString message = told(found.size());
    // A failed save is only added to the message; the rebuilt list is used for this run all the
    // same.
    if (auto failure = saveManifest(found))
        message += u'\n' + failure->localizedDescription();
    entries_ = std::move(found);
    qCWarning(lcPins) << "pin library listed again from its images:" << entries_.size();
    if (reportProblem_)
        reportProblem_(message);
}

void PinLibraryStore::removeUnlistedImages() const {
    // Set-aside records count as listed, so their images survive although no entry names them.
    QSet<QString> listed = fileNamesOfSetAsideRecords(
        rootDirectory_ + u'/' + QString::fromLatin1(setAsideRecordsName), maxManifestBytes);
    for (const Entry& entry : entries_)
        listed.insert(entry.fileName.toLower());
    // The filter accepts just the names that yield a pin id, which leaves files with other names
    // out of the removal.
    removeUnlistedFiles(
        imagesDirectory(), listed,
        [](const QString& name) { return pinIdOfFileName(name).has_value(); }, clock_());
}

PinFailure PinLibraryStore::ensureDirectories() const {
    if (auto problem = ensurePrivateFolder(rootDirectory_))
        return PinStoreError::fileSystemFailed(*problem);
    if (auto problem = ensurePrivateFolder(imagesDirectory()))
        return PinStoreError::fileSystemFailed(*problem);
    return std::nullopt;
}

// Writes the list it is given and leaves entries_ alone. An empty result means success, and only
// then may a caller adopt the list.
PinFailure PinLibraryStore::saveManifest(const QList<Entry>& entries) const {
    if (frozen_)
        return PinStoreError::fileSystemFailed(*frozen_);
    if (auto failure = ensureDirectories())
        return failure;
    if (auto problem = writePrivateFile(manifestPath(), encodePinManifest(entries))) {
        qCWarning(lcPins) << "pin library manifest not written:" << *problem;
        return PinStoreError::fileSystemFailed(fileSystemReason("无法写入 Pin 图库：%1", *problem));
    }
    return std::nullopt;
}

void PinLibraryStore::changed() {
    notifications_->post(QString::fromLatin1(Notifications::pinLibraryListDidChange));
}

// Tests against entries_ as it is now, so callers must adopt the new list before deleting an old
// file; otherwise that file still counts as listed and stays. A failed deletion is logged and does
// not fail the change.
void PinLibraryStore::deleteUnlistedImageFile(const QString& fileName) const {
    // Only names isAcceptablePinFileName let through or the store made itself reach here.
    const bool listed = std::any_of(entries_.cbegin(), entries_.cend(),
                                    [&](const Entry& entry) { return entry.fileName == fileName; });
    if (listed)
        return;
    if (!QFile::remove(imagePath(fileName)))
        qCInfo(lcPins) << "pin image file left on disk";
}

PinResult<PinLibraryStore::Entry> PinLibraryStore::add(const QImage& image, double scale) {
    // A null image skips the encoder and ends in the same error as a failed encoding, before
    // anything is written.
    const auto png = image.isNull() ? std::nullopt : encodeImage(image, SaveFormat::png, 1.0);
    if (!png)
        return PinStoreError::exportFailed(ImageExportError::encodingFailed(QStringLiteral("PNG")));
    if (auto failure = ensureDirectories())
        return *failure;
    Entry entry;
    entry.id = QUuid::createUuid();
    entry.createdAt = clock_();
    entry.lastAccessedAt = entry.createdAt;
    // An infinite or NaN scale becomes 1.0, while zero, negative or tiny values rise to the
    // minimum: 0 gives 0.01.
    entry.scale = std::isfinite(scale) ? std::max(scale, minimumPinScale) : 1.0;
    entry.pixelWidth = image.width();
    entry.pixelHeight = image.height();
    entry.fileName = pinFileName(entry.id);
    if (auto problem = writePrivateFile(imagePath(entry.fileName), *png))
        return PinStoreError::fileSystemFailed(fileSystemReason("无法保存 Pin 图片：%1", *problem));
    QList<Entry> next = entries_;
    next.append(entry);
    // The new file is already on disk but entries_ does not name it yet, so it can be deleted
    // again and no orphan remains.
    if (auto failure = saveManifest(next)) {
        deleteUnlistedImageFile(entry.fileName);
        return *failure;
    }
    sortByLastAccess(next);
    entries_ = std::move(next);
    changed();
    return entry;
}

// Reading counts as use, but only after decoding succeeds, so a damaged file does not move its pin
// to the front. The id is taken by value and stays valid even if it came from entries_, which
// touch() replaces.
PinResult<QImage> PinLibraryStore::image(QUuid id) {
    const auto found = entry(id);
    if (!found || !QFileInfo(imagePath(found->fileName)).isFile())
        return PinStoreError::imageNotFound();
    auto read = readImageFile(imagePath(found->fileName));
    if (!std::holds_alternative<QImage>(read))
        return PinStoreError::imageDecodingFailed();
    touch(id);
    return std::get<QImage>(std::move(read));
}

// Saves the new time first and re-sorts after. No notification is posted, so a mere read does not
// make observers reload.
void PinLibraryStore::touch(QUuid id) {
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    QList<Entry> next = entries_;
    next[index].lastAccessedAt = clock_();
    if (saveManifest(next))
        return; // only the order is lost; the image was read all the same
    sortByLastAccess(next);
    entries_ = std::move(next);
}

// Keeps the id, scale and creation time; the file name, pixel size and last access change.
PinResult<PinLibraryStore::Entry> PinLibraryStore::replace(QUuid id, const QImage& image) {
    const qsizetype index = indexOf(id);
    if (index < 0)
        return PinStoreError::imageNotFound();
    const auto png = image.isNull() ? std::nullopt : encodeImage(image, SaveFormat::png, 1.0);
    if (!png)
        return PinStoreError::exportFailed(ImageExportError::encodingFailed(QStringLiteral("PNG")));
    if (auto failure = ensureDirectories())
        return *failure;
    const Entry previous = entries_[index];
    Entry updated = previous;
    updated.lastAccessedAt = clock_();
    updated.pixelWidth = image.width();
    updated.pixelHeight = image.height();
    // A fresh name for every replacement means the old image is not overwritten. Whether or not
    // the manifest save succeeds, the manifest names a file that is complete.
    updated.fileName = replacedPinFileName(id, QUuid::createUuid());
    if (auto problem = writePrivateFile(imagePath(updated.fileName), *png))
        return PinStoreError::fileSystemFailed(fileSystemReason("无法保存 Pin 图片：%1", *problem));
    QList<Entry> next = entries_;
    next[index] = updated;
    if (auto failure = saveManifest(next)) {
        deleteUnlistedImageFile(updated.fileName);
        return *failure;
    }
    sortByLastAccess(next);
    entries_ = std::move(next);
    // Thumbnails are cached by id, which stays the same here, so the old picture would go on
    // showing without this.
    thumbnails_.remove(id);
    deleteUnlistedImageFile(previous.fileName);
    changed();
    return updated;
}

// Removing an unknown id succeeds without a write or a notification, so a repeated removal does no
// harm.
PinFailure PinLibraryStore::remove(QUuid id) {
    const auto found = entry(id);
    if (!found)
        return std::nullopt;
    QList<Entry> next = entries_;
    next.removeIf([&](const Entry& entry) { return entry.id == id; });
    if (auto failure = saveManifest(next))
        return failure;
    entries_ = std::move(next);
    thumbnails_.remove(id);
    deleteUnlistedImageFile(found->fileName);
    changed();
    return std::nullopt;
}

// Open pins are neither removed nor counted towards the limit: with 4 open, 10 closed and a limit
// of 8, 2 closed ones go and 12 pins remain.
PinFailure PinLibraryStore::prune(int limit, const QSet<QUuid>& openIds) {
    QList<Entry> closed;
    for (const Entry& entry : std::as_const(entries_)) {
        if (!openIds.contains(entry.id))
            closed.append(entry);
    }
    // A negative limit acts as 0, which removes every closed pin.
    const qsizetype keep = std::max(limit, 0);
    if (closed.size() <= keep)
        return std::nullopt;
    // Oldest first, so the ones to go are at the front. With 5 closed and 3 to keep, indexes 0 and
    // 1 are taken.
    std::stable_sort(closed.begin(), closed.end(), [](const Entry& a, const Entry& b) {
        return a.lastAccessedAt < b.lastAccessedAt;
    });
    QSet<QUuid> going;
    for (qsizetype i = 0; i < closed.size() - keep; ++i)
        going.insert(closed[i].id);
    QList<Entry> next = entries_;
    next.removeIf([&](const Entry& entry) { return going.contains(entry.id); });
    if (auto failure = saveManifest(next))
        return failure;
    // The shorter list must be in place before the loop, or deleteUnlistedImageFile() would find
    // each file still listed. The old list supplies the file names.
    const QList<Entry> before = std::exchange(entries_, std::move(next));
    for (const Entry& entry : before) {
        if (going.contains(entry.id)) {
            thumbnails_.remove(entry.id);
            deleteUnlistedImageFile(entry.fileName);
        }
    }
    changed();
    return std::nullopt;
}

// Does not touch the pin, so drawing a card leaves the order alone. A failed decode is not cached,
// and the next call tries again.
std::optional<PinThumbnail> PinLibraryStore::thumbnail(const QUuid& id) {
    if (const PinThumbnail* cached = thumbnails_.object(id))
        return *cached;
    const auto found = entry(id);
    if (!found)
        return std::nullopt;
    QImageReader reader(imagePath(found->fileName));
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // Asking the reader for a smaller image spares memory at decoding. expandedTo() is for very
    // long, thin images, whose short side would otherwise round down to 0. size() ignores
    // rotation, but the bounding box is square, so the limit holds either way.
    if (full.isValid() && (full.width() > thumbnailSide || full.height() > thumbnailSide))
        reader.setScaledSize(
            full.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    auto decoded = decodeWithinLimit(reader, maximumImageBytes);
    if (!std::holds_alternative<QImage>(decoded))
        return std::nullopt;
    QImage image = std::get<QImage>(std::move(decoded));
    // Catches images whose size the reader could not tell beforehand and which were therefore
    // decoded at full size.
    if (image.width() > thumbnailSide || image.height() > thumbnailSide)
        image = image.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    // The second value is the pin's size in screen points, taken from the entry and not from the
    // reduced image: 800 by 600 pixels at scale 2 gives 400 by 300.
    auto* thumbnail = new PinThumbnail{image, QSizeF(double(found->pixelWidth) / found->scale,
                                                     double(found->pixelHeight) / found->scale)};
    const qint64 bytes = qint64(image.width()) * image.height() * 4;
    // Copied before the insert because QCache takes ownership and may delete the object at once if
    // its cost exceeds the total allowed.
    const PinThumbnail copy = *thumbnail;
    // The cost is estimated at 4 bytes a pixel: 100 by 50 gives 20,000, raised to the minimum
    // share if that is larger.
    thumbnails_.insert(id, thumbnail, std::max(bytes, minimumThumbnailCost));
    return copy;
}
