#include "capture/CaptureHistoryStore.h"

#include "app/StoreFiles.h"
#include "app/WhenFinished.h"
#include "capture/CaptureHistoryFiles.h"
#include "capture/CaptureLog.h"
#include "capture/CaptureThumbnail.h"
#include "imaging/ImageEncoding.h"
#include "platform/PrivateFiles.h"
#include "platform/ProcessMemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("CaptureHistoryStore", text);
}

const QString manifestName = QStringLiteral("manifest.json");
// Records of the manifest that cannot be used are kept here, with those set aside before.
const QString setAsideName = QString::fromLatin1(setAsideRecordsName);
// Fifty entries take a few kilobytes; anything near this is not our manifest.
constexpr qint64 maxManifestBytes = 4 * 1024 * 1024;
// A capture of a large multi-monitor desktop, decoded at 4 bytes a pixel, fits.
constexpr qint64 thumbnailDecodeLimitBytes = qint64(512) * 1024 * 1024;

} // namespace

CaptureHistoryStore::CaptureHistoryStore(QString directory, const AppSettings& settings,
                                         Clock clock, ProblemReporter reportProblem)
    : directory_(std::move(directory))
    , settings_(settings)
    , clock_(std::move(clock))
    , reportProblem_(std::move(reportProblem)) {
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
        // Every file in the folder is the store's own.
        removeUnfinishedWrites(directory_, [](const QString&) { return true; });
        readManifest();
        if (usable_)
            removeUnlistedFiles(directory_, listedFileNames(), &isHistoryFileName, clock_());
    }
    rebuildItems();
}

void CaptureHistoryStore::readManifest() {
    const ManifestRead read = readManifestFile(manifestPath(), maxManifestBytes);
    if (read.missing)
        return;
    if (read.openProblem) {
        // What it lists is unknown: no save may write over it.
        usable_ = false;
        lastError_ = tr("无法打开截图历史的清单：%1").arg(*read.openProblem);
        return;
    }
    const auto decoded = read.bytes ? decodeManifest(*read.bytes) : std::nullopt;
    if (!decoded) {
        keepUnreadableManifest();
        return;
    }
    // A record may spell its file in other letter case than the file on disk; the folder is
    // listed once, only when one does.
    std::optional<QHash<QString, QString>> onDisk;
    for (CaptureHistoryEntry entry : decoded->entries) {
        if (!QFileInfo(pathOf(entry.fileName)).isFile()) {
            if (!onDisk)
                onDisk = fileNamesByLowerCase(directory_);
            const QString actual = onDisk->value(entry.fileName.toLower());
            if (actual.isEmpty() || !QFileInfo(pathOf(actual)).isFile())
                continue;
            entry.fileName = actual;
        }
        entries_.append(entry);
    }
    if (!decoded->setAside.isEmpty())
        keepSetAsideRecords(*decoded);
}

QSet<QString> CaptureHistoryStore::listedFileNames() const {
    QSet<QString> names = historyFileNamesOf(entries_);
    // A set-aside record's capture stays where it is for the user, and its thumbnail with it.
    for (const QString& name : fileNamesOfSetAsideRecords(pathOf(setAsideName), maxManifestBytes)) {
        names.insert(name);
        names.insert(historyThumbnailFileName(name).toLower());
    }
    return names;
}

void CaptureHistoryStore::keepUnreadableManifest() {
    // The next save would overwrite it: a copy under a dated name is kept for whoever wants to
    // mend it, and the captures are listed again from their files meanwhile.
    const auto copy = keepUnreadableCopy(manifestPath(), clock_());
    if (!copy) {
        usable_ = false;
        lastError_ = tr("无法读取截图历史，也无法另存其清单，截图历史暂不更新。");
        qCWarning(lcCapture) << "unreadable capture history manifest not copied";
        return;
    }
    entries_ = historyEntriesFromFiles(directory_);
    save();
    lastError_ = tr("无法读取截图历史的清单，已从图片文件重新列出 %1 张截图；原清单已保存为 %2。")
                     .arg(entries_.size())
                     .arg(QDir::toNativeSeparators(*copy));
    qCWarning(lcCapture) << "capture history listed again from its files:" << entries_.size();
    if (reportProblem_)
        reportProblem_(*lastError_);
}

void CaptureHistoryStore::keepSetAsideRecords(const DecodedManifest& decoded) {
    // The next save rewrites the manifest without them: they go beside it first, added to
    // those set aside before, and their files stay where they are.
    if (::keepSetAsideRecords(pathOf(setAsideName), decoded.setAside, maxManifestBytes)) {
        // Nowhere to keep them: the manifest stays as it is until they can be.
        usable_ = false;
        lastError_ = tr("截图历史中有无法使用的记录，且无法另存，截图历史暂不更新。");
    } else {
        const QString files = decoded.setAsideFileNames.isEmpty()
                                  ? tr("（无）")
                                  : decoded.setAsideFileNames.join(QStringLiteral("、"));
        lastError_ = tr("截图历史中有 %1 条记录无法使用，已另存到 %2；相关文件保留在原处：%3")
                         .arg(decoded.setAside.size())
                         .arg(setAsideName, files);
    }
    qCWarning(lcCapture) << "capture history records set aside:" << decoded.setAside.size();
}

void CaptureHistoryStore::reportUnusable() {
    if (problemReported_ || !reportProblem_)
        return;
    problemReported_ = true;
    reportProblem_(tr("截图历史不可用：%1").arg(lastError_.value_or(QString())));
}

void CaptureHistoryStore::add(const QImage& image) {
    if (!usable_) {
        reportUnusable();
        return;
    }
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
    QImage menuThumbnail = renderThumbnail(image, menuThumbnailSide);
    writeHistoryThumbnailFile(pathOf(historyThumbnailFileName(entry.fileName)), menuThumbnail);
    append(entry, std::move(menuThumbnail));
}

void CaptureHistoryStore::append(CaptureHistoryEntry entry, QImage menuThumbnail) {
    thumbnails_.insert({entry.id, menuThumbnailSide}, std::move(menuThumbnail));
    entries_.append(std::move(entry));
    trimToLimit();
}

QUuid CaptureHistoryStore::add(QByteArray png, QImage image, std::function<void(bool)> done) {
    const auto finish = [done](bool kept) {
        if (done)
            done(kept);
    };
    if (!usable_ || png.isEmpty() || image.isNull()) {
        if (!usable_)
            reportUnusable();
        else
            lastError_ = tr("无法生成图片数据");
        finish(false);
        return {};
    }
    CaptureHistoryEntry entry;
    entry.id = QUuid::createUuid();
    entry.fileName = historyFileName(entry.id);
    entry.createdAt = clock_();
    writing_.insert(entry.id);
    entry.width = image.width();
    entry.height = image.height();
    struct Written {
        std::optional<QString> problem;
        QImage thumbnail;
    };
    const QString path = pathOf(entry.fileName);
    const QString thumbnailPath = pathOf(historyThumbnailFileName(entry.fileName));
    const QFuture<Written> writing = QtConcurrent::run(
        [path, thumbnailPath, png = std::move(png), image = std::move(image)]() mutable {
            Written written{writePrivateFile(path, png), {}};
            if (!written.problem) {
                written.thumbnail = renderThumbnail(image, menuThumbnailSide);
                writeHistoryThumbnailFile(thumbnailPath, written.thumbnail);
            }
            // Let go of the capture here, before the main thread hears of the write: the release
            // below must find its memory already free.
            png = QByteArray();
            image = QImage();
            return written;
        });
    // A store closed while its capture is written hears nothing more: the file is left for the
    // sweep of a later start.
    whenFinished(
        writing, guard_.get(), [this, entry, finish, generation = generation_](Written written) {
            // The history's write is the last step of a copy or a save, after the job's own
            // release: what the capture's image held goes back to the system now.
            releaseFreeMemoryLater();
            writing_.remove(entry.id);
            const bool removed = removedWhileWriting_.remove(entry.id);
            if (written.problem) {
                lastError_ = *written.problem;
                qCWarning(lcCapture) << "capture not added to the history:" << *written.problem;
                finish(false);
                return;
            }
            if (removed || generation != generation_) {
                deleteFile(entry.fileName);
                finish(false);
                return;
            }
            append(entry, std::move(written.thumbnail));
            finish(true);
        });
    return entry.id;
}

void CaptureHistoryStore::remove(const QUuid& id) {
    if (writing_.contains(id)) {
        removedWhileWriting_.insert(id);
        return;
    }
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
    ++generation_;
    for (const CaptureHistoryEntry& entry : std::as_const(entries_))
        deleteFile(entry.fileName);
    entries_.clear();
    thumbnails_.clear();
    if (usable_) {
        // PNGs no entry names (left by an unreadable manifest or an interrupted add) are
        // captures too: clearing the history must not leave them behind.
        const QStringList orphans =
            QDir(directory_)
                .entryList({QStringLiteral("*.png"), QStringLiteral("*.thumbnail")},
                           QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& orphan : orphans)
            deleteFile(orphan);
        removeUnreadableCopies(manifestPath());
        QFile::remove(pathOf(setAsideName));
    }
    save();
    rebuildItems();
}

void CaptureHistoryStore::trimToLimit() {
    const qsizetype limit = std::max(1, settings_.captureHistoryLimit());
    const qsizetype surplus = std::max<qsizetype>(0, entries_.size() - limit);
    const QList<CaptureHistoryEntry> dropped = entries_.first(surplus);
    entries_.remove(0, surplus);
    save();
    // Only once the manifest no longer lists them: a crash in between then leaves files no
    // record names, never records whose files are gone, which the next start would drop.
    for (const CaptureHistoryEntry& entry : dropped) {
        deleteFile(entry.fileName);
        forgetThumbnails(entry.id);
    }
    rebuildItems();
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
    if (side == menuThumbnailSide) {
        if (auto kept = keptMenuThumbnail(item))
            return kept;
    }
    QImageReader reader(item.url.toLocalFile());
    // Qt's allocation limit is one for the whole process: the size is checked here instead.
    if (const QSize size = reader.size();
        !size.isValid() || qint64(size.width()) * size.height() * 4 > thumbnailDecodeLimitBytes) {
        thumbnails_.insert(key, QImage());
        return std::nullopt;
    }
    // A file that fails to decode is remembered as such (a null thumbnail): the menu would
    // otherwise decode it again at every opening.
    const QImage rendered = renderThumbnail(reader.read(), side);
    thumbnails_.insert(key, rendered);
    if (rendered.isNull())
        return std::nullopt;
    return rendered;
}

std::optional<QImage> CaptureHistoryStore::keptMenuThumbnail(const Item& item) const {
    const auto key = qMakePair(item.id, menuThumbnailSide);
    if (const auto cached = thumbnails_.constFind(key); cached != thumbnails_.cend())
        return cached->isNull() ? std::nullopt : std::optional<QImage>(*cached);
    QImageReader kept(
        pathOf(historyThumbnailFileName(QFileInfo(item.url.toLocalFile()).fileName())), "png");
    // Only a square of the menu's side: anything else is not a thumbnail this store made.
    if (kept.size() != QSize(menuThumbnailSide, menuThumbnailSide))
        return std::nullopt;
    const QImage image = kept.read();
    if (image.isNull())
        return std::nullopt;
    thumbnails_.insert(key, image);
    return image;
}

void CaptureHistoryStore::deleteFile(const QString& fileName) {
    // Only names the manifest check let through or the folder listing gave reach here.
    QFile::remove(pathOf(fileName));
    QFile::remove(pathOf(historyThumbnailFileName(fileName)));
}

void CaptureHistoryStore::forgetThumbnails(const QUuid& id) {
    thumbnails_.removeIf([&](const auto& entry) { return entry.key().first == id; });
}
