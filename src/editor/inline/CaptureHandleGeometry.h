// The in-place selection's resize handles: drawn and hit a little inside the selection's border,
// so that they stay within a window exactly as large as the selection, and the selection a
// handle drag makes. Every rectangle and point is in one y-down coordinate space (Qt's): the
// handles view's own for the centres, the screen's for a drag.
#pragma once

#include "editor/SelectionHandles.h"

#include <QPointF>
#include <QRectF>

#include <optional>

namespace CaptureHandles {

// Each handle's centre lies this far inside the selection's border.
inline constexpr double inset = 5;
// No drag makes the selection narrower or lower than this.
inline constexpr double minimumSide = 40;

// The handle's centre on `bounds` inset by 5 points.
[[nodiscard]] QPointF center(SelectionHandle handle, const QRectF& bounds);
// The first handle in order whose centre is within reach of the point, or none.
[[nodiscard]] std::optional<SelectionHandle> handleAt(QPointF point, const QRectF& bounds);

// The selection while `handle` is dragged to `pointer`: the handle's edges of `original` move
// to the pointer, a rectangle turned inside out flips, the result is clipped to `screen`, and
// a side shorter than 40 points grows back from the edge the handle does not hold.
[[nodiscard]] QRectF resizedFrame(SelectionHandle handle, const QRectF& original, QPointF pointer,
                                  const QRectF& screen);

} // namespace CaptureHandles
