// The result of one text recognition.
#pragma once

#include "ocr/OCRLine.h"

#include <QList>
#include <QString>

struct OCRResult {
    // The page's arrangement: columns one after another, blank lines at vertical gaps,
    // indentation as spaces; "" when nothing was recognised.
    QString text;
    // Every visual line: the leftmost column top to bottom, then the next column, and so on.
    QList<OCRLine> lines;
};
