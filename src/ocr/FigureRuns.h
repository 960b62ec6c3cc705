// A second look at the Latin runs of Chinese text that a user copies and trusts: figures,
// prices, sizes, times and paths. The Chinese model reads the text around them well but now
// and then drops a currency sign ("¥286" as "286"), takes one for a Han character ("€" as
// "人"), reads × as "X", a slash of a path as "y" or the ring of a per cent sign as a 9, and at
// times changes a digit ("28%" as "18%"). The English model reads the same pixels right, once
// they are enlarged.
#pragma once

#include "ocr/RecognisedWord.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// A stretch [start, end) of a word's text.
struct FigureRun {
    qsizetype start = 0;
    qsizetype end = 0;
};

// The runs of Latin characters (anything but CJK and spaces) of `text` that hold a digit, a
// currency sign, a times sign or a slash.
[[nodiscard]] QList<FigureRun> figureRuns(const QString& text);

// Below this a word's confidence says its figures may be wrong: the readings disagreed on a
// digit and none was sure.
inline constexpr float kUnsureFigure = 0.3F;

using AreaReader = std::function<QList<RecognisedWord>(const QImage&)>;

// Reads the area of every figure run of `words` (read in `image`, 8-bit grey, with their
// characters' boxes), enlarged and with a character's room on each side, again with
// `readEnglish`. Its reading takes the run's place when it keeps every digit, sign and
// separator between digits and the English model is sure enough of it, or when it changes a
// digit and `readChinese` reads the same digits there (with a digit fewer only where both
// read the brackets round the whole figure). When no two readings agree on the
// digits, or the English one reads them without the first one's per cent sign or a separator
// between them, the first is kept, the run is marked in the word's `unsure` and the word's
// confidence is lowered to kUnsureFigure.
void rereadFigures(const QImage& image, QList<RecognisedWord>& words, const AreaReader& readEnglish,
                   const AreaReader& readChinese);
