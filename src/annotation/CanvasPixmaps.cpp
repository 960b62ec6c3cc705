/*
 * Paints the visible part of the display image along one of two paths, chosen by comparing the
 * target's device pixels with the image's own size. Only the shrinking path uses the stored copy,
 * which is rebuilt when the image or the target's size in device pixels changes.
 */
#include "annotation/CanvasPixmaps.h"

#include <QPainter>

void CanvasPixmaps::drawDisplayImage(QPainter& painter, const QImage& display, const QRect& target,
                                     const QRect& exposed) {
    const QRect visible = target.intersected(exposed);
    if (display.isNull() || visible.isEmpty())
        return;
    // Sizes compare in the pixels the painter's device really has (twice the points on a 2×
    // screen).
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize devicePixels = (QSizeF(target.size()) * ratio).toSize();
    // One direction reaching the image's size is enough. An image 1000 wide in a target of 600
    // points counts as enlarged on a 2× screen, with 1200 pixels, but as shrunk at 1×.
    if (devicePixels.width() >= display.width() || devicePixels.height() >= display.height()) {
        // Enlarged: the exposed part's own pixels, no smoothing and no copy of the rest.
        const double sx = display.width() / static_cast<double>(target.width());
        const double sy = display.height() / static_cast<double>(target.height());
        const QRectF source((visible.left() - target.left()) * sx,
                            (visible.top() - target.top()) * sy, visible.width() * sx,
                            visible.height() * sy);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRectF(visible), display, source);
        painter.restore();
        return;
    }
    if (scaled_.size() != devicePixels || sourceKey_ != display.cacheKey()) {
        scaled_ = QPixmap::fromImage(
            display.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(ratio);
        sourceKey_ = display.cacheKey();
    }
    const QRect source = visible.translated(-target.topLeft());
    // The source rectangle is in the copy's own pixels, hence the ratio; the target stays in
    // points.
    painter.drawPixmap(QRectF(visible), scaled_,
                       QRectF(source.x() * ratio, source.y() * ratio, source.width() * ratio,
                              source.height() * ratio));
}

void CanvasPixmaps::clear() {
    // An empty pixmap matches no target size, so the next shrunk paint builds a new copy.
    scaled_ = QPixmap();
    sourceKey_ = 0;
}
