#include "editor/PngPasteboardItem.h"

PngPasteboardItem::PngPasteboardItem(QFuture<std::optional<PasteboardImage>> making)
    : making_(std::move(making)) {}

QStringList PngPasteboardItem::formats() const {
    if (settled_)
        return QMimeData::formats();
    return imageMimeFormats();
}

void PngPasteboardItem::settle() {
    if (settled_)
        return;
    settled_ = true;
    making_.waitForFinished();
    if (!making_.isCanceled() && making_.resultCount() > 0) {
        if (const std::optional<PasteboardImage> made = making_.result())
            fillImageMimeData(*this, made->png, made->file);
    }
    making_ = {};
    Q_EMIT ready();
}

QVariant PngPasteboardItem::retrieveData(const QString& mimeType, QMetaType type) const {
    // Other programs are answered only once the item is ready; a reader in this process has
    // nothing to wait on but the worker.
    if (!settled_)
        const_cast<PngPasteboardItem*>(this)->settle();
    return QMimeData::retrieveData(mimeType, type);
}
