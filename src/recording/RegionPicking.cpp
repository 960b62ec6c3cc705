/*
 * Turns a drag's two points into a rectangle, tests its size, and words and places its size label,
 * keeping nothing between calls.
 */
#include "recording/RegionPicking.h"

#include <cmath>

namespace RegionPicking {

QRectF spannedRect(QPointF start, QPointF current) {
    // Dragging from (50, 80) to (20, 100) gives 30 × 20 at (20, 80).
    return QRectF(std::min(start.x(), current.x()), std::min(start.y(), current.y()),
                  std::abs(start.x() - current.x()), std::abs(start.y() - current.y()));
}

bool isAccepted(const QRectF& selection) {
    return selection.width() >= minimumSide && selection.height() >= minimumSide;
}

QString sizeText(const QRectF& selection) {
    return QStringLiteral("%1 × %2")
        .arg(qint64(std::trunc(selection.width())))
        .arg(qint64(std::trunc(selection.height())));
}

QPointF sizeLabelOrigin(const QRectF& selection, QSizeF textSize, double viewHeight) {
    const double x = selection.center().x() - textSize.width() / 2;
    const double below = selection.bottom() + 8;
    // In a view 600 high, a label 20 high stays below up to a selection bottom of 564.
    if (below + textSize.height() > viewHeight - 8)
        return {x, selection.top() - 8 - textSize.height()};
    return {x, below};
}

} // namespace RegionPicking
