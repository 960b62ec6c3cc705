// The display image of a document: the source cropped to the crop rectangle (source pixels,
// y up) and turned clockwise by the rotation, and the map from source to display pixels.
#pragma once

#include "annotation/YUpGeometry.h"
#include "annotation/YUpTransform.h"

#include <QImage>
#include <QRect>
#include <QSizeF>

// The display size: the crop's size, with width and height exchanged for 90 and 270.
[[nodiscard]] QSizeF displaySizeFor(const YUpRect& cropRect, int rotation);

// The quarter turns of a picture of `size` (y up), clockwise by `rotation` degrees (0, 90, 180
// or 270): where each of its points lies in the turned picture.
[[nodiscard]] YUpTransform clockwiseTurn(int rotation, QSizeF size);

// The map from source pixels to display pixels: the crop's corner goes to the origin, then
// the clockwise turn by `rotation` (0, 90, 180 or 270).
[[nodiscard]] YUpTransform displayTransformFor(const YUpRect& cropRect, int rotation);

// The crop rectangle in the source's y-down pixel grid: whole pixels, the size rounded to the
// nearest pixel, kept inside the image.
[[nodiscard]] QRect cropToImageRect(const YUpRect& cropRect, QSize imageSize);

// The picture turned clockwise by `rotation` degrees (0, 90, 180 or 270), pixel for pixel.
[[nodiscard]] QImage turnedClockwise(const QImage& image, int rotation);

// The part `cut` of the source as an image of its own; null when its memory cannot be had.
using ImageCutter = QImage (*)(const QImage& source, const QRect& cut);
[[nodiscard]] QImage copiedCut(const QImage& source, const QRect& cut);

// The display image; the source itself when the crop is empty or lies outside it. Null when
// the cut or the turn cannot be copied: the uncropped source would show, and export, what the
// user cut away.
[[nodiscard]] QImage makeDisplayImage(const QImage& source, const YUpRect& cropRect, int rotation,
                                      ImageCutter cutter = copiedCut);
