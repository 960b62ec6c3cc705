// One word as the engine read it, before words are merged into phrases.
#pragma once

#include <QRectF>
#include <QString>

struct RecognisedWord {
    QString text;
    // Pixels of the whole input image, y-down as the engine and QImage count rows.
    QRectF rect;
    // 0 to 1.
    float confidence = 0;
    // Words of one engine text line share the number; merging never crosses lines.
    int line = 0;
};
