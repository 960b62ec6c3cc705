// Rows of ruled tables. The layout rules find columns from gaps between boxes, so a table
// whose cells stand apart is read column by column; the cells of one ruled row are joined
// into one box first, so that a table is read row by row as it is meant.
#pragma once

#include "ocr/OCRLayout.h"

#include <QImage>
#include <QList>
#include <QRect>

// The bands between the horizontal rules of tables in the grey image (y-down pixels): a
// table is at least three rows stacked between rules of about the same extent.
[[nodiscard]] QList<QRect> findRuledRows(const QImage& grey);

// `boxes` with the boxes of each row band that lie on one text line joined into one box,
// their texts spaced by the line-text rule. `rows` are y-down in an image `imageHeight` high.
[[nodiscard]] QList<OCRService::Box> joinRuledRows(const QList<OCRService::Box>& boxes,
                                                   const QList<QRect>& rows, double imageHeight);
