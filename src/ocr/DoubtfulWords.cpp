#include "ocr/DoubtfulWords.h"

#include <algorithm>

namespace {

// Below this the first reading is doubtful; the Chinese one must reach the second figure.
constexpr float kDoubtful = 0.5F;
constexpr float kSureChinese = 0.8F;

// A word of symbols alone ("##", "#£#") is how the English model reads what it cannot.
bool isDoubtful(const RecognisedWord& word) {
    return word.confidence < kDoubtful ||
           (word.text.size() > 1 && std::none_of(word.text.begin(), word.text.end(),
                                                 [](QChar c) { return c.isLetterOrNumber(); }));
}

bool hasHan(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Han; });
}

} // namespace

void rereadDoubtfulWords(const QImage& image, QList<RecognisedWord>& words,
                         const std::function<QList<RecognisedWord>(const QImage&)>& readChinese) {
    for (RecognisedWord& word : words) {
        if (!isDoubtful(word) || word.rect.isEmpty())
            continue;
        // White around the word, as the engine finds it in a block.
        const int pad = std::max(4, int(word.rect.height() / 2));
        const QRect area =
            word.rect.toAlignedRect().adjusted(-pad, -pad, pad, pad).intersected(image.rect());
        if (area.isEmpty())
            continue;
        const QList<RecognisedWord> again = readChinese(image.copy(area));
        if (again.isEmpty())
            continue;
        // The parts read on the word itself: the white around it may catch a neighbour's edge.
        const QRectF onWord = word.rect.translated(-area.topLeft());
        QString text;
        float confidence = 1;
        for (const RecognisedWord& part : again) {
            if (!onWord.contains(part.rect.center()))
                continue;
            text += part.text;
            confidence = std::min(confidence, part.confidence);
        }
        if (!text.isEmpty() && hasHan(text) && confidence >= kSureChinese && confidence > word.confidence) {
            word.text = text;
            word.confidence = confidence;
        }
    }
}
