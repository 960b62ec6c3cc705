// A second look at the words the mixed engine read doubtfully. Trying English first, the
// engine now and then keeps a poor Latin reading of a small or grey Chinese word ("在线" read
// as "##") where the Chinese model alone reads it surely.
#pragma once

#include "ocr/RecognisedWord.h"

#include <QImage>
#include <QList>

#include <functional>

// Reads the area of every doubtful word of `words` (found in `image`, 8-bit grey) again with
// `readChinese` and takes the Chinese reading when it is sure and surer than the first.
void rereadDoubtfulWords(const QImage& image, QList<RecognisedWord>& words,
                         const std::function<QList<RecognisedWord>(const QImage&)>& readChinese);
