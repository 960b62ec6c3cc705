// Where the eight resize handles of an in-place selection lie, which one a press takes, and
// the selection a handle drag makes. Every rectangle and point is in one y-down coordinate
// space (Qt's): the handles view's own for the centres, the screen's for a drag.
#pragma once

#include <QPointF>
#include <QRectF>

#include <array>
#include <optional>

// In the order a press tries them: where two are within reach, the earlier wins.
enum class CaptureHandle { topLeft, top, topRight, right, bottomRight, bottom, bottomLeft, left };

inline constexpr std::array allCaptureHandles{
    CaptureHandle::topLeft,    CaptureHandle::top,         CaptureHandle::topRight,
    CaptureHandle::right,      CaptureHandle::bottomRight, CaptureHandle::bottom,
    CaptureHandle::bottomLeft, CaptureHandle::left,
};

namespace capturehandles {

// Each handle is drawn as a circle this wide, centred this far inside the selection's border,
// so that the whole circle stays within a window exactly as large as the selection.
inline constexpr double diameter = 10;
inline constexpr double inset = 5;
// How far from a centre a press still takes the handle (inclusive).
inline constexpr double reach = 10;
// No drag makes the selection narrower or lower than this.
inline constexpr double minimumSide = 40;

// The handle's centre on `bounds` inset by 5 points.
[[nodiscard]] QPointF center(CaptureHandle handle, const QRectF& bounds);
// The first handle in order whose centre is at most 10 points from the point, or none.
[[nodiscard]] std::optional<CaptureHandle> handleAt(QPointF point, const QRectF& bounds);

// The corner or edge midpoint of the frame itself that the handle stands for (no inset).
[[nodiscard]] QPointF edgePoint(CaptureHandle handle, const QRectF& frame);

// The selection while `handle` is dragged to `pointer`: the handle's edges of `original` move
// to the pointer, a rectangle turned inside out flips, the result is clipped to `screen`, and
// a side shorter than 40 points grows back from the edge the handle does not hold.
[[nodiscard]] QRectF resizedFrame(CaptureHandle handle, const QRectF& original, QPointF pointer,
                                  const QRectF& screen);

} // namespace capturehandles
