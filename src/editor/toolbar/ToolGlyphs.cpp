// The glyphs of the canvas tools, in the y-up 22-point design box.
#include "editor/toolbar/IconDrawing.h"

namespace IconDrawing {

namespace {

// The main stroke width in design units; finer details below use 1.4 to 1.5. Inside drawToolGlyph
// the bare name still means this width, while T::line is the tool.
constexpr qreal line = 1.65;

// Spans 3.25 to 18.75 on both axes, so it is centred on 11, the middle of the box.
QPainterPath frame() {
    return roundedRect({3.25, 3.25, 15.5, 15.5}, 2.3);
}

// Radius 8.2 around (11, 11), slightly wider than the frame.
QPainterPath face() {
    return circle({2.8, 2.8, 16.4, 16.4});
}

void drawSelect(const IconPen& pen) {
    pen.stroke(polyline({{5.5, 18.5},
                         {5.5, 5.2},
                         {9.1, 8.6},
                         {11.8, 3.4},
                         {13.9, 4.4},
                         {11.2, 9.6},
                         {16.8, 10.1}},
                        true),
               line);
}

// The head's corner lies at the upper right because y grows upwards; its two arms run 6.9 units
// left and down from there.
void drawArrow(const IconPen& pen) {
    pen.stroke(segment({4.2, 4.2}, {17.7, 17.7}), line);
    pen.stroke(polyline({{10.9, 17.8}, {17.8, 17.8}, {17.8, 10.9}}), line);
}

void drawFreehand(const IconPen& pen) {
    pen.stroke(polyline({{3.5, 3.5}, {5, 8.2}, {15, 18.2}, {18.2, 15}, {8.2, 5}}, true), line);
    // Both ends lie on the long sides of the outline, which run along y = x + 3.2 and y = x - 3.2,
    // so moving the body means moving this band too.
    pen.stroke(segment({12.8, 16}, {16, 12.8}), 1.45);
}

void drawText(const IconPen& pen) {
    pen.stroke(frame(), line);
    pen.stroke(segment({7.3, 14.3}, {14.7, 14.3}), line);
    pen.stroke(segment({11, 14.3}, {11, 7.2}), line);
}

void drawHighlight(const IconPen& pen) {
    pen.stroke(
        polyline({{5.2, 8.8}, {14.5, 18.1}, {18.1, 14.5}, {8.8, 5.2}, {5.4, 3.4}, {3.4, 5.4}},
                 true),
        line);
    // Joins two corners of the outline to set the tip apart from the body.
    pen.stroke(segment({5.2, 8.8}, {8.8, 5.2}), 1.4);
    pen.stroke(segment({11.2, 3.5}, {18.5, 3.5}), line);
}

void drawSpotlight(const IconPen& pen) {
    // Both circles share the centre (11, 11); radii of 8.2 and 4 keep the dashed ring clear of the
    // solid one.
    pen.strokeDashed(face(), line, 3.2, 2.6);
    pen.stroke(circle({7, 7, 8, 8}), line);
}

void drawMosaic(const IconPen& pen) {
    pen.stroke(frame(), line);
    // Eight cells of a 4 × 4 checkerboard from 6 to 16: rows start alternately at x = 6 and x =
    // 8.5, so the cells meet at corners without overlapping. They are gathered in one path and
    // filled together.
    QPainterPath cells;
    for (const QPointF corner :
         {QPointF(6, 6), QPointF(11, 6), QPointF(8.5, 8.5), QPointF(13.5, 8.5), QPointF(6, 11),
          QPointF(11, 11), QPointF(8.5, 13.5), QPointF(13.5, 13.5)})
        cells.addRect(upRect(corner.x(), corner.y(), 2.5, 2.5));
    pen.fill(cells);
}

void drawStep(const IconPen& pen) {
    pen.stroke(face(), line);
    pen.stroke(polyline({{9.1, 13.4}, {11.2, 15}, {11.2, 7}}), 1.5);
    pen.stroke(segment({9, 7}, {13.4, 7}), 1.5);
}

// The drop is one continuous outline: left side down, round the bottom, right side up. The arc's
// ends at 11 ± 5.8 give x = 5.2 and 16.8, where the two curves meet it, so radius and curve ends
// must change together.
void drawWatermark(const IconPen& pen) {
    QPainterPath drop;
    drop.moveTo(up(11, 18.6));
    drop.cubicTo(up(8.8, 15.4), up(5.2, 12.1), up(5.2, 9.1));
    appendArc(drop, {11, 9.1}, 5.8, 180, 360, false);
    drop.cubicTo(up(16.8, 12.1), up(13.2, 15.4), up(11, 18.6));
    drop.closeSubpath();
    pen.stroke(drop, line);

    QPainterPath gleam;
    // Shares the bowl's centre with a smaller radius, so the gleam follows the lower left edge
    // from inside.
    appendArc(gleam, {11, 9.1}, 3.1, 205, 260, false);
    pen.stroke(gleam, 1.4);
}

// The two corners cross at (6.3, 15.7) and (15.7, 6.3), enclosing a square centred in the box.
void drawCrop(const IconPen& pen) {
    pen.stroke(polyline({{6.3, 18.7}, {6.3, 6.3}, {18.7, 6.3}}), line);
    pen.stroke(polyline({{3.3, 15.7}, {15.7, 15.7}, {15.7, 3.3}}), line);
}

void drawEmoji(const IconPen& pen) {
    pen.stroke(face(), line);
    pen.fill(circle({7.3, 12.1, 1.8, 1.8}));
    pen.fill(circle({12.9, 12.1, 1.8, 1.8}));
    // A smile: the arc runs clockwise from the right through the bottom.
    QPainterPath mouth = segment({7.6, 9.7}, {14.4, 9.7});
    // Starts at x = 11 + 3.4 = 14.4, exactly where the straight upper lip ends, and finishes at
    // 7.6, where it began.
    appendArc(mouth, {11, 9.7}, 3.4, 0, 180, true);
    mouth.closeSubpath();
    pen.stroke(mouth, 1.4);
}

} // namespace

void drawToolGlyph(const IconPen& pen, EditorCanvasTool tool) {
    using T = EditorCanvasTool;
    // There is no default case: a value outside the enum draws nothing.
    switch (tool) {
    case T::select:
        drawSelect(pen);
        return;
    case T::rectangle:
        pen.stroke(frame(), line);
        return;
    case T::ellipse:
        pen.stroke(face(), line);
        return;
    case T::line:
        pen.stroke(segment({3.8, 3.8}, {18.2, 18.2}), line);
        return;
    case T::arrow:
        drawArrow(pen);
        return;
    case T::freehand:
        drawFreehand(pen);
        return;
    case T::text:
        drawText(pen);
        return;
    case T::highlight:
        drawHighlight(pen);
        return;
    case T::spotlight:
        drawSpotlight(pen);
        return;
    case T::mosaic:
        drawMosaic(pen);
        return;
    case T::step:
        drawStep(pen);
        return;
    case T::watermark:
        drawWatermark(pen);
        return;
    case T::crop:
        drawCrop(pen);
        return;
    case T::emoji:
        drawEmoji(pen);
        return;
    }
}

} // namespace IconDrawing
