#include "annotation/RegionMaskCache.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace {

QImage makeMask(const QList<YUpPoint>& points, Annotation::RegionShape shape, double brushWidth,
                const YUpRect& box) {
    QImage mask(static_cast<int>(box.width()), static_cast<int>(box.height()),
                QImage::Format_Alpha8);
    mask.fill(0);
    // Display (x, y) lies at mask (x - minX, maxY - y).
    const auto onMask = [&](YUpPoint point) {
        return QPointF(point.x - box.minX, box.maxY - point.y);
    };
    QPainterPath path(onMask(points.front()));
    for (qsizetype i = 1; i < points.size(); ++i) {
        path.lineTo(onMask(points[i]));
    }
    if (shape == Annotation::RegionShape::lasso) {
        path.closeSubpath();
    } else {
        QPainterPathStroker stroker;
        stroker.setWidth(brushWidth);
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

QImage RegionMaskCache::maskFor(const Annotation& mosaic, double brushWidth, const YUpRect& box) {
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        if (entry.id == mosaic.id() && entry.shape == mosaic.regionShape() &&
            entry.brushWidth == brushWidth && entry.box == box && entry.points == mosaic.points()) {
            m_entries.move(i, m_entries.size() - 1);
            return m_entries.constLast().mask;
        }
    }
    if (mosaic.points().isEmpty() || box.isEmpty()) {
        return {};
    }
    m_entries.append({mosaic.id(), mosaic.points(), mosaic.regionShape(), brushWidth, box,
                      makeMask(mosaic.points(), mosaic.regionShape(), brushWidth, box)});
    while (m_entries.size() > limit) {
        m_entries.removeFirst();
    }
    return m_entries.constLast().mask;
}
