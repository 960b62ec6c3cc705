// The eight grips around a selection, shared by the capture overlay and the in-place editor:
// where each lies on a rectangle, which one a press takes, and which edges each one moves.
// Qt's y-down coordinates: "top" is the edge with the smaller y.
#pragma once

#include <QPointF>
#include <QRectF>

#include <array>
#include <optional>

// In the order a press tries them: where two are within reach, the earlier wins.
enum class SelectionHandle { topLeft, top, topRight, right, bottomRight, bottom, bottomLeft, left };

inline constexpr std::array allSelectionHandles{
    SelectionHandle::topLeft,    SelectionHandle::top,         SelectionHandle::topRight,
    SelectionHandle::right,      SelectionHandle::bottomRight, SelectionHandle::bottom,
    SelectionHandle::bottomLeft, SelectionHandle::left,
};

// Each handle is drawn as a circle this wide.
inline constexpr qreal selectionHandleDiameter = 10;
// How far from a handle's point a press still takes the handle (inclusive).
inline constexpr qreal selectionHandleReach = 10;

// The corner or edge midpoint of the rectangle that the handle stands for.
[[nodiscard]] QPointF handlePoint(SelectionHandle handle, const QRectF& rect);

// The first handle, in table order, whose point on the rectangle lies within reach of p.
[[nodiscard]] std::optional<SelectionHandle> handleAt(const QRectF& rect, const QPointF& p);

// The edges a drag of the handle moves.
[[nodiscard]] bool movesLeftEdge(SelectionHandle handle);
[[nodiscard]] bool movesRightEdge(SelectionHandle handle);
[[nodiscard]] bool movesTopEdge(SelectionHandle handle);
[[nodiscard]] bool movesBottomEdge(SelectionHandle handle);
