// Cutting a selection out of the frozen full-screen image, from the overlay's points to the
// image's native pixels.
#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <optional>

// The pixel rectangle of the image that a selection covers. `selection` is in points relative
// to the screen's top-left corner (y down, as the overlay's widget sees it); `screenSize` is
// the screen in points and `imageSize` the captured image in pixels. Each axis scales by its
// own factor, the result is widened to whole pixels (origin down, far edges up) and clipped
// to the image; none when nothing of at least one pixel is left.
[[nodiscard]] std::optional<QRect> selectionPixels(QSize imageSize, QSizeF screenSize,
                                                   const QRectF& selection);

// Those pixels of the image, or none.
[[nodiscard]] std::optional<QImage> cropSelection(const QImage& fullScreen, QSizeF screenSize,
                                                  const QRectF& selection);
