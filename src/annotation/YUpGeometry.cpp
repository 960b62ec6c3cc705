/*
 * Stateless arithmetic on y-up points and rectangles, plus the conversions to and from Qt's y-down
 * types. Functions that could receive corners in the wrong order go through spanning, which sorts
 * them, while the others rely on their input being ordered already. The conversions mirror y
 * against a given height, so a rectangle's top and bottom edges trade roles.
 */
#include "annotation/YUpGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

YUpRect YUpRect::fromOriginAndSize(double x, double y, double width, double height) {
    // A negative size moves the origin to the opposite edge: x = 10 with width -4 gives minX 6 and
    // maxX 10.
    return spanning({x, y}, {x + width, y + height});
}

YUpRect YUpRect::spanning(YUpPoint a, YUpPoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool intersects(const YUpRect& a, const YUpRect& b) {
    return intersection(a, b).has_value();
}

std::optional<YUpRect> intersection(const YUpRect& a, const YUpRect& b) {
    const YUpRect common{std::max(a.minX, b.minX), std::max(a.minY, b.minY),
                         std::min(a.maxX, b.maxX), std::min(a.maxY, b.maxY)};
    // The strict comparison keeps touching rectangles: 0..10 and 10..20 share the zero-width span
    // 10..10. For 0..4 and 6..9 the edges cross, 6 > 4, and there is no result.
    if (common.minX > common.maxX || common.minY > common.maxY)
        return std::nullopt;
    return common;
}

YUpRect integral(const YUpRect& rect) {
    return {std::floor(rect.minX), std::floor(rect.minY), std::ceil(rect.maxX),
            std::ceil(rect.maxY)};
}

YUpRect grownBy(const YUpRect& rect, double amount) {
    // Shrinking by more than half the size crosses the edges, and spanning puts them back in
    // order: 0..4 with amount -3 gives 3 and 1, stored as 1..3.
    return YUpRect::spanning({rect.minX - amount, rect.minY - amount},
                             {rect.maxX + amount, rect.maxY + amount});
}

YUpRect translated(const YUpRect& rect, double dx, double dy) {
    return {rect.minX + dx, rect.minY + dy, rect.maxX + dx, rect.maxY + dy};
}

YUpRect boundingRect(const QList<YUpPoint>& points) {
    if (points.isEmpty())
        return {};
    // Starts from the first point, because starting from the zero rectangle would always include
    // the origin.
    YUpRect bounds{points.first().x, points.first().y, points.first().x, points.first().y};
    for (const YUpPoint& point : points) {
        bounds.minX = std::min(bounds.minX, point.x);
        bounds.minY = std::min(bounds.minY, point.y);
        bounds.maxX = std::max(bounds.maxX, point.x);
        bounds.maxY = std::max(bounds.maxY, point.y);
    }
    return bounds;
}

double distance(YUpPoint a, YUpPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double distanceToSegment(YUpPoint from, YUpPoint to, YUpPoint point) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double lengthSquared = dx * dx + dy * dy;
    // Also avoids a division by zero below.
    if (lengthSquared <= 0)
        return distance(point, from);
    // The clamp holds the projection within the segment. From (0, 0) to (10, 0), the point (13, 4)
    // gives 130 / 100 = 1.3, clamped to 1, so the distance is measured to (10, 0) and is 5.
    const double along =
        std::clamp(((point.x - from.x) * dx + (point.y - from.y) * dy) / lengthSquared, 0.0, 1.0);
    return distance(point, {from.x + along * dx, from.y + along * dy});
}

double distanceToPolyline(const QList<YUpPoint>& points, YUpPoint point) {
    if (points.isEmpty())
        return std::numeric_limits<double>::max();
    if (points.size() == 1)
        return distance(point, points.first());
    double nearest = std::numeric_limits<double>::max();
    for (qsizetype i = 0; i + 1 < points.size(); ++i)
        nearest = std::min(nearest, distanceToSegment(points[i], points[i + 1], point));
    return nearest;
}

QRectF toYDown(const YUpRect& rect, double height) {
    // The upper edge maxY becomes Qt's top: in a height of 100, y from 10 to 30 gives top 70 and
    // height 20.
    return {rect.minX, height - rect.maxY, rect.width(), rect.height()};
}

YUpRect toYUp(const QRectF& rect, double height) {
    // A QRectF may have a negative size; normalising first keeps minX <= maxX and minY <= maxY in
    // the result.
    const QRectF normal = rect.normalized();
    return {normal.left(), height - normal.bottom(), normal.right(), height - normal.top()};
}

QPointF toYDown(YUpPoint point, double height) {
    return {point.x, height - point.y};
}

YUpPoint toYUp(QPointF point, double height) {
    return {point.x(), height - point.y()};
}

QPointF toYDownIn(YUpPoint point, const YUpRect& frame, double scale) {
    // With frame.minX 5, frame.maxY 50 and scale 2, the point (8, 40) lands at (6, 20).
    return {(point.x - frame.minX) * scale, (frame.maxY - point.y) * scale};
}
