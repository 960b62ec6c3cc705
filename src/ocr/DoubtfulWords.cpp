#include "ocr/DoubtfulWords.h"

#include "ocr/ScriptGuess.h"

#include <QHash>

#include <algorithm>

namespace {

// Below this the first reading is doubtful; the Chinese one must reach the second figure.
constexpr float kDoubtful = 0.5F;
constexpr float kSureChinese = 0.8F;
constexpr double kHanHeight = 0.85;

// A word of symbols alone ("##", "#£#") is how the English model reads what it cannot.
bool isDoubtful(const RecognisedWord& word) {
    return word.confidence < kDoubtful ||
           (word.text.size() > 1 && std::none_of(word.text.begin(), word.text.end(),
                                                 [](QChar c) { return c.isLetterOrNumber(); }));
}

// One Han character the English model took for a pair of Latin characters ("按" as "$8"): a
// word as tall as its line and about as wide as tall, where looksChinese needs more than one
// glyph to judge. Its Chinese reading must still be sure to be taken.
bool mayBeOneHanCharacter(const RecognisedWord& word, double lineHeight) {
    if (word.rect.height() < kHanHeight * lineHeight || isFigure(word.text) || hasHan(word.text))
        return false;
    const double aspect = word.rect.width() / word.rect.height();
    return aspect >= 0.75 && aspect <= 1.33;
}

} // namespace

bool hasHan(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Han; });
}

bool isFigure(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isDigit() || QStringView(u".,:%+-/").contains(c);
    });
}

QHash<int, double> lineHeights(const QList<RecognisedWord>& words) {
    QHash<int, double> heights;
    for (const RecognisedWord& word : words)
        heights[word.line] = std::max(heights.value(word.line), word.rect.height());
    return heights;
}

bool looksMisreadChinese(const QImage& image, const RecognisedWord& word, double lineHeight) {
    // Han characters reach from the top of the line to its bottom; a Latin word without
    // capitals or ascenders ("as", "run") crosses as many strokes but is lower.
    if (word.rect.height() < kHanHeight * lineHeight)
        return false;
    const bool latinInIt = std::any_of(word.text.begin(), word.text.end(), [](QChar c) {
        return !c.isSpace() && c.script() != QChar::Script_Han && c.unicode() < 0x2E80;
    });
    if (!latinInIt || isFigure(word.text))
        return false;
    const QRect area = word.rect.toAlignedRect().intersected(image.rect());
    return !area.isEmpty() && looksChinese(image.copy(area));
}

void rereadDoubtfulWords(const QImage& image, QList<RecognisedWord>& words,
                         const std::function<QList<RecognisedWord>(const QImage&)>& readChinese) {
    const QHash<int, double> heights = lineHeights(words);
    for (RecognisedWord& word : words) {
        if (word.rect.isEmpty())
            continue;
        const bool chineseStrokes = looksMisreadChinese(image, word, heights.value(word.line));
        if (!chineseStrokes && !isDoubtful(word) &&
            !mayBeOneHanCharacter(word, heights.value(word.line)))
            continue;
        // White around the word, as the engine finds it in a block.
        const int pad = std::max(4, int(word.rect.height() / 2));
        const QRect area =
            word.rect.toAlignedRect().adjusted(-pad, -pad, pad, pad).intersected(image.rect());
        if (area.isEmpty())
            continue;
        const QList<RecognisedWord> again = readChinese(image.copy(area));
        // The parts read on the word itself: the white around it may catch a neighbour's edge.
        const QRectF onWord = word.rect.translated(-area.topLeft());
        QString text;
        float lowest = 1;
        float sum = 0;
        int parts = 0;
        for (const RecognisedWord& part : again) {
            if (!onWord.contains(part.rect.center()))
                continue;
            text += part.text;
            lowest = std::min(lowest, part.confidence);
            sum += part.confidence;
            ++parts;
        }
        if (text.isEmpty() || !hasHan(text))
            continue;
        // Strokes that look Chinese read as Chinese are taken however unsure the engine is of
        // a character: the first reading was no reading of them at all.
        if (chineseStrokes || (lowest >= kSureChinese && lowest > word.confidence)) {
            word.text = text;
            word.confidence = chineseStrokes ? sum / float(parts) : lowest;
        }
    }
}
