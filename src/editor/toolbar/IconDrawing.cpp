/*
 * Turns y-up design numbers into Qt painter paths and paints them in a single colour. The builders
 * flip their own points through up() or upRect(), so callers pass design numbers, but a caller
 * that uses moveTo or lineTo on a path directly must flip them itself. The two append functions
 * continue an existing path and depend on its current position. IconPen takes the finished,
 * already flipped paths.
 */
#include "editor/toolbar/IconDrawing.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace IconDrawing {

namespace {

// A zero vector stays zero instead of dividing by zero, so a corner equal to the current point
// yields no NaN coordinates.
QPointF unit(QPointF vector) {
    const qreal length = std::hypot(vector.x(), vector.y());
    return length > 0 ? vector / length : QPointF();
}

// Degrees swept from start to end in the given sense, in (0, 360]; negative is clockwise,
// as Qt's arcTo reads it.
qreal sweep(qreal startDegrees, qreal endDegrees, bool clockwise) {
    // fmod keeps the sign of its first operand: clockwise from 50 to 160 gives -110, which becomes
    // 250 below and is returned as -250.
    qreal degrees =
        std::fmod(clockwise ? startDegrees - endDegrees : endDegrees - startDegrees, 360.0);
    // Zero is included, so equal start and end angles give a full circle rather than nothing.
    if (degrees <= 0)
        degrees += 360.0;
    return clockwise ? -degrees : degrees;
}

} // namespace

QPainterPath polyline(std::initializer_list<QPointF> upPoints, bool closed) {
    QPainterPath path;
    // The first point moves and the rest draw lines; an empty list returns an empty path.
    bool first = true;
    for (const QPointF point : upPoints) {
        const QPointF painted = up(point.x(), point.y());
        if (first)
            path.moveTo(painted);
        else
            path.lineTo(painted);
        first = false;
    }
    if (closed)
        path.closeSubpath();
    return path;
}

QPainterPath segment(QPointF fromUp, QPointF toUp) {
    return polyline({fromUp, toUp});
}

QPainterPath roundedRect(QRectF upBox, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(upRect(upBox.x(), upBox.y(), upBox.width(), upBox.height()), radius,
                        radius);
    return path;
}

QPainterPath circle(QRectF upBox) {
    QPainterPath path;
    path.addEllipse(upRect(upBox.x(), upBox.y(), upBox.width(), upBox.height()));
    return path;
}

void appendArc(QPainterPath& path, QPointF centerUp, qreal radius, qreal startDegrees,
               qreal endDegrees, bool clockwise) {
    // Flipping the centre is enough: Qt's angles grow counter-clockwise on screen, which is
    // the design's counter-clockwise once the box is shown upright.
    const QPointF center = up(centerUp.x(), centerUp.y());
    const QRectF bounds(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius);
    // On a path that already has elements, arcTo itself draws the line to the arc's start.
    if (path.elementCount() == 0)
        path.arcMoveTo(bounds, startDegrees);
    path.arcTo(bounds, startDegrees, sweep(startDegrees, endDegrees, clockwise));
}

void appendRoundedCorner(QPainterPath& path, QPointF cornerUp, QPointF nextUp, qreal radius) {
    // A cubic with the usual circle constant stands for the quarter circle of the round.
    constexpr qreal kappa = 0.5523;
    const QPointF corner = up(cornerUp.x(), cornerUp.y());
    const QPointF next = up(nextUp.x(), nextUp.y());
    // The incoming direction comes from the current position, so the path needs a point before
    // this call. The radius is not shortened here and must fit within both legs.
    const QPointF in = unit(corner - path.currentPosition());
    const QPointF out = unit(next - corner);
    const QPointF roundStart = corner - in * radius;
    const QPointF roundEnd = corner + out * radius;
    path.lineTo(roundStart);
    // Ends at the far end of the round, not at the next point. With a radius of 2 the control
    // points lie 1.1046 from the round's ends, towards the corner.
    path.cubicTo(roundStart + in * radius * kappa, roundEnd - out * radius * kappa, roundEnd);
}

QPainterPath wenGlyph(QRectF upBox) {
    const qreal minX = upBox.x();
    const qreal minY = upBox.y();
    const qreal w = upBox.width();
    const qreal h = upBox.height();
    const qreal maxX = minX + w;
    const qreal maxY = minY + h;
    const qreal midX = minX + w / 2;

    QPainterPath path;
    path.addPath(segment({midX, maxY}, {midX, maxY - 0.19 * h}));
    path.addPath(segment({minX, maxY - 0.24 * h}, {maxX, maxY - 0.24 * h}));
    // The first sweep starts on the bar and ends at the lower left; the second starts 0.06 of the
    // height below the bar and crosses it to the lower right.
    path.moveTo(up(minX + 0.74 * w, maxY - 0.24 * h));
    path.cubicTo(up(minX + 0.68 * w, minY + 0.42 * h), up(minX + 0.40 * w, minY + 0.16 * h),
                 up(minX + 0.06 * w, minY));
    path.moveTo(up(minX + 0.26 * w, maxY - 0.30 * h));
    path.cubicTo(up(minX + 0.34 * w, minY + 0.38 * h), up(minX + 0.62 * w, minY + 0.14 * h),
                 up(minX + 0.94 * w, minY));
    return path;
}

void IconPen::stroke(const QPainterPath& path, qreal width) const {
    painter_.strokePath(path, QPen(color_, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void IconPen::strokeDashed(const QPainterPath& path, qreal width, qreal on, qreal off) const {
    QPen pen(color_, width, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
    // Qt measures dashes in pen widths.
    pen.setDashPattern({on / width, off / width});
    pen.setDashOffset(0);
    painter_.strokePath(path, pen);
}

void IconPen::fill(const QPainterPath& path) const {
    painter_.fillPath(path, color_);
}

void IconPen::clear(const QPainterPath& path) const {
    // Without the save and restore, the clear mode would stay on the painter and later strokes
    // would erase too. The fill colour has no effect in this mode, and the target needs an alpha
    // channel to become transparent.
    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_Clear);
    painter_.fillPath(path, Qt::black);
    painter_.restore();
}

} // namespace IconDrawing
