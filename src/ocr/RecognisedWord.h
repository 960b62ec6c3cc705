// One word as the engine read it, before words are merged into phrases.
#pragma once

#include "ocr/TextSpan.h"

#include <QList>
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
    // The box of each character of `text` in the engine's pixels, for a second look at part of
    // the word; empty when the engine's characters did not add up to the word's text, and
    // once the word is placed in another image.
    QList<QRectF> characterBoxes;
    // The engine's confidence (0 to 1) of each character of `text`, beside its box; empty
    // when the boxes are.
    QList<float> characterConfidences;
    // Stretches of `text` that a second reading disagreed with and none settled: shown as
    // unsure whatever the word's confidence.
    QList<TextSpan> unsure{};
};

// Below this a word's reading is shown as unsure.
inline constexpr float kUnsureWord = 0.5F;
