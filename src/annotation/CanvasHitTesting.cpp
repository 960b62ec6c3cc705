/*
 * Answers what a press picks and works out the new shape of a mark or crop during a drag, without
 * keeping any state between calls. A press is tested against the marks in display pixels, while
 * the handles are laid out and matched in view points, so their reach stays the same at every
 * zoom. The reshaping functions take the original by reference and return a changed copy. Marks
 * and crops share movedEdges for the box handles; what follows it differs, since crops are held
 * inside their bounds and marks are not.
 */
#include "annotation/CanvasHitTesting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace CanvasHit {

namespace {

bool contains(const YUpRect& rect, YUpPoint point) {
    return point.x >= rect.minX && point.x <= rect.maxX && point.y >= rect.minY &&
           point.y <= rect.maxY;
}

// A tiled watermark is never picked by a press. For a single one the press is turned back about
// the centre by the mark's angle, so it can be compared with an upright box. With an angle of 90,
// a press 10 above the centre lands 10 to its right.
bool hitsWatermark(const Annotation& mark, YUpPoint point, double tolerance) {
    if (mark.watermarkTiled())
        return false;
    const double theta = -mark.angle() * std::numbers::pi / 180;
    const YUpPoint c = mark.start();
    const double dx = point.x - c.x;
    const double dy = point.y - c.y;
    const YUpPoint turned{c.x + dx * std::cos(theta) - dy * std::sin(theta),
                          c.y + dx * std::sin(theta) + dy * std::cos(theta)};
    const QSizeF size = mark.watermarkSize();
    const YUpRect box = YUpRect::fromOriginAndSize(c.x - size.width() / 2, c.y - size.height() / 2,
                                                   size.width(), size.height());
    return contains(grownBy(box, tolerance), turned);
}

} // namespace

double hitTolerance(double viewScale) {
    // Keeps zero and negative scales out of the division. The values meet at the limit, as 10 /
    // 0.01 is 1000 too. A scale of 0.5 gives 20 pixels, and a scale of 2 would give 5 and is
    // raised to 6.
    if (viewScale <= 0.01)
        return 1000;
    return std::max(10 / viewScale, 6.0);
}

bool hits(const Annotation& mark, YUpPoint point, double tolerance, double displayWidth) {
    using Kind = Annotation::Kind;
    const YUpRect span = YUpRect::spanning(mark.start(), mark.end());
    switch (mark.kind()) {
    case Kind::rectangle:
    case Kind::ellipse:
    case Kind::highlight:
    case Kind::spotlight:
        return contains(grownBy(span, tolerance), point);
    case Kind::line:
    case Kind::arrow:
        // The whole line width is added to the tolerance, not half of it, so a thick line is
        // picked a little beyond its painted edge.
        return distanceToSegment(mark.start(), mark.end(), point) < mark.lineWidth() + tolerance;
    case Kind::freehand:
        return distanceToPolyline(mark.points(), point) < mark.lineWidth() + tolerance;
    case Kind::text:
        return contains(grownBy(mark.textBounds(), tolerance), point);
    case Kind::emoji: {
        // The box is centred on the start point and follows the font size: at size 50 it is 60
        // wide and reaches 30 to each side.
        const double side = 1.2 * mark.fontSize();
        const YUpRect box = YUpRect::fromOriginAndSize(mark.start().x - side / 2,
                                                       mark.start().y - side / 2, side, side);
        return contains(grownBy(box, tolerance), point);
    }
    case Kind::mosaic:
        // A mosaic without points is a plain box between its ends; one with points is picked by
        // the box around them, so a press in a hollow of the outline counts too.
        return contains(grownBy(mark.points().isEmpty() ? span : mark.pointsBounds(), tolerance),
                        point);
    // A step is picked by its round badge or by its label plate; the plate is only asked for when
    // there is a label.
    case Kind::step:
        if (distance(point, mark.start()) < mark.badgeSize() / 2 + tolerance)
            return true;
        return !mark.stepLabel().isEmpty() &&
               contains(grownBy(mark.stepLabelRect(displayWidth), tolerance), point);
    case Kind::watermark:
        return hitsWatermark(mark, point, tolerance);
    }
    return false;
}

std::optional<qsizetype> hitTestAnnotation(const QList<Annotation>& marks, YUpPoint point,
                                           double tolerance, double displayWidth) {
    // The index is signed, so an empty list starts at -1 and the loop never runs.
    for (qsizetype index = marks.size() - 1; index >= 0; --index) {
        if (hits(marks[index], point, tolerance, displayWidth))
            return index;
    }
    return std::nullopt;
}

// In y-up points the top edge is maxY; swapping it with minY would make the top handles drag the
// bottom edge.
std::map<CanvasHandle, YUpPoint> boxHandles(const YUpRect& r) {
    using H = CanvasHandle;
    return {{H::topLeft, {r.minX, r.maxY}},     {H::top, {r.midX(), r.maxY}},
            {H::topRight, {r.maxX, r.maxY}},    {H::right, {r.maxX, r.midY()}},
            {H::bottomRight, {r.maxX, r.minY}}, {H::bottom, {r.midX(), r.minY}},
            {H::bottomLeft, {r.minX, r.minY}},  {H::left, {r.minX, r.midY()}}};
}

std::map<CanvasHandle, YUpPoint> handlePoints(const Annotation& mark,
                                              const std::function<YUpPoint(YUpPoint)>& toView) {
    using Kind = Annotation::Kind;
    if (mark.kind() == Kind::line || mark.kind() == Kind::arrow)
        return {{CanvasHandle::start, toView(mark.start())},
                {CanvasHandle::end, toView(mark.end())}};
    const YUpRect bounds = mark.bounds();
    // The box is mapped to the view first and the handles are placed on the result, so the grip's
    // distance of 24 is in view points and does not grow with the zoom.
    const YUpRect view =
        YUpRect::spanning(toView(bounds.origin()), toView({bounds.maxX, bounds.maxY}));
    std::map<CanvasHandle, YUpPoint> handles = boxHandles(view);
    // The turning grip stays straight above the box whatever the turn, where it is easy to find.
    if (mark.kind() == Kind::watermark)
        handles[CanvasHandle::rotate] = {view.midX(), view.maxY + 24};
    return handles;
}

// handlePoints does not ask this itself and returns a box even for the kinds refused here, so the
// two have to be used together.
bool hasHandles(const Annotation& mark) {
    using Kind = Annotation::Kind;
    switch (mark.kind()) {
    case Kind::rectangle:
    case Kind::ellipse:
    case Kind::line:
    case Kind::arrow:
    case Kind::highlight:
    case Kind::spotlight:
    case Kind::mosaic:
        return true;
    case Kind::watermark:
        return !mark.watermarkTiled();
    default:
        return false;
    }
}

std::optional<CanvasHandle> handleAt(const std::map<CanvasHandle, YUpPoint>& handles,
                                     YUpPoint viewPoint) {
    // The map runs in the order of the enum, and the first handle within reach wins, not the
    // nearest. On a box 12 points wide, a press 5 from the top left corner along the top edge
    // takes topLeft although top is only 1 away. Reordering CanvasHandle changes such choices.
    for (const auto& [handle, position] : handles) {
        if (distance(position, viewPoint) <= handleReach)
            return handle;
    }
    return std::nullopt;
}

// The shift is applied to the original's own positions, so a caller that repeats this during a
// drag must pass either the whole shift with the first mark or each small step with the latest
// one.
Annotation moved(const Annotation& original, YUpPoint delta) {
    Annotation mark = original;
    const auto shift = [&](YUpPoint p) { return YUpPoint{p.x + delta.x, p.y + delta.y}; };
    mark.setStart(shift(original.start()));
    mark.setEnd(shift(original.end()));
    QList<YUpPoint> points = original.points();
    for (YUpPoint& point : points)
        point = shift(point);
    mark.setPoints(points);
    // A translated line's plate covers the words it replaces: it travels with the text.
    if (const std::optional<YUpRect> plate = original.textBackgroundRect())
        mark.setTextBackgroundRect(translated(*plate, delta.x, delta.y));
    return mark;
}

// A corner handle passes one horizontal and one vertical test and moves two edges, a side handle
// moves one. The start, end and rotate handles match nothing and leave the rectangle as it was.
YUpRect movedEdges(const YUpRect& edges, CanvasHandle handle, YUpPoint point) {
    using H = CanvasHandle;
    YUpRect r = edges;
    if (handle == H::topLeft || handle == H::left || handle == H::bottomLeft)
        r.minX = point.x;
    if (handle == H::topRight || handle == H::right || handle == H::bottomRight)
        r.maxX = point.x;
    if (handle == H::topLeft || handle == H::top || handle == H::topRight)
        r.maxY = point.y;
    if (handle == H::bottomLeft || handle == H::bottom || handle == H::bottomRight)
        r.minY = point.y;
    return r;
}

namespace {

Annotation scaledWatermark(const Annotation& original, YUpPoint point) {
    const YUpRect bounds = original.bounds();
    const YUpPoint centre{bounds.midX(), bounds.midY()};
    const double halfDiagonal = std::hypot(bounds.width() / 2, bounds.height() / 2);
    const double reach = distance(point, centre);
    // Only the pointer's distance from the centre counts, not which box handle is held. Bounds of
    // 60 by 80 have a half diagonal of 50, so a pointer 100 away doubles the font size. For bounds
    // too small to divide by, the distance itself is the factor.
    const double factor = std::clamp(halfDiagonal >= 1 ? reach / halfDiagonal : reach, 0.1, 10.0);
    Annotation mark = original;
    mark.setFontSize(std::clamp(factor * original.fontSize(), 8.0, 400.0));
    return mark;
}

// Needs bounds with some width and height, which resized checks before calling, because both are
// divisors here. Each point keeps its relative place: when a region from 10 to 20 is widened to 10
// to 40, x = 15 becomes 10 + 5 * 3 = 25.
Annotation reshapedFreeRegion(const Annotation& original, const YUpRect& edges) {
    const YUpRect r = original.bounds();
    const YUpRect n = YUpRect::spanning({edges.minX, edges.minY}, {edges.maxX, edges.maxY});
    const double sx = n.width() / r.width();
    const double sy = n.height() / r.height();
    QList<YUpPoint> points = original.points();
    for (YUpPoint& p : points)
        p = {n.minX + (p.x - r.minX) * sx, n.minY + (p.y - r.minY) * sy};
    Annotation mark = original;
    mark.setPoints(points);
    // A brush has one width for both directions, so it takes the mean of the two scales: 3 across
    // and 1 up turn a width of 10 into 20.
    if (original.regionShape() == Annotation::RegionShape::brush)
        mark.setMosaicBrushWidth(std::max(original.mosaicBrushWidth() * (sx + sy) / 2, 2.0));
    mark.setStart({n.minX, n.minY});
    mark.setEnd({n.maxX, n.maxY});
    return mark;
}

} // namespace

Annotation resized(const Annotation& original, CanvasHandle handle, YUpPoint point) {
    Annotation mark = original;
    // The end grips are handled before the kind is looked at; they have no place in the box logic
    // below.
    if (handle == CanvasHandle::end) {
        mark.setEnd(point);
        return mark;
    }
    if (handle == CanvasHandle::start) {
        mark.setStart(point);
        return mark;
    }
    if (original.kind() == Annotation::Kind::watermark) {
        if (handle == CanvasHandle::rotate) {
            // Straight above the centre is upright; the value is left unfolded.
            const YUpPoint c = original.start();
            // A pointer to the right of the centre gives -90, one to the left 90 and one straight
            // below -180, the same counterclockwise sense that hitsWatermark undoes.
            mark.setAngle(std::atan2(point.y - c.y, point.x - c.x) * 180 / std::numbers::pi - 90);
            return mark;
        }
        return scaledWatermark(original, point);
    }
    // Other kinds do not turn. Going on would rewrite start and end as the lower left and upper
    // right corners even though no edge moved.
    if (handle == CanvasHandle::rotate)
        return mark;
    const YUpRect edges = movedEdges(original.bounds(), handle, point);
    const bool freeRegion = original.kind() == Annotation::Kind::mosaic &&
                            (original.regionShape() == Annotation::RegionShape::lasso ||
                             original.regionShape() == Annotation::RegionShape::brush);
    const YUpRect bounds = original.bounds();
    // A region that is nearly flat would give huge scales, so only its start and end are moved
    // below and its points stay.
    if (freeRegion && bounds.width() > 0.5 && bounds.height() > 0.5)
        return reshapedFreeRegion(original, edges);
    // Dragged across its opposite edge the box turns inside out; drawing normalises it.
    mark.setStart({edges.minX, edges.minY});
    mark.setEnd({edges.maxX, edges.maxY});
    return mark;
}

// Each edge stops at the bounds on its own: with bounds from 0 to 100, an edge dragged to 130
// stays at 100. The result is spanned anew from its corners because a handle may have crossed the
// opposite edge.
YUpRect resizedCrop(const YUpRect& original, CanvasHandle handle, YUpPoint point,
                    const YUpRect& bounds) {
    YUpRect edges = movedEdges(original, handle, point);
    edges.minX = std::clamp(edges.minX, bounds.minX, bounds.maxX);
    edges.maxX = std::clamp(edges.maxX, bounds.minX, bounds.maxX);
    edges.minY = std::clamp(edges.minY, bounds.minY, bounds.maxY);
    edges.maxY = std::clamp(edges.maxY, bounds.minY, bounds.maxY);
    return YUpRect::spanning({edges.minX, edges.minY}, {edges.maxX, edges.maxY});
}

// Keeps the size and only stops the movement: a crop 30 wide dragged to x = 90 within 0 to 100
// comes to rest at 70. This expects a crop no larger than the bounds, as the upper limits are
// applied last.
YUpRect movedCrop(const YUpRect& original, YUpPoint delta, const YUpRect& bounds) {
    const YUpRect r = translated(original, delta.x, delta.y);
    double x = std::max(r.minX, bounds.minX);
    double y = std::max(r.minY, bounds.minY);
    if (x + r.width() > bounds.maxX)
        x = bounds.maxX - r.width();
    if (y + r.height() > bounds.maxY)
        y = bounds.maxY - r.height();
    return YUpRect::fromOriginAndSize(x, y, r.width(), r.height());
}

YUpRect spannedCrop(YUpPoint start, YUpPoint point, const YUpRect& bounds) {
    return intersection(YUpRect::spanning(start, point), bounds).value_or(YUpRect{});
}

} // namespace CanvasHit
