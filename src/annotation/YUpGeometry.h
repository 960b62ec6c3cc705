// Points and rectangles of the editing model: pixels with the origin at the bottom left and
// y growing upwards. Qt's own QPointF and QRectF are y-down and meet these types only in the
// named conversion functions below.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

struct YUpPoint {
    double x = 0;
    double y = 0;

    friend bool operator==(const YUpPoint&, const YUpPoint&) = default;
};

// A rectangle by its edges; minX <= maxX and minY <= maxY for every rectangle the
// functions below make. The zero rectangle is all zeros.
struct YUpRect {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;

    // The rectangle with its bottom-left corner at (x, y); a negative size is normalised.
    [[nodiscard]] static YUpRect fromOriginAndSize(double x, double y, double width, double height);
    // The smallest rectangle holding both points, whichever corners they are.
    [[nodiscard]] static YUpRect spanning(YUpPoint a, YUpPoint b);

    [[nodiscard]] double width() const { return maxX - minX; }
    [[nodiscard]] double height() const { return maxY - minY; }
    [[nodiscard]] double midX() const { return (minX + maxX) / 2; }
    [[nodiscard]] double midY() const { return (minY + maxY) / 2; }
    [[nodiscard]] QSizeF size() const { return {width(), height()}; }
    [[nodiscard]] YUpPoint origin() const { return {minX, minY}; }
    // No area: a zero width or height.
    [[nodiscard]] bool isEmpty() const { return width() <= 0 || height() <= 0; }

    friend bool operator==(const YUpRect&, const YUpRect&) = default;
};

// Whether the two closed rectangles share at least one point (touching edges count).
[[nodiscard]] bool intersects(const YUpRect& a, const YUpRect& b);
// The common part of two rectangles; nullopt when they share no point.
[[nodiscard]] std::optional<YUpRect> intersection(const YUpRect& a, const YUpRect& b);
// The smallest rectangle on whole pixels that holds the rectangle (edges floored and ceiled).
[[nodiscard]] YUpRect integral(const YUpRect& rect);
// The rectangle grown by `amount` on every side (shrunk for a negative amount).
[[nodiscard]] YUpRect grownBy(const YUpRect& rect, double amount);
// The rectangle moved by (dx, dy).
[[nodiscard]] YUpRect translated(const YUpRect& rect, double dx, double dy);
// The smallest rectangle holding every point; the zero rectangle for no points.
[[nodiscard]] YUpRect boundingRect(const QList<YUpPoint>& points);

// The straight-line distance between two points.
[[nodiscard]] double distance(YUpPoint a, YUpPoint b);
// The shortest distance from `point` to the segment from `from` to `to` (the point is last, as
// in distanceToPolyline); a segment of no length is its one point.
[[nodiscard]] double distanceToSegment(YUpPoint from, YUpPoint to, YUpPoint point);
// The shortest distance from `point` to the polyline through `points` in order; the greatest
// finite double for no points, so an empty stroke is never hit.
[[nodiscard]] double distanceToPolyline(const QList<YUpPoint>& points, YUpPoint point);

// The y-up rectangle as Qt's y-down rectangle inside a space `height` pixels high.
[[nodiscard]] QRectF toYDown(const YUpRect& rect, double height);
// Qt's y-down rectangle inside a space `height` pixels high as a y-up rectangle.
[[nodiscard]] YUpRect toYUp(const QRectF& rect, double height);
// The y-up point as Qt's y-down point inside a space `height` pixels high.
[[nodiscard]] QPointF toYDown(YUpPoint point, double height);
// Qt's y-down point inside a space `height` pixels high as a y-up point.
[[nodiscard]] YUpPoint toYUp(QPointF point, double height);
// The y-up point's place in a y-down picture of `frame` drawn at `scale` pixels per unit: the
// frame's top-left corner is the picture's origin.
[[nodiscard]] QPointF toYDownIn(YUpPoint point, const YUpRect& frame, double scale);
