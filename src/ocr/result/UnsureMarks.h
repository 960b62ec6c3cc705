// Where the words the engine was unsure of stand in the recognised text, so that the result
// window can mark them for the user to check before copying.
#pragma once

#include "ocr/OCRLine.h"
#include "ocr/TextSpan.h"

#include <QList>
#include <QString>

// The stretches of `text` (the recognition's layout text: each non-blank row a line of
// `lines`, in order, after its indentation) that the lines mark as unsure. A row that does not
// show its line as recognised (the text was edited) gets no marks.
[[nodiscard]] QList<TextSpan> unsureStretches(const QString& text, const QList<OCRLine>& lines);
