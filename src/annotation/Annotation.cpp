/*
 * Geometry from the constructor, the setters and transforms goes through the same finiteness
 * checks, and a refused value leaves the field as it was.
 */
#include "annotation/Annotation.h"

#include "annotation/LengthLimit.h"

#include <algorithm>
#include <cmath>

namespace {
bool isFinite(YUpPoint point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool isFinite(const YUpRect& rect) {
    return std::isfinite(rect.minX) && std::isfinite(rect.minY) && std::isfinite(rect.maxX) &&
           std::isfinite(rect.maxY);
}

bool allFinite(const QList<YUpPoint>& points) {
    return std::all_of(points.cbegin(), points.cend(),
                       [](YUpPoint point) { return isFinite(point); });
}
} // namespace

Annotation::Annotation(Kind kind, YUpPoint start, YUpPoint end)
    : d(new Data) {
    d->kind = kind;
    // Each end is judged alone: a refused start keeps its default while a finite end is still
    // taken.
    assignFinite(d->start, start);
    assignFinite(d->end, end);
}

void Annotation::assignFinite(double& field, double value) {
    if (std::isfinite(value))
        field = value;
}

void Annotation::assignFinite(YUpPoint& field, YUpPoint value) {
    // Taken whole or not at all: (5, NaN) changes neither coordinate.
    if (isFinite(value))
        field = value;
}

void Annotation::assignLength(double& field, double value) {
    // Tested before clamping, which would turn infinity into the maximum and let NaN through.
    if (std::isfinite(value))
        field = std::clamp(value, -maximumDisplayLength, maximumDisplayLength);
}

void Annotation::setPoints(const QList<YUpPoint>& points) {
    // An empty list passes and clears the points.
    if (allFinite(points))
        d->points = points;
}

void Annotation::setTextBackgroundRect(std::optional<YUpRect> rect) {
    if (!rect || isFinite(*rect))
        d->textBackgroundRect = rect;
}

void Annotation::transformGeometry(const YUpTransform& transform) {
    assignFinite(d->start, transform.map(d->start));
    assignFinite(d->end, transform.map(d->end));
    QList<YUpPoint> moved;
    moved.reserve(d->points.size());
    // Read as const, so the loop does not detach a list shared with a copy.
    for (YUpPoint point : std::as_const(d->points))
        moved.append(transform.map(point));
    // One point overflowing keeps all the old points, even if start and end have moved.
    setPoints(moved);
    if (d->textBackgroundRect)
        setTextBackgroundRect(transform.mapRect(*d->textBackgroundRect));
}
