// Reflow of recognised text into running paragraphs, and the filter of lines worth
// translating. Pure functions, safe on any thread.
#pragma once

#include "ocr/OCRLine.h"

#include <QString>

// Joins the lines of each paragraph ("\n\n" separates paragraphs) with a space, or with
// nothing between two CJK characters, unless the seam looks like a sentence end, a list item,
// a symbol, a link or address, a capitalised new start, or code.
[[nodiscard]] QString reflowText(const QString& text);

// The stretches `spans` of `text` where they stand in `reflowed`, its reflow: a reflow moves
// only white space, so each keeps its characters. None when `reflowed` is no reflow of `text`.
[[nodiscard]] QList<TextSpan> spansAfterReflow(const QString& text, const QString& reflowed,
                                               const QList<TextSpan>& spans);

// Whether the seam between the text built so far and the next line may be joined.
[[nodiscard]] bool shouldJoinLines(const QString& previous, const QString& next);

// Whether the recognised line is real text worth translating and laying over the image.
[[nodiscard]] bool isTranslatableLine(const OCRLine& line);
