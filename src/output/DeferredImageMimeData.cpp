#include "output/DeferredImageMimeData.h"

#include "app/WhenFinished.h"

namespace {

const QString pngFormat = QStringLiteral("image/png");
const QString urlsFormat = QStringLiteral("text/uri-list");

} // namespace

DeferredImageMimeData::DeferredImageMimeData(QFuture<std::optional<DeferredImage>> made)
    : made_(std::move(made)) {
    // Qt deletes a drag's data once the drop is over, which may come before the worker is done.
    thenWhileAlive(made_, this, [this](const std::optional<DeferredImage>& image) { fill(image); });
}

QStringList DeferredImageMimeData::formats() const {
    // X11 drop targets choose from this list before anything is made.
    return filled_ ? QMimeData::formats() : QStringList{pngFormat, urlsFormat};
}

bool DeferredImageMimeData::hasFormat(const QString& mimeType) const {
    return formats().contains(mimeType);
}

QVariant DeferredImageMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
    if (!filled_) {
        // Dropped before the worker finished: the target asked for the bytes now, and the
        // drag's data is only asked for on the interface thread.
        made_.waitForFinished();
        const_cast<DeferredImageMimeData*>(this)->fill(made_.resultCount() > 0 ? made_.result()
                                                                               : std::nullopt);
    }
    return QMimeData::retrieveData(mimeType, type);
}

void DeferredImageMimeData::fill(const std::optional<DeferredImage>& image) {
    if (filled_)
        return;
    filled_ = true;
    if (!image)
        return;
    setData(pngFormat, image->png);
    if (image->file)
        setUrls({*image->file});
}
