// One translated line to be painted over the image in the place of the recognised line.
#pragma once

#include "annotation/RGBAColor.h"
#include "annotation/YUpGeometry.h"

#include <QString>

#include <optional>

struct OCRTranslatedLine {
    // Pixels of the recognised image, origin at the bottom left.
    YUpRect rect;
    QString text;
    std::optional<RGBAColor> textColor;
    std::optional<RGBAColor> backgroundColor;
};
