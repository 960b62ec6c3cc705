// A second look at the words the mixed engine read doubtfully. Trying English first, the
// engine now and then keeps a poor Latin reading of a small or grey Chinese word ("在线" read
// as "##") where the Chinese model alone reads it surely.
#pragma once

#include "ocr/RecognisedWord.h"

#include <QHash>
#include <QImage>
#include <QList>

#include <functional>

// Reads the area of every doubtful word of `words` (found in `image`, 8-bit grey) again with
// `readChinese` and takes the Chinese reading when it is sure and surer than the first, or
// when the word looks like misread Chinese and the Chinese model reads Han characters there.
void rereadDoubtfulWords(const QImage& image, QList<RecognisedWord>& words,
                         const std::function<QList<RecognisedWord>(const QImage&)>& readChinese);

// Whether `word`, read at its rectangle of `image` (8-bit grey) in a line whose tallest word is
// `lineHeight` high, holds Latin letters or symbols where the strokes look like Han characters:
// the English model's reading of Chinese it cannot read ("在线" as "7£4%", "状态" as "KA").
// Figures are never taken for it.
[[nodiscard]] bool looksMisreadChinese(const QImage& image, const RecognisedWord& word,
                                       double lineHeight);

// The height of the tallest word of each line of `words`.
[[nodiscard]] QHash<int, double> lineHeights(const QList<RecognisedWord>& words);

[[nodiscard]] bool hasHan(const QString& text);

// Digits with the separators of numbers, dates, times and percentages alone.
[[nodiscard]] bool isFigure(const QString& text);
