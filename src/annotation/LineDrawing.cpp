/*
 * Strokes lines, arrows and freehand paths with one shared round pen, mapping display points and
 * widths through the target. An arrow is a line plus a filled triangle at its end.
 */
#include "annotation/LineDrawing.h"

#include "annotation/PaintingHelpers.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

QPen roundPen(const Annotation& annotation, const RenderTarget& target) {
    QPen pen(withAlpha(annotation.color(), annotation.opacity()),
             scaledWidth(annotation.lineWidth(), target.scale()));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

void paintLine(QPainter& painter, const Annotation& annotation, const RenderTarget& target) {
    painter.setPen(roundPen(annotation, target));
    painter.drawLine(target.map(annotation.start()), target.map(annotation.end()));
}

void paintArrow(QPainter& painter, const Annotation& annotation, const RenderTarget& target) {
    paintLine(painter, annotation, target);
    const QPointF tail = target.map(annotation.start());
    // When both ends coincide, atan2(0, 0) gives 0, so the head still has a direction, along the
    // positive x axis.
    const QPointF tip = target.map(annotation.end());
    // The head is symmetric about the shaft, so working on the painter's mirrored axes gives
    // the same triangle as in display space.
    const double theta = std::atan2(tip.y() - tail.y(), tip.x() - tail.x());
    // Four line widths, but at least 10 display pixels: width 2 gives 10 and width 5 gives 20,
    // which scale 2 turns into 40.
    const double length = std::max(4 * annotation.lineWidth(), 10.0) * target.scale();
    // About 25.7 degrees on either side of the shaft, so the head opens to about 51.
    constexpr double halfAngle = std::numbers::pi / 7;
    const QPointF side1 =
        tip - length * QPointF(std::cos(theta - halfAngle), std::sin(theta - halfAngle));
    const QPointF side2 =
        tip - length * QPointF(std::cos(theta + halfAngle), std::sin(theta + halfAngle));
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(side1);
    head.lineTo(side2);
    head.closeSubpath();
    painter.fillPath(head, withAlpha(annotation.color(), annotation.opacity()));
}

void paintFreehand(QPainter& painter, const Annotation& annotation, const RenderTarget& target) {
    const QList<YUpPoint>& points = annotation.points();
    // The path below starts at the first point, which an empty list does not have.
    if (points.isEmpty()) {
        return;
    }
    QPainterPath path(target.map(points.front()));
    for (qsizetype i = 1; i < points.size(); ++i) {
        path.lineTo(target.map(points[i]));
    }
    painter.strokePath(path, roundPen(annotation, target));
}
