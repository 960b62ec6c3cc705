// Where the translation preview puts the image and each translated line; all in points of the
// view with the origin at the bottom left, like the recognised lines.
#pragma once

#include "annotation/YUpGeometry.h"

#include <QSize>
#include <QSizeF>

// The factor that fits the pixels into the bounds whole; above 1 for a small image.
[[nodiscard]] double previewScale(QSizeF bounds, QSize pixels);
// The image's rectangle: the scaled pixel size centred in the bounds.
[[nodiscard]] YUpRect previewImageRect(QSizeF bounds, QSize pixels);
// A recognised line's box over the image drawn at `imageRect` with `scale`.
[[nodiscard]] YUpRect previewLineBox(const YUpRect& imageRect, double scale, const YUpRect& line);
// Boxes narrower or lower than 2 points are too small to carry text and are left out.
[[nodiscard]] bool isDrawablePreviewBox(const YUpRect& box);
// The text size for a box: 0.72 of its height, kept between 7 and 24.
[[nodiscard]] double previewFontSize(double boxHeight);
// The text may run a little past its box, and never narrower than 20.
[[nodiscard]] double previewTextWidth(double boxWidth);
