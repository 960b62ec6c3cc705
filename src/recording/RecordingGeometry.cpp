/*
 * Turns requested sizes and regions into numbers a video encoder and a screen grab can take. Odd,
 * tiny or non-finite input is mapped to a usable value instead of being reported.
 */
#include "recording/RecordingGeometry.h"

#include <algorithm>
#include <cmath>

namespace RecordingGeometry {

int evenDimension(double requested) {
    if (!std::isfinite(requested))
        return 2;
    // Far beyond any screen; keeps the conversion to int defined.
    const double rounded = std::round(std::min(requested, 65536.0));
    // Also catches zero and negative sizes. A request of 2.5 rounds to 3, passes this test and is
    // lowered to 2; 1079.4 becomes 1078.
    if (rounded < 3)
        return 2;
    const int value = int(rounded);
    return value - value % 2;
}

QSize evenOutputSize(double width, double height) {
    return {evenDimension(width), evenDimension(height)};
}

std::int64_t videoBitRate(RecordingCodec codec, QSize size) {
    // Widened before multiplying, since the product of two large sides can overflow int. 1920 ×
    // 1080 is 2,073,600 pixels: 4,147,200 bits a second for HEVC, 8,294,400 otherwise.
    const std::int64_t pixels = std::int64_t(size.width()) * size.height();
    if (codec == RecordingCodec::hevc)
        return std::max<std::int64_t>(2 * pixels, 1'200'000);
    return std::max<std::int64_t>(4 * pixels, 2'000'000);
}

QRect captureArea(const QRect& displayGeometry, const std::optional<QRectF>& sourceRect,
                  double pixelsPerPoint) {
    if (!sourceRect)
        return displayGeometry;
    const double scale = std::isfinite(pixelsPerPoint) && pixelsPerPoint > 0 ? pixelsPerPoint : 1;
    // Only the region is scaled; the display's origin is already in pixels. With the display at
    // (1920, 0) and scale 2, a region at (10, 20) of 300 × 200 becomes (1940, 40) of 600 × 400.
    const QRectF pixels(displayGeometry.x() + sourceRect->x() * scale,
                        displayGeometry.y() + sourceRect->y() * scale, sourceRect->width() * scale,
                        sourceRect->height() * scale);
    const QRect rounded(int(std::lround(pixels.x())), int(std::lround(pixels.y())),
                        int(std::lround(pixels.width())), int(std::lround(pixels.height())));
    // A region wholly outside the display gives an empty rectangle.
    return rounded.intersected(displayGeometry);
}

} // namespace RecordingGeometry
