// The text and background colours around one recognised line, so that a translation can be
// painted over the line in matching colours.
#pragma once

#include "annotation/RGBAColor.h"
#include "ocr/OCRLine.h"

#include <QImage>

#include <optional>

struct OCRLinePalette {
    RGBAColor text;
    RGBAColor background;

    // The palette of `line` in `image`, the image its rectangle was recognised in; none when
    // the line or its surroundings hold too few opaque pixels. Reads only the line's inner
    // part and four thin bands around it.
    [[nodiscard]] static std::optional<OCRLinePalette> sample(const QImage& image,
                                                              const OCRLine& line);
};
