/*
 * Places and hit-tests the handles on an inset copy of the selection, and works out the frame a
 * drag makes. A drag starts from the original frame each time, so its steps do not build on one
 * another.
 */
#include "editor/inline/CaptureHandleGeometry.h"

#include <algorithm>

namespace CaptureHandles {

namespace {

// Drawing and hit-testing both go through this rectangle, so a handle is hit where it is drawn.
QRectF insetBounds(const QRectF& bounds) {
    return bounds.adjusted(inset, inset, -inset, -inset);
}

} // namespace

QPointF center(SelectionHandle handle, const QRectF& bounds) {
    return handlePoint(handle, insetBounds(bounds));
}

std::optional<SelectionHandle> handleAt(QPointF point, const QRectF& bounds) {
    return ::handleAt(insetBounds(bounds), point);
}

QRectF resizedFrame(SelectionHandle handle, const QRectF& original, QPointF pointer,
                    const QRectF& screen) {
    double left = original.left();
    double right = original.right();
    double top = original.top();
    double bottom = original.bottom();
    if (movesLeftEdge(handle))
        left = pointer.x();
    if (movesRightEdge(handle))
        right = pointer.x();
    if (movesTopEdge(handle))
        top = pointer.y();
    if (movesBottomEdge(handle))
        bottom = pointer.y();
    // Dragged past the opposite edge: the rectangle flips and the drag goes on.
    if (left > right)
        std::swap(left, right);
    // Each axis flips by itself: a corner may cross one opposite edge and not the other.
    if (top > bottom)
        std::swap(top, bottom);

    left = std::max(left, screen.left());
    right = std::min(right, screen.right());
    top = std::max(top, screen.top());
    bottom = std::min(bottom, screen.bottom());

    // With the left handle on a frame from 100 to 300, a pointer at 280 leaves 20, so left goes
    // back to 260 and right stays at 300.
    if (right - left < minimumSide) {
        if (movesLeftEdge(handle))
            left = right - minimumSide;
        else
            right = left + minimumSide;
    }
    if (bottom - top < minimumSide) {
        if (movesBottomEdge(handle))
            bottom = top + minimumSide;
        else
            top = bottom - minimumSide;
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

} // namespace CaptureHandles
