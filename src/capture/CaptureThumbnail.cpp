/*
 * Draws a picture, scaled to fit and centred, onto a transparent square.
 */
#include "capture/CaptureThumbnail.h"

#include <QPainter>

#include <algorithm>

// The smaller ratio wins, so the longer edge fills the square: 200 × 100 in a side of 50 scales by
// 0.25 to 50 × 25 at (0, 12.5). Both dimensions must be above zero, which renderThumbnail checks
// first.
QRectF thumbnailRect(QSize imageSize, int side) {
    const qreal scale = std::min(qreal(side) / imageSize.width(), qreal(side) / imageSize.height());
    const qreal width = imageSize.width() * scale;
    const qreal height = imageSize.height() * scale;
    return QRectF((side - width) / 2, (side - height) / 2, width, height);
}

QImage renderThumbnail(const QImage& image, int side) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0 || side <= 0)
        return {};
    QImage thumbnail(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show beside the picture.
    thumbnail.fill(Qt::transparent);
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(thumbnailRect(image.size(), side), image);
    return thumbnail;
}
