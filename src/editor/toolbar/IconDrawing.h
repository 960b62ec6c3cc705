// The drawing kit of the toolbar glyphs. Glyphs are laid out in a 22-point box with the
// origin at the bottom left and y upwards, the way their numbers were designed; the helpers
// here take those numbers and build paths in Qt's y-down space of the same box, so arcs keep
// the sense they were designed with (counter-clockwise as seen on screen).
#pragma once

#include "editor/toolbar/ToolbarIcon.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <initializer_list>

class QPainter;

namespace IconDrawing {

inline constexpr qreal boxSize = 22;

// A point or a rectangle of the y-up design box, in the y-down painting box.
[[nodiscard]] constexpr QPointF up(qreal x, qreal y) {
    return {x, boxSize - y};
}
[[nodiscard]] constexpr QRectF upRect(qreal x, qreal y, qreal width, qreal height) {
    return {x, boxSize - y - height, width, height};
}

// An open (or closed) run of straight segments through y-up points.
[[nodiscard]] QPainterPath polyline(std::initializer_list<QPointF> upPoints, bool closed = false);
[[nodiscard]] QPainterPath segment(QPointF fromUp, QPointF toUp);
[[nodiscard]] QPainterPath roundedRect(QRectF upBox, qreal radius);
[[nodiscard]] QPainterPath circle(QRectF upBox);

// Appends an arc about a y-up centre, angles in degrees counter-clockwise from +x. The path
// moves to the arc's start when it is still empty and otherwise draws a line there.
void appendArc(QPainterPath& path, QPointF centerUp, qreal radius, qreal startDegrees,
               qreal endDegrees, bool clockwise);

// From the current point towards a y-up corner, turning towards the next point with a round
// of the given radius; the caller then continues to the next point.
void appendRoundedCorner(QPainterPath& path, QPointF cornerUp, QPointF nextUp, qreal radius);

// The four strokes of the simplified 文 inside a y-up box.
[[nodiscard]] QPainterPath wenGlyph(QRectF upBox);

// Strokes with round caps and joins, fills and clears, all in one colour.
class IconPen {
public:
    IconPen(QPainter& painter, QColor color)
        : painter_(painter)
        , color_(color) {}

    void stroke(const QPainterPath& path, qreal width) const;
    // Dash lengths in points, starting at phase zero.
    void strokeDashed(const QPainterPath& path, qreal width, qreal on, qreal off) const;
    void fill(const QPainterPath& path) const;
    // Makes the area transparent again, whatever was drawn there before.
    void clear(const QPainterPath& path) const;

private:
    QPainter& painter_;
    QColor color_;
};

void drawToolGlyph(const IconPen& pen, EditorCanvasTool tool);
void drawActionGlyph(const IconPen& pen, ActionIcon icon);

} // namespace IconDrawing
