#include "capture/CaptureHistoryStore.h"

#include "capture/CaptureLog.h"
#include "capture/CaptureThumbnail.h"
#include "editor/ImageEncoding.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

#include <algorithm>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("CaptureHistoryStore", text);
}

const QString manifestName = QStringLiteral("manifest.json");
// An unreadable manifest is kept under this name instead of being overwritten.
const QString unreadableManifestName = QStringLiteral("manifest.json.unreadable");
// Fifty entries take a few kilobytes; anything near this is not our manifest.
constexpr qint64 maxManifestBytes = 4 * 1024 * 1024;
// A capture of a large multi-monitor desktop, decoded at 4 bytes a pixel, fits.
constexpr int thumbnailDecodeLimitMiB = 512;

} // namespace

CaptureHistoryStore::CaptureHistoryStore(QString directory, const AppSettings& settings,
                                         Clock clock)
    : directory_(std::move(directory))
    , settings_(settings)
    , clock_(std::move(clock)) {
    if (directory_.isEmpty()) {
        lastError_ = tr("找不到存放截图历史的文件夹。");
    } else if (auto problem = ensurePrivateFolder(directory_)) {
        lastError_ = *problem;
    } else {
        usable_ = true;
    }
    if (lastError_)
        qCWarning(lcCapture) << "capture history unavailable:" << *lastError_;
    load();
}

CaptureHistoryStore& CaptureHistoryStore::shared() {
    static CaptureHistoryStore store(defaultDirectory(), AppSettings::shared());
    return store;
}

QString CaptureHistoryStore::defaultDirectory() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return {};
    return QDir::cleanPath(data + QStringLiteral("/vistrel/CaptureHistory"));
}

QString CaptureHistoryStore::manifestPath() const {
    return pathOf(manifestName);
}

QString CaptureHistoryStore::pathOf(const QString& fileName) const {
    return directory_ + u'/' + fileName;
}

void CaptureHistoryStore::load() {
    entries_.clear();
    if (usable_) {
        QFile file(manifestPath());
        if (file.open(QIODevice::ReadOnly)) {
            // One byte past the limit tells an oversized file without reading all of it.
            const QByteArray bytes = file.read(maxManifestBytes + 1);
            file.close();
            const auto decoded =
                bytes.size() <= maxManifestBytes ? decodeManifest(bytes) : std::nullopt;
            if (decoded) {
                for (const CaptureHistoryEntry& entry : *decoded) {
                    if (QFileInfo(pathOf(entry.fileName)).isFile())
                        entries_.append(entry);
                }
            } else {
                keepUnreadableManifest();
            }
        }
    }
    rebuildItems();
}

void CaptureHistoryStore::keepUnreadableManifest() {
    // The next save would overwrite it: move the file aside whole for whoever wants to mend it.
    const QString keptPath = pathOf(unreadableManifestName);
    QFile::remove(keptPath);
    if (QFile::rename(manifestPath(), keptPath))
        lastError_ = tr("无法读取截图历史，原文件已保存为 %1。").arg(unreadableManifestName);
    else
        lastError_ = tr("无法读取截图历史。");
    qCWarning(lcCapture) << "unreadable capture history manifest:" << *lastError_;
}

void CaptureHistoryStore::add(const QImage& image) {
    if (!usable_)
        return;
    const auto png = image.isNull() ? std::nullopt : encodeImage(image, SaveFormat::png, 1.0);
    if (!png) {
        lastError_ = tr("无法生成图片数据");
        return;
    }
    CaptureHistoryEntry entry;
    entry.id = QUuid::createUuid();
    entry.fileName = historyFileName(entry.id);
    if (auto problem = writePrivateFile(pathOf(entry.fileName), *png)) {
        lastError_ = *problem;
        qCWarning(lcCapture) << "capture not added to the history:" << *problem;
        return;
    }
    entry.createdAt = clock_();
    entry.width = image.width();
    entry.height = image.height();
    entries_.append(entry);
    thumbnails_.insert({entry.id, menuThumbnailSide}, renderThumbnail(image, menuThumbnailSide));
    trim();
    save();
    rebuildItems();
}

void CaptureHistoryStore::remove(const QUuid& id) {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(),
                     [&](const CaptureHistoryEntry& entry) { return entry.id == id; });
    if (found == entries_.end())
        return;
    deleteFile(found->fileName);
    entries_.removeIf([&](const CaptureHistoryEntry& entry) { return entry.id == id; });
    forgetThumbnails(id);
    save();
    rebuildItems();
}

void CaptureHistoryStore::clear() {
    for (const CaptureHistoryEntry& entry : std::as_const(entries_))
        deleteFile(entry.fileName);
    entries_.clear();
    thumbnails_.clear();
    if (usable_) {
        // PNGs no entry names (left by an unreadable manifest or an interrupted add) are
        // captures too: clearing the history must not leave them behind.
        const QStringList orphans =
            QDir(directory_)
                .entryList({QStringLiteral("*.png")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& orphan : orphans)
            deleteFile(orphan);
        QFile::remove(pathOf(unreadableManifestName));
    }
    save();
    rebuildItems();
}

void CaptureHistoryStore::trim() {
    const qsizetype limit = std::max(1, settings_.captureHistoryLimit());
    if (entries_.size() <= limit)
        return;
    const qsizetype surplus = entries_.size() - limit;
    for (qsizetype i = 0; i < surplus; ++i) {
        deleteFile(entries_[i].fileName);
        forgetThumbnails(entries_[i].id);
    }
    entries_.remove(0, surplus);
}

void CaptureHistoryStore::save() {
    if (!usable_)
        return;
    if (entries_.isEmpty()) {
        QFile::remove(manifestPath());
        return;
    }
    if (auto problem = writePrivateFile(manifestPath(), encodeManifest(entries_))) {
        lastError_ = *problem;
        qCWarning(lcCapture) << "capture history manifest not written:" << *problem;
    }
}

void CaptureHistoryStore::rebuildItems() {
    items_.clear();
    for (auto entry = entries_.crbegin(); entry != entries_.crend(); ++entry) {
        items_.append(Item{entry->id, QUrl::fromLocalFile(pathOf(entry->fileName)),
                           entry->createdAt, QSizeF(entry->width, entry->height)});
    }
}

std::optional<QImage> CaptureHistoryStore::thumbnail(const Item& item, int side) const {
    const auto key = qMakePair(item.id, side);
    if (const auto cached = thumbnails_.constFind(key); cached != thumbnails_.cend())
        return cached->isNull() ? std::nullopt : std::optional<QImage>(*cached);
    QImageReader reader(item.url.toLocalFile());
    reader.setAllocationLimit(thumbnailDecodeLimitMiB);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt; // not cached: the file may become readable again
    const QImage rendered = renderThumbnail(image, side);
    thumbnails_.insert(key, rendered);
    if (rendered.isNull())
        return std::nullopt;
    return rendered;
}

void CaptureHistoryStore::deleteFile(const QString& fileName) {
    // Only names the manifest check let through or the folder listing gave reach here.
    QFile::remove(pathOf(fileName));
}

void CaptureHistoryStore::forgetThumbnails(const QUuid& id) {
    thumbnails_.removeIf([&](const auto& entry) { return entry.key().first == id; });
}
