// Merges the engine's words into phrase boxes, so that the layout rules see runs of text
// rather than single words (Chinese comes back one character a word).
#pragma once

#include "ocr/OCRLayout.h"
#include "ocr/RecognisedWord.h"

#include <QList>

// Neighbouring words of one line closer than about one character width become one box; CJK
// meets CJK without a space. Boxes come back y-up in an image `imageHeight` pixels high.
[[nodiscard]] QList<OCRService::Box> mergeIntoPhrases(const QList<RecognisedWord>& words,
                                                      double imageHeight);
