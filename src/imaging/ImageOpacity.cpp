/*
 * Looks through the alpha values row by row and stops at the first one below 255, so only an
 * opaque image costs a full pass.
 */
#include "imaging/ImageOpacity.h"

bool isOpaque(const QImage& image) {
    if (!image.hasAlphaChannel())
        return true;
    // Both ARGB32 layouts keep alpha in the same bits, so premultiplied pixels are read without a
    // conversion.
    const QImage argb = image.format() == QImage::Format_ARGB32 ||
                                image.format() == QImage::Format_ARGB32_Premultiplied
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}
