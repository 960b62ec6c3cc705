/*
 * Maps between display pixels and the view for a given zoom and pan. The image rectangle, computed
 * from scale and pan, is what the point conversions work through. All of this has y growing
 * upwards; only the widget functions flip it, using the view height.
 */
#include "annotation/CanvasGeometry.h"

#include <algorithm>
#include <cmath>

namespace CanvasGeometry {

namespace {

bool hasArea(QSizeF size) {
    return size.width() > 0 && size.height() > 0;
}

// Pan may reach half of what overflows the view: content 1200 in a view of 800 allows -200 to 200.
// Content that fits allows 0, which keeps it centred.
double clampedAxis(double offset, double content, double view) {
    const double allowed = std::max((content - view) / 2, 0.0);
    return std::min(allowed, std::max(-allowed, offset));
}

} // namespace

double fitScale(QSizeF display, QSizeF view) {
    if (!hasArea(display) || !hasArea(view))
        return 1;
    // The smaller ratio makes both sides fit: 1000 by 500 in 500 by 400 gives 0.5, not 0.8.
    return std::min(view.width() / display.width(), view.height() / display.height());
}

// The fit scale widens the usual limits, so fitting a very large or very small picture is never
// clamped away.
double clampedZoom(double scale, double fit) {
    return std::min(std::max(scale, std::min(fit, minimumZoom)), std::max(fit, maximumZoom));
}

YUpRect imageRect(QSizeF display, QSizeF view, double scale, PanOffset pan) {
    if (!hasArea(display) || !hasArea(view))
        return {};
    const double width = display.width() * scale;
    const double height = display.height() * scale;
    return YUpRect::fromOriginAndSize(view.width() / 2 + pan.width - width / 2,
                                      view.height() / 2 + pan.height - height / 2, width, height);
}

// The inverse of displayPointToView. Points outside the rectangle are not clamped and give
// coordinates outside the display.
YUpPoint viewPointToDisplay(YUpPoint point, const YUpRect& rect, QSizeF display) {
    if (rect.isEmpty())
        return {};
    return {(point.x - rect.minX) / rect.width() * display.width(),
            (point.y - rect.minY) / rect.height() * display.height()};
}

YUpPoint displayPointToView(YUpPoint point, const YUpRect& rect, QSizeF display) {
    if (!hasArea(display))
        return {};
    return {rect.minX + point.x / display.width() * rect.width(),
            rect.minY + point.y / display.height() * rect.height()};
}

PanOffset clampedPanOffset(PanOffset offset, double scale, QSizeF display, QSizeF view) {
    return {clampedAxis(offset.width, display.width() * scale, view.width()),
            clampedAxis(offset.height, display.height() * scale, view.height())};
}

int zoomPercent(double scale) {
    return static_cast<int>(std::round(scale * 100));
}

YUpPoint widgetToView(QPointF point, double viewHeight) {
    return toYUp(point, viewHeight);
}

QPointF viewToWidget(YUpPoint point, double viewHeight) {
    return toYDown(point, viewHeight);
}

QRectF displayRectToWidget(const YUpRect& rect, const YUpRect& image, QSizeF display,
                           double viewHeight) {
    // Opposite corners are mapped first and the finished rectangle is flipped once, so its height
    // is taken into account when the top edge is found.
    const YUpRect view =
        YUpRect::spanning(displayPointToView(rect.origin(), image, display),
                          displayPointToView({rect.maxX, rect.maxY}, image, display));
    return toYDown(view, viewHeight);
}

} // namespace CanvasGeometry
