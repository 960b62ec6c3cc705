/*
 * Draws the points of a lasso or brush mosaic into an antialiased alpha mask and keeps recent
 * masks in a list ordered by use. A lookup compares every input that shapes the mask, so a changed
 * stroke, box or scale misses and gets an entry of its own. Hits move to the back and new masks
 * are appended there, while eviction takes from the front.
 */
#include "annotation/RegionMaskCache.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>

namespace {

QImage makeMask(const QList<YUpPoint>& points, Annotation::RegionShape shape, double brushWidth,
                const YUpRect& box, double scale) {
    QImage mask(static_cast<int>(std::ceil(box.width() * scale)),
                static_cast<int>(std::ceil(box.height() * scale)), QImage::Format_Alpha8);
    // A new QImage holds uninitialised memory, so it is cleared before the antialiased fill blends
    // into it.
    mask.fill(0);
    const auto onMask = [&](YUpPoint point) { return toYDownIn(point, box, scale); };
    QPainterPath path(onMask(points.front()));
    for (qsizetype i = 1; i < points.size(); ++i) {
        path.lineTo(onMask(points[i]));
    }
    if (shape == Annotation::RegionShape::lasso) {
        path.closeSubpath();
    } else {
        QPainterPathStroker stroker;
        stroker.setWidth(brushWidth * scale);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        path = stroker.createStroke(path);
    }
    // Non-zero winding: a lasso that crosses itself covers every loop, and a band that runs
    // over itself covers every overlap.
    path.setFillRule(Qt::WindingFill);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::white);
    return mask;
}

} // namespace

qint64 RegionMaskCache::bytesOf(const Entry& entry) {
    return entry.mask.sizeInBytes() + entry.points.size() * qint64(sizeof(YUpPoint));
}

QImage RegionMaskCache::maskFor(const Annotation& mosaic, double brushWidth, const YUpRect& box,
                                double scale) {
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (entry.id == mosaic.id() && entry.shape == mosaic.regionShape() &&
            entry.brushWidth == brushWidth && entry.box == box && entry.scale == scale &&
            entry.points == mosaic.points()) {
            // The move shifts the entries, so the mask is then read from the last place, not
            // through `entry`.
            entries_.move(i, entries_.size() - 1);
            return entries_.constLast().mask;
        }
    }
    // Written as !(scale > 0) so that NaN is turned away too. The check for points also guards
    // makeMask, which reads the first one.
    if (mosaic.points().isEmpty() || box.isEmpty() || !(scale > 0)) {
        return {};
    }
    entries_.append({mosaic.id(), mosaic.points(), mosaic.regionShape(), brushWidth, box, scale,
                     makeMask(mosaic.points(), mosaic.regionShape(), brushWidth, box, scale)});
    // Added and subtracted through the same function on entries that never change, so the total
    // stays exact.
    bytes_ += bytesOf(entries_.constLast());
    while (entries_.size() > 1 && bytes_ > byteLimit) {
        bytes_ -= bytesOf(entries_.constFirst());
        entries_.removeFirst();
    }
    return entries_.constLast().mask;
}
