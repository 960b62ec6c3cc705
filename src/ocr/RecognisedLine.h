// One text line as the engine read it, with the box of each of its characters.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <algorithm>

struct RecognisedLine {
    QString text;
    // Pixels of the whole input image, y-down.
    QRectF rect;
    // One per UTF-16 unit of `text`; a null rectangle for the spaces put between words.
    QList<QRectF> characterBoxes;
    // The engine's mean confidence over the characters, 0 to 1.
    float confidence = 0;

    // The union of the boxes of text[start, start + length); null when none has a box.
    [[nodiscard]] QRectF boxOf(qsizetype start, qsizetype length) const {
        QRectF box;
        for (qsizetype i = std::max<qsizetype>(start, 0);
             i < std::min(start + length, characterBoxes.size()); ++i) {
            if (!characterBoxes[i].isNull())
                box = box.isNull() ? characterBoxes[i] : box.united(characterBoxes[i]);
        }
        return box;
    }
};
