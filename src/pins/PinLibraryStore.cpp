#include "pins/PinLibraryStore.h"

#include "app/NotificationCenter.h"
#include "app/StoreFiles.h"
#include "editor/BoundedImageDecode.h"
#include "editor/ImageEncoding.h"
#include "editor/ImageFileReader.h"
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

QString fileSystemReason(const char* text, const QString& detail) {
    return QCoreApplication::translate("PinLibraryStore", text).arg(detail);
}

} // namespace

PinLibraryStore::PinLibraryStore(QString rootDirectory, Clock clock,
                                 NotificationCenter* notifications)
    : rootDirectory_(QDir::cleanPath(std::move(rootDirectory)))
    , clock_(std::move(clock))
    , notifications_(notifications ? notifications : &NotificationCenter::shared())
    , thumbnails_(thumbnailCacheBytes) {
    load();
}

PinLibraryStore& PinLibraryStore::shared() {
    static PinLibraryStore store(defaultDirectory());
    return store;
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

qsizetype PinLibraryStore::indexOf(const QUuid& id) const {
    const auto found = std::find_if(entries_.cbegin(), entries_.cend(),
                                    [&](const Entry& entry) { return entry.id == id; });
    return found == entries_.cend() ? -1 : found - entries_.cbegin();
}

std::optional<PinLibraryStore::Entry> PinLibraryStore::entry(const QUuid& id) const {
    const qsizetype index = indexOf(id);
    return index < 0 ? std::nullopt : std::optional<Entry>(entries_[index]);
}

void PinLibraryStore::load() {
    entries_.clear();
    // Both folders hold only the library's own files.
    for (const QString& folder : {rootDirectory_, imagesDirectory()})
        removeUnfinishedWrites(folder, [](const QString&) { return true; });
    QFile file(manifestPath());
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPins) << "pin library manifest cannot be opened:" << file.errorString();
        return;
    }
    // One byte past the limit tells an oversized file without reading all of it.
    const QByteArray bytes = file.read(maxManifestBytes + 1);
    file.close();
    const auto decoded = bytes.size() <= maxManifestBytes ? decodePinManifest(bytes) : std::nullopt;
    if (!decoded) {
        setManifestAside();
        return;
    }
    for (const Entry& entry : decoded->entries) {
        if (QFileInfo(imagePath(entry.fileName)).isFile())
            entries_.append(entry);
    }
    if (!decoded->setAside.isEmpty())
        keepSetAside(decoded->setAside);
}

void PinLibraryStore::keepSetAside(const QJsonArray& records) const {
    // The next change rewrites the manifest without them; their files stay where they are.
    const QString path = rootDirectory_ + u'/' + QString::fromLatin1(setAsideRecordsName);
    if (auto problem = keepSetAsideRecords(path, records, maxManifestBytes))
        qCWarning(lcPins) << "unusable pin records could not be kept aside:" << *problem;
    else
        qCWarning(lcPins) << "unusable pin records set aside:" << records.size();
}

void PinLibraryStore::setManifestAside() {
    // The next change would write over it and the pins it lists would be lost for good; kept
    // under a dated name, whoever wants to can still mend it.
    const QString stamp = clock_().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString aside = manifestPath() + QStringLiteral(".unreadable-") + stamp;
    if (QFile::rename(manifestPath(), aside)) {
        setAside_ = aside;
        qCWarning(lcPins) << "unparseable pin library manifest moved to" << aside;
    } else {
        qCWarning(lcPins) << "unparseable pin library manifest could not be moved aside";
    }
}

PinFailure PinLibraryStore::ensureDirectories() const {
    if (auto problem = ensurePrivateFolder(rootDirectory_))
        return PinStoreError::fileSystemFailed(*problem);
    if (auto problem = ensurePrivateFolder(imagesDirectory()))
        return PinStoreError::fileSystemFailed(*problem);
    return std::nullopt;
}

PinFailure PinLibraryStore::saveManifest(const QList<Entry>& entries) const {
    if (auto failure = ensureDirectories())
        return failure;
    if (auto problem = writePrivateFile(manifestPath(), encodePinManifest(entries))) {
        qCWarning(lcPins) << "pin library manifest not written:" << *problem;
        return PinStoreError::fileSystemFailed(fileSystemReason("无法写入 Pin 图库：%1", *problem));
    }
    return std::nullopt;
}

void PinLibraryStore::changed() {
    notifications_->post(QString::fromLatin1(notifications::pinLibraryListDidChange));
}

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
    const auto png = image.isNull() ? std::nullopt : encodeImage(image, SaveFormat::png, 1.0);
    if (!png)
        return PinStoreError::exportFailed(ImageExportError::encodingFailed(QStringLiteral("PNG")));
    if (auto failure = ensureDirectories())
        return *failure;
    Entry entry;
    entry.id = QUuid::createUuid();
    entry.createdAt = clock_();
    entry.lastAccessedAt = entry.createdAt;
    entry.scale = std::isfinite(scale) ? std::max(scale, minimumPinScale) : 1.0;
    entry.pixelWidth = image.width();
    entry.pixelHeight = image.height();
    entry.fileName = pinFileName(entry.id);
    if (auto problem = writePrivateFile(imagePath(entry.fileName), *png))
        return PinStoreError::fileSystemFailed(fileSystemReason("无法保存 Pin 图片：%1", *problem));
    QList<Entry> next = entries_;
    next.append(entry);
    if (auto failure = saveManifest(next)) {
        deleteUnlistedImageFile(entry.fileName);
        return *failure;
    }
    sortByLastAccess(next);
    entries_ = std::move(next);
    changed();
    return entry;
}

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
    thumbnails_.remove(id);
    deleteUnlistedImageFile(previous.fileName);
    changed();
    return updated;
}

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

PinFailure PinLibraryStore::prune(int limit, const QSet<QUuid>& openIds) {
    QList<Entry> closed;
    for (const Entry& entry : std::as_const(entries_)) {
        if (!openIds.contains(entry.id))
            closed.append(entry);
    }
    const qsizetype keep = std::max(limit, 0);
    if (closed.size() <= keep)
        return std::nullopt;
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

std::optional<PinThumbnail> PinLibraryStore::thumbnail(const QUuid& id) {
    if (const PinThumbnail* cached = thumbnails_.object(id))
        return *cached;
    const auto found = entry(id);
    if (!found)
        return std::nullopt;
    QImageReader reader(imagePath(found->fileName));
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && (full.width() > thumbnailSide || full.height() > thumbnailSide))
        reader.setScaledSize(
            full.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    auto decoded = decodeWithinLimit(reader, maximumImageBytes);
    if (!std::holds_alternative<QImage>(decoded))
        return std::nullopt;
    QImage image = std::get<QImage>(std::move(decoded));
    if (image.width() > thumbnailSide || image.height() > thumbnailSide)
        image = image.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    auto* thumbnail = new PinThumbnail{image, QSizeF(double(found->pixelWidth) / found->scale,
                                                     double(found->pixelHeight) / found->scale)};
    const qint64 bytes = qint64(image.width()) * image.height() * 4;
    const PinThumbnail copy = *thumbnail;
    thumbnails_.insert(id, thumbnail, std::max(bytes, minimumThumbnailCost));
    return copy;
}
