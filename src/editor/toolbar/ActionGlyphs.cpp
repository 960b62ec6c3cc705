// The glyphs of the toolbar actions and zoom commands, in the y-up 22-point design box.
#include "editor/toolbar/IconDrawing.h"

namespace IconDrawing {

namespace {

// Width in design points for the main outlines. Inner marks such as the bar in the lens pass
// thinner values, while cancel and check, which are bare strokes, pass thicker ones.
constexpr qreal line = 1.65;

void drawOcr(const IconPen& pen) {
    // Four viewfinder corners, each a short stroke, a round and a short stroke.
    struct Corner {
        // All three stay in y-up design numbers. The loop flips the ends with up(), while
        // appendRoundedCorner flips the corner itself, so flipping it here too would turn it back.
        QPointF from, corner, to;
    };
    QPainterPath corners;
    for (const Corner& c : {Corner{{3.25, 14.75}, {3.25, 18.75}, {7.25, 18.75}},
                            Corner{{14.75, 18.75}, {18.75, 18.75}, {18.75, 14.75}},
                            Corner{{18.75, 7.25}, {18.75, 3.25}, {14.75, 3.25}},
                            Corner{{7.25, 3.25}, {3.25, 3.25}, {3.25, 7.25}}}) {
        // Starts a separate subpath, so the four corners are not joined, and gives
        // appendRoundedCorner the current position it reads its incoming direction from.
        corners.moveTo(up(c.from.x(), c.from.y()));
        // For the first corner the round leaves the vertical at y 17.05 (18.75 - 1.7) and meets
        // the horizontal at x 4.95, with 2.3 points of straight stroke on either side.
        appendRoundedCorner(corners, c.corner, c.to, 1.7);
        corners.lineTo(up(c.to.x(), c.to.y()));
    }
    pen.stroke(corners, line);
    pen.stroke(wenGlyph({6.8, 6.7, 8.4, 8.7}), 1.45);
}

void drawTranslate(const IconPen& pen) {
    // The back card has to be drawn before the clear below, which cuts away its lower left part.
    pen.stroke(roundedRect({9, 9, 10, 10}, 1.8), 1.5);
    pen.stroke(polyline({{12, 11.4}, {14.2, 16.6}, {16.4, 11.4}}), 1.35);
    // The crossbar's ends lie on the two legs: at y 13.1 these stand at about x 12.7 and 15.7.
    pen.stroke(segment({12.8, 13.1}, {15.6, 13.1}), 1.35);
    // The front card hides the back card where they overlap.
    pen.clear(roundedRect({2.2, 2.2, 11.4, 11.4}, 2.1));
    // Drawn after the clear, which would otherwise wipe it. Its stroke reaches 0.75 past the edge,
    // to 13.55, just inside the cleared area's 13.6, so a sliver of gap parts the cards.
    pen.stroke(roundedRect({2.8, 2.8, 10, 10}, 1.8), 1.5);
    pen.stroke(wenGlyph({5, 4.9, 5.6, 5.8}), 1.3);
}

void drawLens(const IconPen& pen) {
    pen.stroke(circle({3.6, 6.2, 11.8, 11.8}), line);
    pen.stroke(segment({13.8, 7.9}, {18.4, 3.3}), line);
    pen.stroke(segment({6.9, 12.1}, {12.1, 12.1}), 1.55);
}

// Arrows point out along one diagonal, leaving a gap around the centre at 11; the other two
// corners get the bracket alone.
void drawFit(const IconPen& pen) {
    pen.stroke(segment({12.9, 12.9}, {18.2, 18.2}), line);
    pen.stroke(polyline({{14.2, 18.2}, {18.2, 18.2}, {18.2, 14.2}}), line);
    pen.stroke(segment({9.1, 9.1}, {3.8, 3.8}), line);
    pen.stroke(polyline({{3.8, 7.8}, {3.8, 3.8}, {7.8, 3.8}}), line);
    pen.stroke(polyline({{3.8, 14.2}, {3.8, 18.2}, {7.8, 18.2}}), line);
    pen.stroke(polyline({{14.2, 3.8}, {18.2, 3.8}, {18.2, 7.8}}), line);
}

void drawRotate(const IconPen& pen, bool clockwise) {
    // The arc runs 250° through the bottom; its head sits at the upper end it starts from.
    QPainterPath arc;
    // Clockwise from 50 to 160 degrees and counter-clockwise from 130 to 20 both sweep 250. Each
    // pair mirrors the other about x 11, since mirroring turns an angle a into 180 - a.
    if (clockwise)
        appendArc(arc, {11, 10.1}, 5.8, 50, 160, true);
    else
        appendArc(arc, {11, 10.1}, 5.8, 130, 20, false);
    pen.stroke(arc, line);
    // The middle point is the arc's start: 11 + 5.8 cos 50° is 14.73 and 10.1 + 5.8 sin 50° is
    // 14.54. A change to the arc's centre, radius or start angle has to move the head as well.
    if (clockwise)
        pen.stroke(polyline({{14.23, 18.17}, {14.73, 14.54}, {11.05, 14.39}}), line);
    else
        pen.stroke(polyline({{7.77, 18.17}, {7.27, 14.54}, {10.95, 14.39}}), line);
}

void drawSave(const IconPen& pen) {
    QPainterPath tray;
    tray.moveTo(up(4, 9));
    // The first round ends at (6, 4.5), and the second call takes its incoming direction from
    // there, so the order of the two calls matters.
    appendRoundedCorner(tray, {4, 4.5}, {18, 4.5}, 2);
    appendRoundedCorner(tray, {18, 4.5}, {18, 9}, 2);
    tray.lineTo(up(18, 9));
    pen.stroke(tray, line);
    pen.stroke(segment({11, 17.8}, {11, 8.7}), line);
    pen.stroke(polyline({{7.5, 12.2}, {11, 8.7}, {14.5, 12.2}}), line);
}

void drawPin(const IconPen& pen) {
    // The bar closes the top of the body, whose outline is open at y 17.8, and overhangs it by 1.1
    // on both sides.
    QPainterPath pin = segment({7.3, 17.8}, {14.7, 17.8});
    pin.addPath(
        polyline({{8.4, 17.8}, {8.9, 12.8}, {6.2, 9.2}, {15.8, 9.2}, {13.1, 12.8}, {13.6, 17.8}}));
    pen.stroke(pin, line);
    pen.stroke(segment({11, 9.2}, {11, 3.3}), line);
}

void drawUndo(const IconPen& pen, bool redo) {
    // Redo is undo mirrored about the box's vertical centre line.
    const auto x = [redo](qreal designed) {
        // For redo the tip at x 5 moves to 17.
        return redo ? IconDrawing::boxSize - designed : designed;
    };
    QPainterPath hook = segment({x(8.2), 6}, {x(13.2), 6});
    // The arc goes from the bottom of its circle to the top. Both points lie on the mirror axis of
    // the circle, so 270 and 90 hold for redo too and only the sense flips.
    appendArc(hook, {x(13.2), 10}, 4, 270, 90, redo);
    hook.lineTo(up(x(5), 14));
    pen.stroke(hook, line);
    pen.stroke(polyline({{x(8.6), 17.3}, {x(5), 14}, {x(8.6), 10.7}}), line);
}

} // namespace

// Has no default case, so a value not listed draws nothing.
void drawActionGlyph(const IconPen& pen, ActionIcon icon) {
    using A = ActionIcon;
    switch (icon) {
    case A::ocr:
        drawOcr(pen);
        return;
    case A::translate:
        drawTranslate(pen);
        return;
    case A::zoomOut:
        drawLens(pen);
        return;
    case A::zoomIn:
        drawLens(pen);
        pen.stroke(segment({9.5, 9.5}, {9.5, 14.7}), 1.55);
        return;
    case A::fit:
        drawFit(pen);
        return;
    case A::rotateLeft:
        drawRotate(pen, false);
        return;
    case A::rotateRight:
        drawRotate(pen, true);
        return;
    case A::saveLocal:
        drawSave(pen);
        return;
    case A::pin:
        drawPin(pen);
        return;
    case A::undo:
        drawUndo(pen, false);
        return;
    case A::redo:
        drawUndo(pen, true);
        return;
    case A::cancel:
        pen.stroke(segment({5.6, 5.6}, {16.4, 16.4}), 1.85);
        pen.stroke(segment({5.6, 16.4}, {16.4, 5.6}), 1.85);
        return;
    case A::check:
        pen.stroke(polyline({{4.6, 10.9}, {9, 6.2}, {17.4, 15.8}}), 1.95);
        return;
    }
}

} // namespace IconDrawing
