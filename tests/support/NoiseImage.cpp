/*
 * Fills the image row by row from a generator seeded by the caller, so the same size and seed give
 * the same picture, converted only if another format is asked for.
 */
#include "support/NoiseImage.h"

#include <QRandomGenerator>

QImage noiseImage(int width, int height, quint32 seed, QImage::Format format) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return format == image.format() ? image : image.convertToFormat(format);
}
