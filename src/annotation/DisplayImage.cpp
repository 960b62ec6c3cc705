/*
 * Works out where the cropped and turned picture lies and produces its pixels. The transform for
 * points and the cutting of pixels are separate paths that must agree on crop and direction, or
 * marks would drift from the picture. makeDisplayImage cuts first and turns second.
 */
#include "annotation/DisplayImage.h"

#include <QTransform>

#include <cmath>

QSizeF displaySizeFor(const YUpRect& cropRect, int rotation) {
    if (rotation == 90 || rotation == 270)
        return {cropRect.height(), cropRect.width()};
    return cropRect.size();
}

YUpTransform clockwiseTurn(int rotation, QSizeF size) {
    switch (rotation) {
    case 90:
        // A point (x, y) goes to (y, width - x). In a 40 by 30 picture the top left corner (0, 30)
        // lands on (30, 40), the top right of the turned one.
        return {0, -1, 1, 0, 0, size.width()};
    case 180:
        return {-1, 0, 0, -1, size.width(), size.height()};
    case 270:
        return {0, 1, -1, 0, size.height(), 0};
    default:
        return {};
    }
}

YUpTransform displayTransformFor(const YUpRect& cropRect, int rotation) {
    // The move must come first, as the turn expects the picture's corner at the origin.
    return YUpTransform::translation(-cropRect.minX, -cropRect.minY)
        .then(clockwiseTurn(rotation, cropRect.size()));
}

QRect cropToImageRect(const YUpRect& cropRect, QSize imageSize) {
    const double width = std::round(cropRect.width());
    const double height = std::round(cropRect.height());
    // The top edge is held while rounding: from 10.4 to 20 the height 9.6 becomes 10, so the
    // bottom moves to 10.
    const YUpRect rounded =
        integral(YUpRect::fromOriginAndSize(cropRect.minX, cropRect.maxY - height, width, height));
    const QRectF yDown = toYDown(rounded, imageSize.height());
    const QRect wholePixels(static_cast<int>(yDown.x()), static_cast<int>(yDown.y()),
                            static_cast<int>(yDown.width()), static_cast<int>(yDown.height()));
    return wholePixels.intersected(QRect(QPoint(0, 0), imageSize));
}

QImage turnedClockwise(const QImage& image, int rotation) {
    if (rotation == 0)
        return image;
    // Qt's y-down rotation by a positive angle turns the picture clockwise on screen, and
    // quarter turns copy pixels exactly, with no interpolation.
    return image.transformed(QTransform().rotate(rotation));
}

QImage copiedCut(const QImage& source, const QRect& cut) {
    return source.copy(cut);
}

QImage makeDisplayImage(const QImage& source, const YUpRect& cropRect, int rotation,
                        ImageCutter cutter) {
    if (std::round(cropRect.width()) < 1 || std::round(cropRect.height()) < 1)
        return source;
    const QRect cut = cropToImageRect(cropRect, source.size());
    if (cut.isEmpty())
        return source;
    // An uncropped source is used as it is, which saves a full copy.
    const QImage cropped = cut == source.rect() ? source : cutter(source, cut);
    if (cropped.isNull())
        return {};
    return turnedClockwise(cropped, rotation);
}
