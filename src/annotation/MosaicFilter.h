// The two mosaic filters: whole-image copies that a mosaic region later clips.
#pragma once

#include <QImage>

#include <optional>

// A mosaic's strength as the filter and its cache key use it: rounded to the nearest integer,
// halves away from zero. Nothing for a strength that is not a finite number; values far
// beyond any image are held at a billion so the integer cannot overflow.
[[nodiscard]] std::optional<int> roundedMosaicStrength(double intensity);

// Block size actually used for a pixellation of the image: at least 2, at most the image's
// larger side (a block wider than the image would only average the same pixels again).
[[nodiscard]] int clampedPixellateBlock(int blockSize, QSize imageSize);

// Gaussian radius actually used: 1 to 200. Beyond 200 a capture is a flat smear anyway, and
// the bound keeps the work per image fixed.
[[nodiscard]] int clampedBlurRadius(int radius);

// Every pixel becomes the average of its square block. The grid runs through the image's
// centre: in y-up terms block edges lie at x = floor(W/2) + n * block and
// y = floor(H/2) + n * block; blocks cut by the image border average the pixels inside.
// Returns a premultiplied ARGB32 image of the same size, or nothing when filtering fails.
[[nodiscard]] std::optional<QImage> pixellateImage(const QImage& source, int blockSize);

// Gaussian blur with the radius as its standard deviation. Pixels beyond the border repeat
// the border, so an opaque image stays opaque to its edges. Returns a premultiplied ARGB32
// image of the same size, or nothing when filtering fails.
[[nodiscard]] std::optional<QImage> blurImage(const QImage& source, int radius);
