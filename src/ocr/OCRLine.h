// One recognised visual line.
#pragma once

#include "annotation/YUpGeometry.h"
#include "ocr/TextSpan.h"

#include <QString>

struct OCRLine {
    // The line's boxes from left to right, spaced by their gaps; never empty.
    QString text;
    // The union of the line's boxes, in pixels of the recognised image, origin at the bottom left.
    YUpRect rect;
    // The smallest confidence among the line's boxes, 0 to 1.
    float confidence = 0;
    // The stretches of `text` the engine was unsure of (a word read with a low confidence, a
    // figure whose second reading disagreed), in order; the user should check them.
    QList<TextSpan> unsure{};
};
