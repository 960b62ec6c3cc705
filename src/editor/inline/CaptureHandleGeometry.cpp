#include "editor/inline/CaptureHandleGeometry.h"

#include <QLineF>

#include <algorithm>

namespace capturehandles {

namespace {

bool movesLeftEdge(CaptureHandle handle) {
    return handle == CaptureHandle::topLeft || handle == CaptureHandle::left ||
           handle == CaptureHandle::bottomLeft;
}

bool movesRightEdge(CaptureHandle handle) {
    return handle == CaptureHandle::topRight || handle == CaptureHandle::right ||
           handle == CaptureHandle::bottomRight;
}

bool movesTopEdge(CaptureHandle handle) {
    return handle == CaptureHandle::topLeft || handle == CaptureHandle::top ||
           handle == CaptureHandle::topRight;
}

bool movesBottomEdge(CaptureHandle handle) {
    return handle == CaptureHandle::bottomLeft || handle == CaptureHandle::bottom ||
           handle == CaptureHandle::bottomRight;
}

} // namespace

QPointF center(CaptureHandle handle, const QRectF& bounds) {
    return edgePoint(handle, bounds.adjusted(inset, inset, -inset, -inset));
}

QPointF edgePoint(CaptureHandle handle, const QRectF& inner) {
    const double midX = inner.center().x();
    const double midY = inner.center().y();
    switch (handle) {
    case CaptureHandle::topLeft:
        return inner.topLeft();
    case CaptureHandle::top:
        return {midX, inner.top()};
    case CaptureHandle::topRight:
        return inner.topRight();
    case CaptureHandle::right:
        return {inner.right(), midY};
    case CaptureHandle::bottomRight:
        return inner.bottomRight();
    case CaptureHandle::bottom:
        return {midX, inner.bottom()};
    case CaptureHandle::bottomLeft:
        return inner.bottomLeft();
    case CaptureHandle::left:
        return {inner.left(), midY};
    }
    return inner.center();
}

std::optional<CaptureHandle> handleAt(QPointF point, const QRectF& bounds) {
    for (CaptureHandle handle : allCaptureHandles) {
        if (QLineF(center(handle, bounds), point).length() <= reach)
            return handle;
    }
    return std::nullopt;
}

QRectF resizedFrame(CaptureHandle handle, const QRectF& original, QPointF pointer,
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
    if (top > bottom)
        std::swap(top, bottom);

    left = std::max(left, screen.left());
    right = std::min(right, screen.right());
    top = std::max(top, screen.top());
    bottom = std::min(bottom, screen.bottom());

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

} // namespace capturehandles
