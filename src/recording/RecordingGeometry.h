// Sizes, places and bit rates of a screen recording: pure functions.
#pragma once

#include "app/SettingsEnums.h"

#include <QRect>
#include <QRectF>
#include <QSize>

#include <cstdint>
#include <optional>

namespace RecordingGeometry {

// One side of the movie: the requested pixels rounded (halves away from zero), then lowered to
// an even number, because 4:2:0 video has one chroma sample per two pixels; anything below 3,
// or not a number, becomes 2.
[[nodiscard]] int evenDimension(double requested);
[[nodiscard]] QSize evenOutputSize(double width, double height);

// Average bits a second: H.264 the larger of 4·w·h and 2,000,000; HEVC the larger of 2·w·h and
// 1,200,000.
[[nodiscard]] std::int64_t videoBitRate(RecordingCodec codec, QSize size);

// The desktop pixels to grab: the whole display, or the region given in the display's points
// (origin at its top left) scaled by its pixels per point; kept inside the display.
[[nodiscard]] QRect captureArea(const QRect& displayGeometry,
                                const std::optional<QRectF>& sourceRect, double pixelsPerPoint);

} // namespace RecordingGeometry
