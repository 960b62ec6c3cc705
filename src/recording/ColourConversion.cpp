#include "recording/ColourConversion.h"

#include <cstddef>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#define VISTREL_SSSE3_CONVERSION 1
#endif

namespace {

// BT.709 for 8-bit limited range, scaled by 2^15: Y = 16 + (0.1826 R + 0.6142 G + 0.0620 B),
// Cb and Cr = 128 ± 0.4392 at their own primaries. Each chroma row sums to zero, so greys
// have no colour. Scaled by 2^14 the rounded luma weights came out a little high, so up to
// one pixel in twenty-five of a screen was a step too bright; 2^15 is as far as the green
// weight still fits the 16-bit lanes of the vector path.
constexpr int shift = 15;
constexpr int yR = 5983, yG = 20127, yB = 2032;
constexpr int uR = -3298, uG = -11094, uB = 14392;
constexpr int vR = 14392, vG = -13072, vB = -1320;
constexpr int lumaOffset = (16 << shift) + (1 << (shift - 1));
// The chroma takes the sum of four pixels: two more bits to shift out.
constexpr int chromaOffset = (128 << (shift + 2)) + (1 << (shift + 1));

inline std::uint8_t luma(int r, int g, int b) {
    return std::uint8_t((yR * r + yG * g + yB * b + lumaOffset) >> shift);
}

// Columns [from, width) of one pair of rows, one 2×2 block at a time.
void convertRowPair(const std::uint8_t* top, const std::uint8_t* bottom, int from, int width,
                    std::uint8_t* yTop, std::uint8_t* yBottom, std::uint8_t* u, std::uint8_t* v) {
    for (int x = from; x < width; x += 2) {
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

#ifdef VISTREL_SSSE3_CONVERSION
#define VISTREL_SSSE3 __attribute__((target("ssse3"))) inline

// Per pixel B, G, R, X as 16-bit lanes: madd gives B·cB + G·cG and R·cR, hadd their sums.
VISTREL_SSSE3 __m128i weighted(__m128i low, __m128i high, int cB, int cG, int cR) {
    const __m128i coefficients =
        _mm_setr_epi16(std::int16_t(cB), std::int16_t(cG), std::int16_t(cR), 0, std::int16_t(cB),
                       std::int16_t(cG), std::int16_t(cR), 0);
    return _mm_hadd_epi32(_mm_madd_epi16(low, coefficients), _mm_madd_epi16(high, coefficients));
}

// Four pixels' luma as 32-bit lanes.
VISTREL_SSSE3 __m128i lumaOfFour(__m128i pixels) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i sums =
        weighted(_mm_unpacklo_epi8(pixels, zero), _mm_unpackhi_epi8(pixels, zero), yB, yG, yR);
    return _mm_srai_epi32(_mm_add_epi32(sums, _mm_set1_epi32(lumaOffset)), shift);
}

// Two 2×2 blocks, four pixels of each row: [U0, U1, V0, V1] as 32-bit lanes.
VISTREL_SSSE3 __m128i chromaOfTwo(__m128i top, __m128i bottom) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low =
        _mm_add_epi16(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero));
    const __m128i high =
        _mm_add_epi16(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero));
    // Each block's B, G, R, X summed over its four pixels.
    const __m128i blocks =
        _mm_add_epi16(_mm_unpacklo_epi64(low, high), _mm_unpackhi_epi64(low, high));
    const __m128i u = _mm_madd_epi16(blocks, _mm_setr_epi16(std::int16_t(uB), std::int16_t(uG),
                                                            std::int16_t(uR), 0, std::int16_t(uB),
                                                            std::int16_t(uG), std::int16_t(uR), 0));
    const __m128i v = _mm_madd_epi16(blocks, _mm_setr_epi16(std::int16_t(vB), std::int16_t(vG),
                                                            std::int16_t(vR), 0, std::int16_t(vB),
                                                            std::int16_t(vG), std::int16_t(vR), 0));
    return _mm_srai_epi32(_mm_add_epi32(_mm_hadd_epi32(u, v), _mm_set1_epi32(chromaOffset)),
                          shift + 2);
}

// The same integer arithmetic as convertRowPair, so the results are identical, eight pixels of
// each row at a time: a recording converts every frame, and the plain loop cost a 1080p
// recording a sixth of a core. Returns the columns done.
__attribute__((target("ssse3"))) int convertRowPairSsse3(const std::uint8_t* top,
                                                         const std::uint8_t* bottom, int width,
                                                         std::uint8_t* yTop, std::uint8_t* yBottom,
                                                         std::uint8_t* u, std::uint8_t* v) {
    const __m128i zero = _mm_setzero_si128();
    // Packed to bytes the blocks come as U0 U1 V0 V1 U2 U3 V2 V3: into U0..U3 then V0..V3.
    const __m128i chromaOrder =
        _mm_setr_epi8(0, 1, 4, 5, 2, 3, 6, 7, -1, -1, -1, -1, -1, -1, -1, -1);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + 4 * x));
        const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + 4 * x + 16));
        const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + 4 * x));
        const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + 4 * x + 16));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(yTop + x),
                         _mm_packus_epi16(_mm_packs_epi32(lumaOfFour(a0), lumaOfFour(a1)), zero));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(yBottom + x),
                         _mm_packus_epi16(_mm_packs_epi32(lumaOfFour(b0), lumaOfFour(b1)), zero));
        const __m128i chroma = _mm_shuffle_epi8(
            _mm_packus_epi16(_mm_packs_epi32(chromaOfTwo(a0, b0), chromaOfTwo(a1, b1)), zero),
            chromaOrder);
        const auto packed = std::uint64_t(_mm_cvtsi128_si64(chroma));
        std::memcpy(u + x / 2, &packed, 4);
        std::memcpy(v + x / 2, reinterpret_cast<const char*>(&packed) + 4, 4);
    }
    return x;
}

#define VISTREL_AVX2 __attribute__((target("avx2"))) inline

// As weighted, lumaOfFour and chromaOfTwo, on two groups at once: each 128-bit half of a
// register is one group, and every instruction used works within its half.
VISTREL_AVX2 __m256i weighted(__m256i low, __m256i high, int cB, int cG, int cR) {
    const __m256i coefficients = _mm256_setr_epi16(
        std::int16_t(cB), std::int16_t(cG), std::int16_t(cR), 0, std::int16_t(cB), std::int16_t(cG),
        std::int16_t(cR), 0, std::int16_t(cB), std::int16_t(cG), std::int16_t(cR), 0,
        std::int16_t(cB), std::int16_t(cG), std::int16_t(cR), 0);
    return _mm256_hadd_epi32(_mm256_madd_epi16(low, coefficients),
                             _mm256_madd_epi16(high, coefficients));
}

VISTREL_AVX2 __m256i lumaOfFour(__m256i pixels) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i sums = weighted(_mm256_unpacklo_epi8(pixels, zero),
                                  _mm256_unpackhi_epi8(pixels, zero), yB, yG, yR);
    return _mm256_srai_epi32(_mm256_add_epi32(sums, _mm256_set1_epi32(lumaOffset)), shift);
}

VISTREL_AVX2 __m256i chromaOfTwo(__m256i top, __m256i bottom) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low =
        _mm256_add_epi16(_mm256_unpacklo_epi8(top, zero), _mm256_unpacklo_epi8(bottom, zero));
    const __m256i high =
        _mm256_add_epi16(_mm256_unpackhi_epi8(top, zero), _mm256_unpackhi_epi8(bottom, zero));
    const __m256i blocks =
        _mm256_add_epi16(_mm256_unpacklo_epi64(low, high), _mm256_unpackhi_epi64(low, high));
    const __m256i u = _mm256_madd_epi16(
        blocks, _mm256_setr_epi16(std::int16_t(uB), std::int16_t(uG), std::int16_t(uR), 0,
                                  std::int16_t(uB), std::int16_t(uG), std::int16_t(uR), 0,
                                  std::int16_t(uB), std::int16_t(uG), std::int16_t(uR), 0,
                                  std::int16_t(uB), std::int16_t(uG), std::int16_t(uR), 0));
    const __m256i v = _mm256_madd_epi16(
        blocks, _mm256_setr_epi16(std::int16_t(vB), std::int16_t(vG), std::int16_t(vR), 0,
                                  std::int16_t(vB), std::int16_t(vG), std::int16_t(vR), 0,
                                  std::int16_t(vB), std::int16_t(vG), std::int16_t(vR), 0,
                                  std::int16_t(vB), std::int16_t(vG), std::int16_t(vR), 0));
    return _mm256_srai_epi32(
        _mm256_add_epi32(_mm256_hadd_epi32(u, v), _mm256_set1_epi32(chromaOffset)), shift + 2);
}

// Sixteen pixels: 0-3 with 8-11 and 4-7 with 12-15.
VISTREL_AVX2 void loadHalves(const std::uint8_t* pixels, __m256i& first, __m256i& second) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
    const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + 32));
    first = _mm256_permute2x128_si256(p, q, 0x20);
    second = _mm256_permute2x128_si256(p, q, 0x31);
}

// The low eight bytes of each half, side by side.
VISTREL_AVX2 __m128i lowHalves(__m256i packed) {
    return _mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, 0b1000));
}

// Sixteen pixels of each row at a time, the same arithmetic again: at 4K the eight-pixel path
// took 10 to 20 ms of each frame's 33 on the thread that grabs the screen. Pixels 0-3 and 8-11
// go into one register, 4-7 and 12-15 into the other, so that each half does what one turn of
// the eight-pixel path does. Returns the columns done.
__attribute__((target("avx2"))) int convertRowPairAvx2(const std::uint8_t* top,
                                                       const std::uint8_t* bottom, int width,
                                                       std::uint8_t* yTop, std::uint8_t* yBottom,
                                                       std::uint8_t* u, std::uint8_t* v) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i chromaOrder =
        _mm256_setr_epi8(0, 1, 4, 5, 2, 3, 6, 7, -1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 4, 5, 2, 3,
                         6, 7, -1, -1, -1, -1, -1, -1, -1, -1);
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        __m256i a0, a1, b0, b1;
        loadHalves(top + 4 * x, a0, a1);
        loadHalves(bottom + 4 * x, b0, b1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(yTop + x),
                         lowHalves(_mm256_packus_epi16(
                             _mm256_packs_epi32(lumaOfFour(a0), lumaOfFour(a1)), zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(yBottom + x),
                         lowHalves(_mm256_packus_epi16(
                             _mm256_packs_epi32(lumaOfFour(b0), lumaOfFour(b1)), zero)));
        // U0-U3 V0-V3 U4-U7 V4-V7.
        const __m128i chroma = lowHalves(_mm256_shuffle_epi8(
            _mm256_packus_epi16(_mm256_packs_epi32(chromaOfTwo(a0, b0), chromaOfTwo(a1, b1)), zero),
            chromaOrder));
        const __m128i us = _mm_unpacklo_epi32(chroma, _mm_srli_si128(chroma, 8));
        const __m128i vs =
            _mm_unpacklo_epi32(_mm_srli_si128(chroma, 4), _mm_srli_si128(chroma, 12));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(u + x / 2), us);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(v + x / 2), vs);
    }
    return x;
}

const bool hasSsse3 = __builtin_cpu_supports("ssse3");
const bool hasAvx2 = __builtin_cpu_supports("avx2");
#endif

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
        int done = 0;
#ifdef VISTREL_SSSE3_CONVERSION
        if (hasAvx2)
            done = convertRowPairAvx2(top, bottom, width, yTop, yBottom, u, v);
        if (hasSsse3)
            done += convertRowPairSsse3(top + 4 * done, bottom + 4 * done, width - done,
                                        yTop + done, yBottom + done, u + done / 2, v + done / 2);
#endif
        convertRowPair(top, bottom, done, width, yTop, yBottom, u, v);
    }
}
