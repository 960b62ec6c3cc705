/*
 * Converts an RGB image to limited-range Y, U and V planes in double precision, rounding once,
 * when a sample is stored. Luma is taken from each pixel, chroma from the mean RGB of each 2×2
 * block.
 */
#include "support/ExactYuv.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// kg is the remainder so that the weights sum to 1; a grey pixel's luma then equals its channels
// and both its chroma samples are 128.
constexpr double kr = 0.2126, kb = 0.0722, kg = 1 - kr - kb;

std::uint8_t rounded(double value) {
    return std::uint8_t(std::lround(std::clamp(value, 0.0, 255.0)));
}

double luma(double r, double g, double b) {
    return kr * r + kg * g + kb * b;
}

} // namespace

QByteArray exactYuv420(const QImage& image) {
    const int width = image.width(), height = image.height();
    // A 4×2 image has 8 luma bytes, then 2 of U and 2 of V, 12 in all.
    const qsizetype lumaBytes = qsizetype(width) * height;
    QByteArray planes(lumaBytes + lumaBytes / 2, Qt::Uninitialized);
    auto* y = reinterpret_cast<std::uint8_t*>(planes.data());
    std::uint8_t* u = y + lumaBytes;
    std::uint8_t* v = u + lumaBytes / 4;
    for (int row = 0; row < height; ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        // Black gives 16 and white 16 + 219 = 235.
        for (int x = 0; x < width; ++x)
            y[qsizetype(row) * width + x] = rounded(
                16 + 219 * luma(qRed(pixels[x]), qGreen(pixels[x]), qBlue(pixels[x])) / 255);
    }
    for (int row = 0; row < height; row += 2) {
        const auto* top = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        // Row + 1, like x + 1 below, stays inside the image only because height and width are
        // even.
        const auto* bottom = reinterpret_cast<const QRgb*>(image.constScanLine(row + 1));
        for (int x = 0; x < width; x += 2) {
            const QRgb block[] = {top[x], top[x + 1], bottom[x], bottom[x + 1]};
            double r = 0, g = 0, b = 0;
            for (const QRgb pixel : block) {
                r += qRed(pixel) / 4.0;
                g += qGreen(pixel) / 4.0;
                b += qBlue(pixel) / 4.0;
            }
            const double l = luma(r, g, b);
            const qsizetype at = qsizetype(row / 2) * (width / 2) + x / 2;
            // Dividing by 2 * (1 - kb) brings b - l into ±127.5: pure blue has l = 18.4, so 236.6
            // / 1.8556 = 127.5 and U = 128 + 112 = 240.
            u[at] = rounded(128 + 224 * (b - l) / (2 * (1 - kb)) / 255);
            v[at] = rounded(128 + 224 * (r - l) / (2 * (1 - kr)) / 255);
        }
    }
    return planes;
}
