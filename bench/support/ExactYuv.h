// The picture a perfect converter would hand an encoder: limited-range BT.709 4:2:0 worked out
// in floating point from the RGB pixels, so comparing two encoders' output with it favours
// neither encoder's own conversion.
#pragma once

#include <QByteArray>
#include <QImage>

// Y, U and V planes one after another, as ffmpeg's raw yuv420p. Each chroma sample is the plain
// mean of its 2×2 pixels. `image` is RGB32 with even width and height.
[[nodiscard]] QByteArray exactYuv420(const QImage& image);
