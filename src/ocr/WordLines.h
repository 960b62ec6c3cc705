// The engine's lines put back together from the words of one reading, so that a caller that
// needs whole lines with the box of every character reads through the same repairs as the
// text the OCR window shows.
#pragma once

#include "ocr/RecognisedLine.h"
#include "ocr/RecognisedWord.h"

#include <QList>

// One line per engine line of `words` (their `line` numbers), in the order the lines first
// appear, each with its words from left to right: a space between words unless both sides are
// Chinese, and a box for every character. A word whose characters' boxes no longer match its
// text (read again, or mended) shares its rectangle out evenly among its characters.
[[nodiscard]] QList<RecognisedLine> linesOfWords(const QList<RecognisedWord>& words);
