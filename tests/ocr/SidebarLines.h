// Recognised lines for the sidebar's tests: 200 by 20 pixels at x 10, the given height up.
#pragma once

#include "ocr/OCRLine.h"

#include <QList>

inline OCRLine line(const QString& text, double y) {
    return {text, YUpRect::fromOriginAndSize(10, y, 200, 20), 0.9f};
}

inline const QList<OCRLine> englishLines{line(QStringLiteral("The weather is lovely today"), 100),
                                         line(QStringLiteral("We walk along the river"), 60)};
