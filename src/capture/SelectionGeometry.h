// The geometry of choosing an area on the overlay, free of any widget: the rubber band, moving
// and resizing within the screen, and where the labels go; the eight handles and the toolbar's
// place are shared with the in-place editor. Everything is in points of the covered screen,
// Qt's y-down coordinates: "top" is the edge with the smaller y.
#pragma once

#include "editor/SelectionHandles.h"
#include "editor/ToolbarPlacement.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace SelectionMetrics {
// The smallest selection a resize leaves.
inline constexpr qreal minimumResizeSide = 8;
// A free rectangle smaller than this in either direction is a click, not a selection: the
// pointer travelled less than 4 points (both end pixels count).
inline constexpr qreal minimumCreateSide = 5;
// Travel after which a press on a window becomes a free rectangle.
inline constexpr qreal windowPressTravel = 3;
inline constexpr qreal labelInset = 8;
inline constexpr qreal labelMargin = 4;
} // namespace SelectionMetrics

// The pointer's position on the view from the window system's device pixels `devicePixel`
// (the view's top-left corner at `viewOrigin` in the same pixels, `ratio` pixels to a point),
// when they agree to within a point with Qt's own `position`, which is whole points at scale
// 2; else `position`.
[[nodiscard]] QPointF exactPointerPosition(const QPointF& position,
                                           const std::optional<QPoint>& devicePixel,
                                           const QPointF& viewOrigin, qreal ratio);

// The screen pixel under the pointer at p, for pixels `pixel` points wide (1 / scale).
[[nodiscard]] QRectF pixelAt(const QPointF& p, qreal pixel);

// The rectangle a drag between two pointer positions selects: both pixels under them
// included, so a drag from corner to corner takes the whole screen.
[[nodiscard]] QRectF spannedPixels(const QPointF& a, const QPointF& b, qreal pixel);

// Where the handle's edges go for the pointer at p: a left or top edge to the near side of
// the pixel under the pointer, a right or bottom edge to its far side, so that pixel belongs
// to the selection.
[[nodiscard]] QPointF resizeTarget(SelectionHandle handle, const QPointF& p, qreal pixel);

// The origin rectangle shifted by the offset, then pushed back inside the bounds at its size.
[[nodiscard]] QRectF movedRect(const QRectF& origin, const QPointF& offset, const QRectF& bounds);

// The origin rectangle with the handle's edges moved to p and clamped into the bounds; never
// narrower or shorter than 8 points and never inside out. Horizontally the dragged edge stops
// at the minimum; vertically the other edge gives way. A minimum-size result that would reach
// past the bounds is shifted back in.
[[nodiscard]] QRectF resizedRect(SelectionHandle handle, const QRectF& origin, const QPointF& p,
                                 const QRectF& bounds);

// A label pill of the given size placed against a rectangle: inside its top-left corner, or
// inside its bottom when that would not fit on screen, and 4 points inside the bounds.
[[nodiscard]] QRectF labelFrame(const QRectF& against, const QSizeF& pillSize,
                                const QRectF& bounds);

// "640 × 480": whole points, truncated.
[[nodiscard]] QString sizeLabelText(const QSizeF& size);
// "120, 80  ·  640 × 480": a window's global frame, whole points, truncated.
[[nodiscard]] QString windowLabelText(const QRectF& frame);
