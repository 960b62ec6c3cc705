// Where a pin window opens and how it zooms: pure functions over Qt's screen coordinates
// (logical pixels, y down).
#pragma once

#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <optional>

namespace PinGeometry {

// Share of the visible area a new pin may take at most; it is reduced to fit, never enlarged.
inline constexpr double fitShare = 0.7;
// A new pin is never narrower or lower than this, so there is always something to grab.
inline constexpr double minimumOpeningSide = 80;
// The distance a new pin keeps from the edges of the visible area.
inline constexpr double edgeMargin = 12;
inline constexpr double minimumZoom = 0.15;
inline constexpr double maximumZoom = 4.0;
// The visible area assumed when there is no screen at all.
inline constexpr QRectF fallbackVisibleArea{0, 0, 1440, 900};

// The image at its own size on screen: pixels divided by pixels per point.
[[nodiscard]] QSizeF naturalSize(QSize pixels, double scale);

// The size a new pin opens at: the natural size reduced to 70 % of the visible area, each side
// then raised to at least 80 on its own.
[[nodiscard]] QSizeF openingSize(QSizeF natural, const QRectF& visible);

// The top-left corner that centres a window of the size on the pointer and keeps it 12 inside
// the visible area; where the area is too small, the right and bottom margins win.
[[nodiscard]] QPointF openingOrigin(QPointF pointer, QSizeF size, const QRectF& visible);

// The origin moved diagonally in steps of 24 while an open pin already starts there (within 2),
// so pins pinned from the same place do not hide each other: down and right while that keeps the
// pin 12 inside the visible area, else down-left, up-right or up-left, whichever still has room.
// Where no direction has room the origin stays as it is.
[[nodiscard]] QPointF clearOfOpenPins(QPointF origin, QSizeF size, const QRectF& visible,
                                      const QList<QPointF>& openOrigins);

// The current zoom of a window showing an image of the natural size.
[[nodiscard]] double zoomOf(double windowWidth, double naturalWidth);

// The frame after a wheel or pinch amount (percent of the current zoom): the natural size at
// the new zoom, limited to 0.15…4, centred where the old frame was. None when nothing changes.
[[nodiscard]] std::optional<QRectF> zoomedFrame(const QRectF& frame, QSizeF natural, double amount);

// The frame that shows a new image at the zoom the old one had, on the same centre.
[[nodiscard]] QRectF replacedFrame(const QRectF& frame, QSizeF oldNatural, QSizeF newNatural);

// A frame in whole window-system pixels; no side is ever below one pixel, since a window of
// zero size is refused or disappears.
[[nodiscard]] QRect windowRect(const QRectF& frame);

} // namespace PinGeometry
