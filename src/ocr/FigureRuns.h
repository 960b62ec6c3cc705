// A second look at the figures the Chinese model read. It reads the digits of a Chinese line
// but now and then takes the ring of a per cent sign for a 9 ("96%" as "9696", "37%" as
// "379%"), where the English model reads the same pixels right.
#pragma once

#include "ocr/RecognisedWord.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// The runs of figures (digits with the separators of numbers, dates and percentages) of
// `text` that hold a per cent sign and a digit, as [start, end) indexes.
struct FigureRun {
    qsizetype start = 0;
    qsizetype end = 0;
};
[[nodiscard]] QList<FigureRun> percentRuns(const QString& text);

// Reads the area of every run of `words` percentRuns finds (read in `image`, 8-bit grey, with
// their characters' boxes) again with `readEnglish`, and puts its reading in place of the
// run's when that is a figure read surely. Other figures are left alone: the Chinese model
// reads them right as often as the English one, and their second reading would cost an
// English engine beside the Chinese ones on pages that need no other.
void rereadFigures(const QImage& image, QList<RecognisedWord>& words,
                   const std::function<QList<RecognisedWord>(const QImage&)>& readEnglish);
