/*
 * Stateless arithmetic that turns pointer positions into selection rectangles and places the
 * labels. Pointer positions are first snapped to whole screen pixels by pixelAt(), on which both
 * the rubber band and the resize target are built. Moving and resizing then work from the
 * rectangle as it was at the start and keep the result within the bounds where it fits. The two
 * clamp helpers differ just in which limit wins when the range is empty, and callers choose
 * between them for that.
 */
#include "capture/SelectionGeometry.h"

#include <algorithm>
#include <cmath>

using namespace SelectionMetrics;

namespace {

// Lower limit first, then the upper one, so the upper wins when the range is empty.
qreal clampUpperWins(qreal value, qreal lower, qreal upper) {
    // With lower 4 and upper 0 the result is 0, whatever the value.
    return std::min(upper, std::max(lower, value));
}
// The same empty range, lower 4 and upper 0, gives 4 here.
qreal clampLowerWins(qreal value, qreal lower, qreal upper) {
    return std::max(lower, std::min(upper, value));
}

// Keeps a span of the given length inside [lower, upper] when it fits there.
void shiftInside(qreal& first, qreal& last, qreal lower, qreal upper) {
    // A span longer than the range cannot fit, so it is left where it is.
    if (last - first > upper - lower)
        return;
    if (last > upper) {
        first -= last - upper;
        last = upper;
    }
    if (first < lower) {
        last += lower - first;
        first = lower;
    }
}

} // namespace

QPointF exactPointerPosition(const QPointF& position, const std::optional<QPoint>& devicePixel,
                             const QPointF& viewOrigin, qreal ratio) {
    if (!devicePixel || ratio <= 0)
        return position;
    // At ratio 2 with the view at 0, device pixel 301 becomes 150.5; if Qt reported 150, the two
    // are half a point apart and the finer value is taken.
    const QPointF exact = (QPointF(*devicePixel) - viewOrigin) / ratio;
    const QPointF apart = exact - position;
    // Another event's position (one Qt left out, or of another window) is no better.
    if (std::abs(apart.x()) > 1 || std::abs(apart.y()) > 1)
        return position;
    return exact;
}

QRectF pixelAt(const QPointF& p, qreal pixel) {
    // Written as a negation so that NaN is replaced as well as zero and negative sizes.
    if (!(pixel > 0))
        pixel = 1;
    return QRectF(std::floor(p.x() / pixel) * pixel, std::floor(p.y() / pixel) * pixel, pixel,
                  pixel);
}

QRectF spannedPixels(const QPointF& a, const QPointF& b, qreal pixel) {
    // The order of the points does not matter, and two equal points still give one pixel. With
    // one-point pixels, 10.2 to 13.9 spans 10 to 14.
    return pixelAt(a, pixel).united(pixelAt(b, pixel));
}

QPointF resizeTarget(SelectionHandle handle, const QPointF& p, qreal pixel) {
    const QRectF under = pixelAt(p, pixel);
    // For half-point pixels and x = 10.7, a right edge goes to 11 and a left edge to 10.5. A
    // coordinate whose edge the handle does not move is ignored by resizedRect().
    return {movesRightEdge(handle) ? under.right() : under.left(),
            movesBottomEdge(handle) ? under.bottom() : under.top()};
}

QRectF movedRect(const QRectF& origin, const QPointF& offset, const QRectF& bounds) {
    const QRectF shifted = origin.translated(offset);
    // A rectangle wider than the bounds ends flush with their right edge: 100 wide in 0 to 80
    // gives x = -20.
    const qreal x = clampUpperWins(shifted.x(), bounds.left(), bounds.right() - shifted.width());
    const qreal y = clampUpperWins(shifted.y(), bounds.top(), bounds.bottom() - shifted.height());
    return QRectF(x, y, shifted.width(), shifted.height());
}

QRectF resizedRect(SelectionHandle handle, const QRectF& origin, const QPointF& p,
                   const QRectF& bounds) {
    qreal left = origin.left();
    qreal right = origin.right();
    qreal top = origin.top();
    qreal bottom = origin.bottom();
    if (movesLeftEdge(handle))
        left = p.x();
    if (movesRightEdge(handle))
        right = p.x();
    if (movesTopEdge(handle))
        top = p.y();
    if (movesBottomEdge(handle))
        bottom = p.y();

    // std::clamp requires the lower limit not to exceed the upper, hence the inner max for
    // inverted bounds.
    left = std::clamp(left, bounds.left(), std::max(bounds.left(), bounds.right()));
    right = std::clamp(right, bounds.left(), std::max(bounds.left(), bounds.right()));
    top = std::clamp(top, bounds.top(), std::max(bounds.top(), bounds.bottom()));
    bottom = std::clamp(bottom, bounds.top(), std::max(bounds.top(), bounds.bottom()));

    // Also catches an edge dragged past its opposite, where the difference is negative. With 10 to
    // 50 and the left edge pulled to 60, the right stays at 50 and the left becomes 42.
    if (right - left < minimumResizeSide) {
        if (movesLeftEdge(handle))
            left = right - minimumResizeSide;
        else
            right = left + minimumResizeSide;
    }
    // The same pull on a top edge keeps the top at 60 and pushes the bottom to 68.
    if (bottom - top < minimumResizeSide) {
        if (movesTopEdge(handle))
            bottom = top + minimumResizeSide;
        else
            top = bottom - minimumResizeSide;
    }
    // Clipping a selection that sticks out would otherwise leave it thinner than the minimum,
    // or empty, once the release intersects it with the screen.
    shiftInside(left, right, bounds.left(), bounds.right());
    shiftInside(top, bottom, bounds.top(), bounds.bottom());
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QRectF labelFrame(const QRectF& against, const QSizeF& size, const QRectF& bounds) {
    const qreal w = size.width();
    const qreal h = size.height();
    qreal y = against.top() + labelInset;
    // In bounds 0 to 100, a 20-point pill against a rectangle from 75 to 100 would end at 103,
    // past 96, so it moves up to y = 72.
    if (y + h > bounds.bottom() - labelMargin)
        y = against.bottom() - labelInset - h;
    const qreal x = clampUpperWins(against.left(), bounds.left() + labelMargin,
                                   bounds.right() - w - labelMargin);
    // A pill too tall for the bounds keeps its top in view and runs over the bottom.
    y = clampLowerWins(y, bounds.top() + labelMargin, bounds.bottom() - h - labelMargin);
    return QRectF(x, y, w, h);
}

QString sizeLabelText(const QSizeF& size) {
    return QStringLiteral("%1 × %2")
        .arg(static_cast<qint64>(std::trunc(size.width())))
        .arg(static_cast<qint64>(std::trunc(size.height())));
}

QString windowLabelText(const QRectF& frame) {
    const auto whole = [](qreal v) { return QString::number(static_cast<qint64>(std::trunc(v))); };
    return whole(frame.x()) + QStringLiteral(", ") + whole(frame.y()) + QStringLiteral("  ·  ") +
           whole(frame.width()) + QStringLiteral(" × ") + whole(frame.height());
}
