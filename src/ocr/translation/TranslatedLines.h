// Turning the per-line answers of a translation into the lines painted over the image.
#pragma once

#include "annotation/OCRTranslatedLine.h"
#include "ocr/OCRLine.h"

#include <QImage>
#include <QList>
#include <QStringList>

// One translated line for each recognised line that has a non-blank answer at its index, in
// line order, its rectangle moved by (dx, dy) and its colours sampled around the line in
// `image` (none without an image or a palette). Answers beyond the last line are ignored.
[[nodiscard]] QList<OCRTranslatedLine> buildTranslatedLines(const QList<OCRLine>& lines,
                                                            const QStringList& translations,
                                                            const QImage& image, double dx = 0,
                                                            double dy = 0);
