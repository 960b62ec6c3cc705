/*
 * Converts between y-up display pixels and y-down painter coordinates, scaling each axis by its
 * own ratio. The mappings divide by the sizes unchecked, so isDrawable() should hold before they
 * are used.
 */
#include "annotation/RenderTarget.h"

#include <cmath>

double RenderTarget::scale() const {
    const double k = imageSize.width() > 0 ? rect.width() / imageSize.width() : 0;
    return std::isfinite(k) ? k : 0;
}

bool RenderTarget::isDrawable() const {
    return scale() > 0 && imageSize.height() > 0 && rect.height() > 0;
}

// With rect at (10, 20), 200 by 100, and an image of 400 by 200, display point (0, 0) lands on
// (10, 120).
QPointF RenderTarget::map(YUpPoint point) const {
    return {rect.left() + rect.width() * point.x / imageSize.width(),
            rect.bottom() - rect.height() * point.y / imageSize.height()};
}

QRectF RenderTarget::mapRect(const YUpRect& displayRect) const {
    return QRectF(map({displayRect.minX, displayRect.maxY}),
                  map({displayRect.maxX, displayRect.minY}))
        .normalized();
}

YUpRect RenderTarget::unmapRect(const QRectF& painterRect) const {
    const double sx = imageSize.width() / rect.width();
    const double sy = imageSize.height() / rect.height();
    const QRectF r = painterRect.normalized();
    return {(r.left() - rect.left()) * sx, (rect.bottom() - r.bottom()) * sy,
            (r.right() - rect.left()) * sx, (rect.bottom() - r.top()) * sy};
}
