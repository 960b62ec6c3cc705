// Where a display image lies on a painter: the one place where the y-up annotation model
// meets Qt's y-down painting. Display pixels (origin bottom left) map into `rect`, given in
// the painter's own coordinates (origin top left); nothing is mirrored, so text and images
// drawn at mapped positions stay upright.
#pragma once

#include "annotation/YUpGeometry.h"

#include <QRectF>
#include <QSizeF>

struct RenderTarget {
    QRectF rect;      // the image rectangle on the painter (y down)
    QSizeF imageSize; // the display image, in display pixels

    // Painter units per display pixel (k); lengths of the record are multiplied by it.
    [[nodiscard]] double scale() const;
    // Whether anything can be drawn: a positive scale and image height.
    [[nodiscard]] bool isDrawable() const;
    // The display point on the painter.
    [[nodiscard]] QPointF map(YUpPoint point) const;
    // The display rectangle on the painter, normalised.
    [[nodiscard]] QRectF mapRect(const YUpRect& rect) const;
    // The painter rectangle as a display rectangle: the inverse of mapRect.
    [[nodiscard]] YUpRect unmapRect(const QRectF& painterRect) const;
};
