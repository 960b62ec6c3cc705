// A colour that names its pixel: the low bytes of x and y in red and green, their next four
// bits in blue. Unique for every pixel of a desktop up to 4096 × 4096, so a capture that is
// shifted, cut or scaled by even one pixel shows it.
#pragma once

#include <QRgb>

[[nodiscard]] inline QRgb coordinateColour(int x, int y) {
    return qRgb(x & 0xff, y & 0xff, ((x >> 8) & 0xf) << 4 | ((y >> 8) & 0xf));
}
