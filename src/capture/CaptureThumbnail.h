// The square thumbnails the tray menu shows for recent captures.
#pragma once

#include <QImage>
#include <QRectF>

// Where an image of the given size lands in a side × side square: scaled to fit, centred;
// smaller images are scaled up the same way.
[[nodiscard]] QRectF thumbnailRect(QSize imageSize, int side);

// A side × side image, transparent around the fitted picture; null for an empty image.
[[nodiscard]] QImage renderThumbnail(const QImage& image, int side);
