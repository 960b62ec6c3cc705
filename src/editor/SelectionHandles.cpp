/*
 * Maps the eight selection handles to points on a rectangle, finds the handle under a press, and
 * tells which edges a handle moves. handleAt measures against handlePoint, so hit testing follows
 * the same points.
 */
#include "editor/SelectionHandles.h"

#include <QLineF>

QPointF handlePoint(SelectionHandle handle, const QRectF& r) {
    switch (handle) {
    case SelectionHandle::topLeft:
        return r.topLeft();
    case SelectionHandle::top:
        return {r.center().x(), r.top()};
    case SelectionHandle::topRight:
        return r.topRight();
    case SelectionHandle::right:
        return {r.right(), r.center().y()};
    case SelectionHandle::bottomRight:
        return r.bottomRight();
    case SelectionHandle::bottom:
        return {r.center().x(), r.bottom()};
    case SelectionHandle::bottomLeft:
        return r.bottomLeft();
    case SelectionHandle::left:
        return {r.left(), r.center().y()};
    }
    // Reached only by a value outside the enumeration.
    return r.topLeft();
}

std::optional<SelectionHandle> handleAt(const QRectF& rect, const QPointF& p) {
    for (const SelectionHandle handle : allSelectionHandles) {
        // Reaches overlap on small rectangles: on one 10 wide, a press on the top midpoint is 5
        // from the top left corner, so topLeft takes it.
        if (QLineF(handlePoint(handle, rect), p).length() <= selectionHandleReach)
            return handle;
    }
    return std::nullopt;
}

// A corner answers true to one horizontal and one vertical test, a midpoint to a single test of
// the four.
bool movesLeftEdge(SelectionHandle h) {
    return h == SelectionHandle::topLeft || h == SelectionHandle::left ||
           h == SelectionHandle::bottomLeft;
}

bool movesRightEdge(SelectionHandle h) {
    return h == SelectionHandle::topRight || h == SelectionHandle::right ||
           h == SelectionHandle::bottomRight;
}

bool movesTopEdge(SelectionHandle h) {
    return h == SelectionHandle::topLeft || h == SelectionHandle::top ||
           h == SelectionHandle::topRight;
}

bool movesBottomEdge(SelectionHandle h) {
    return h == SelectionHandle::bottomLeft || h == SelectionHandle::bottom ||
           h == SelectionHandle::bottomRight;
}
