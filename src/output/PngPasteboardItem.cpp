#include "output/PngPasteboardItem.h"

#include <QFutureWatcher>

namespace {
const QString pngFormat = QStringLiteral("image/png");

template <typename T> bool hasResult(const QFuture<T>& future) {
    return !future.isCanceled() && future.resultCount() > 0;
}

// Calls `take` on the item once the future has finished, however it finished.
template <typename T>
void takeWhenFinished(const QFuture<T>& future, PngPasteboardItem* item,
                      void (PngPasteboardItem::*take)()) {
    auto* watcher = new QFutureWatcher<T>(item);
    QObject::connect(watcher, &QFutureWatcherBase::finished, item, [watcher, item, take] {
        watcher->deleteLater();
        (item->*take)();
    });
    watcher->setFuture(future);
}
} // namespace

PngPasteboardItem::PngPasteboardItem(QFuture<std::optional<QByteArray>> png,
                                     QFuture<std::optional<PasteboardImage>> made)
    : png_(std::move(png))
    , made_(std::move(made)) {
    // Watched, not continued: a future runs only one continuation, and the file's making
    // is the PNG's.
    takeWhenFinished(png_, this, &PngPasteboardItem::takePng);
    takeWhenFinished(made_, this, &PngPasteboardItem::takeFile);
}

bool PngPasteboardItem::isReadyFor(const QString& format) const {
    return format == pngFormat ? pngTaken_ : fileTaken_;
}

QStringList PngPasteboardItem::formats() const {
    if (!pngTaken_)
        return imageMimeFormats();
    QStringList held = QMimeData::formats();
    // A copy that is gone offers no image rather than an empty or a wrong one.
    if (pngFile_ && pngFile_->isThere())
        held.prepend(pngFormat);
    // The file of a PNG made is on its way.
    if (!fileTaken_ && held.contains(pngFormat)) {
        for (const QString& format : imageMimeFormats()) {
            if (!held.contains(format))
                held.append(format);
        }
    }
    return held;
}

void PngPasteboardItem::takePng() {
    if (pngTaken_)
        return;
    pngTaken_ = true;
    png_.waitForFinished();
    if (hasResult(png_)) {
        if (const std::optional<QByteArray> made = png_.result())
            setData(pngFormat, *made);
    }
    png_ = {};
    Q_EMIT ready();
}

void PngPasteboardItem::takeFile() {
    if (fileTaken_)
        return;
    takePng();
    fileTaken_ = true;
    made_.waitForFinished();
    if (hasResult(made_)) {
        const std::optional<PasteboardImage> made = made_.result();
        if (const std::optional<PasteboardFile> written = made ? made->file : std::nullopt) {
            fillFileMimeData(*this, written->url);
            if (written->check) {
                // Read back from the file from now on; a transfer under way keeps its own
                // reference to the bytes.
                pngFile_ = written->check;
                removeFormat(pngFormat);
            }
        }
    }
    made_ = {};
    Q_EMIT ready();
}

QVariant PngPasteboardItem::retrieveData(const QString& mimeType, QMetaType type) const {
    // Other programs are answered only once the format is ready; a reader in this process has
    // nothing to wait on but the workers.
    auto* self = const_cast<PngPasteboardItem*>(this);
    if (mimeType == pngFormat)
        self->takePng();
    else
        self->takeFile();
    if (pngFile_ && mimeType == pngFormat) {
        if (std::optional<QByteArray> png = pngFile_->read())
            return *std::move(png);
        return {};
    }
    return QMimeData::retrieveData(mimeType, type);
}
