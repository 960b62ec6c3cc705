#include "recording/ColourConversion.h"

#include <cstddef>

namespace {

// BT.709 for 8-bit limited range, scaled by 2^14: Y = 16 + (0.1826 R + 0.6142 G + 0.0620 B),
// Cb and Cr = 128 ± 0.4392 at their own primaries. Each chroma row sums to zero, so greys
// have no colour.
constexpr int shift = 14;
constexpr int yR = 2992, yG = 10064, yB = 1016;
constexpr int uR = -1649, uG = -5547, uB = 7196;
constexpr int vR = 7196, vG = -6536, vB = -660;
constexpr int lumaOffset = (16 << shift) + (1 << (shift - 1));
// The chroma takes the sum of four pixels: two more bits to shift out.
constexpr int chromaOffset = (128 << (shift + 2)) + (1 << (shift + 1));

inline std::uint8_t luma(int r, int g, int b) {
    return std::uint8_t((yR * r + yG * g + yB * b + lumaOffset) >> shift);
}

} // namespace

void convertBgrxToYuv420(const std::uint8_t* bgrx, int stride, int width, int height,
                         const YuvPlanes& out) {
    for (int row = 0; row < height; row += 2) {
        const std::uint8_t* top = bgrx + std::ptrdiff_t(row) * stride;
        const std::uint8_t* bottom = top + stride;
        std::uint8_t* yTop = out.y + std::ptrdiff_t(row) * out.yStride;
        std::uint8_t* yBottom = yTop + out.yStride;
        std::uint8_t* u = out.u + std::ptrdiff_t(row / 2) * out.uStride;
        std::uint8_t* v = out.v + std::ptrdiff_t(row / 2) * out.vStride;
        for (int x = 0; x < width; x += 2) {
            const std::uint8_t* a = top + 4 * x;
            const std::uint8_t* b = bottom + 4 * x;
            yTop[x] = luma(a[2], a[1], a[0]);
            yTop[x + 1] = luma(a[6], a[5], a[4]);
            yBottom[x] = luma(b[2], b[1], b[0]);
            yBottom[x + 1] = luma(b[6], b[5], b[4]);
            const int r = a[2] + a[6] + b[2] + b[6];
            const int g = a[1] + a[5] + b[1] + b[5];
            const int bl = a[0] + a[4] + b[0] + b[4];
            u[x / 2] = std::uint8_t((uR * r + uG * g + uB * bl + chromaOffset) >> (shift + 2));
            v[x / 2] = std::uint8_t((vR * r + vG * g + vB * bl + chromaOffset) >> (shift + 2));
        }
    }
}
