/*
 * Pure arithmetic that fits an image into a view and carries line boxes along with it. The scale
 * gives the image rectangle, and both together place each line.
 */
#include "ocr/result/PreviewGeometry.h"

#include <algorithm>

double previewScale(QSizeF bounds, QSize pixels) {
    // A size without pixels gives 0, which also shrinks the image rectangle to nothing.
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return 0;
    return std::min(bounds.width() / pixels.width(), bounds.height() / pixels.height());
}

// Bounds of 400 by 300 and 800 by 400 pixels give scale 0.5 and a 400 by 200 rectangle at (0, 50).
YUpRect previewImageRect(QSizeF bounds, QSize pixels) {
    const double scale = previewScale(bounds, pixels);
    const double width = pixels.width() * scale;
    const double height = pixels.height() * scale;
    return YUpRect::fromOriginAndSize(bounds.width() / 2 - width * 0.5,
                                      bounds.height() / 2 - height * 0.5, width, height);
}

YUpRect previewLineBox(const YUpRect& imageRect, double scale, const YUpRect& line) {
    return YUpRect::fromOriginAndSize(imageRect.minX + line.minX * scale,
                                      imageRect.minY + line.minY * scale, line.width() * scale,
                                      line.height() * scale);
}

bool isDrawablePreviewBox(const YUpRect& box) {
    return box.width() >= 2 && box.height() >= 2;
}

double previewFontSize(double boxHeight) {
    // A height of 20 gives 14.4.
    return std::clamp(boxHeight * 0.72, 7.0, 24.0);
}

double previewTextWidth(double boxWidth) {
    return std::max(boxWidth * 1.1, 20.0);
}
