// Screen pixels into the movie's colour: 32-bit BGRX (Qt's RGB32 in memory on little-endian
// machines) to limited-range BT.709 YUV 4:2:0, each chroma sample the mean of its 2×2 pixels.
// A plain loop over pairs of rows: about three times faster than libswscale's general path
// for this one conversion, which a recording runs 30 times a second.
#pragma once

#include <cstdint>

struct YuvPlanes {
    std::uint8_t* y;
    int yStride;
    std::uint8_t* u;
    int uStride;
    std::uint8_t* v;
    int vStride;
};

// `width` and `height` are even; `bgrx` holds height rows of width pixels, `stride` bytes apart.
void convertBgrxToYuv420(const std::uint8_t* bgrx, int stride, int width, int height,
                         const YuvPlanes& out);
