#include "output/PngPasteboardItem.h"

namespace {
const QString pngFormat = QStringLiteral("image/png");
} // namespace

PngPasteboardItem::PngPasteboardItem(QFuture<std::optional<PasteboardImage>> making)
    : making_(std::move(making)) {}

QStringList PngPasteboardItem::formats() const {
    if (!settled_)
        return imageMimeFormats();
    QStringList held = QMimeData::formats();
    // A copy that is gone offers no image rather than an empty or a wrong one.
    if (pngFile_ && pngFile_->isThere())
        held.prepend(pngFormat);
    return held;
}

void PngPasteboardItem::settle() {
    if (settled_)
        return;
    settled_ = true;
    making_.waitForFinished();
    if (!making_.isCanceled() && making_.resultCount() > 0) {
        if (const std::optional<PasteboardImage> made = making_.result()) {
            if (made->file && made->pngFile) {
                fillFileMimeData(*this, *made->file);
                pngFile_ = made->pngFile;
            } else {
                fillImageMimeData(*this, made->png, made->file);
            }
        }
    }
    making_ = {};
    Q_EMIT ready();
}

QVariant PngPasteboardItem::retrieveData(const QString& mimeType, QMetaType type) const {
    // Other programs are answered only once the item is ready; a reader in this process has
    // nothing to wait on but the worker.
    if (!settled_)
        const_cast<PngPasteboardItem*>(this)->settle();
    if (pngFile_ && mimeType == pngFormat) {
        if (std::optional<QByteArray> png = pngFile_->read())
            return *std::move(png);
        return {};
    }
    return QMimeData::retrieveData(mimeType, type);
}
