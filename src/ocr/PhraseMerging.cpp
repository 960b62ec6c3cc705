/*
 * Joins recognised words into runs of text in the order they are given. Each word is trimmed and
 * compared only with the phrase built last, so the words of a line must arrive together and from
 * left to right. A close word is appended, with or without a space; another one starts a new
 * phrase. A phrase gathers text, bounds, unsure stretches and a confidence weighted by characters,
 * and is turned into a y-up box at the end.
 */
#include "ocr/PhraseMerging.h"

#include "ocr/TextCharacterClasses.h"

#include <algorithm>

namespace {

// Ideographs, kana, hangul and the full-width punctuation set between them: no spaces.
bool isWideScalar(char32_t s) {
    return TextClasses::isCJKScalar(s) || (s >= 0x3000 && s <= 0x303F) ||
           (s >= 0xFF00 && s <= 0xFFEF);
}

// The stretches of the word's text to show as unsure: those a second reading left unsettled,
// or the whole word when it was read with a low confidence.
QList<TextSpan> unsureSpans(const RecognisedWord& word) {
    // Marked stretches win over the confidence: a doubtful word that has some shows only those,
    // not its whole text.
    if (word.confidence >= kUnsureWord && word.unsure.isEmpty())
        return {};
    if (word.unsure.isEmpty())
        return {{0, word.text.size()}};
    QList<TextSpan> spans;
    for (const TextSpan& span : word.unsure) {
        // A span reaching past the text is cut to it: {3, 5} in a word of four becomes {3, 1}, and
        // one wholly outside is dropped.
        const qsizetype start = std::clamp<qsizetype>(span.start, 0, word.text.size());
        const qsizetype end = std::clamp<qsizetype>(span.end(), start, word.text.size());
        if (end > start)
            spans.append({start, end - start});
    }
    std::sort(spans.begin(), spans.end(),
              [](const TextSpan& a, const TextSpan& b) { return a.start < b.start; });
    return spans;
}

struct Phrase {
    QString text;
    QRectF rect;
    double confidenceSum = 0;
    int characters = 0;
    int line = 0;
    QList<TextSpan> unsure;

    // The space goes in first because the spans are shifted by the text's length so far: after
    // "ab" and a space, a span {0, 2} becomes {3, 2}.
    void add(const RecognisedWord& word, bool withSpace) {
        if (withSpace)
            text += u' ';
        for (const TextSpan& span : unsureSpans(word))
            unsure.append({text.size() + span.start, span.length});
        text += word.text;
        rect = rect.isNull() ? word.rect : rect.united(word.rect);
        // At least one, so that the sums can be divided by the count. One character at 40 and
        // three at 80 average 70.
        const int count = std::max<int>(1, int(TextClasses::characters(word.text).size()));
        confidenceSum += double(word.confidence) * count;
        characters += count;
        line = word.line;
    }
};

bool closeEnough(const Phrase& phrase, const RecognisedWord& word) {
    if (word.line != phrase.line)
        return false;
    const int wordCharacters = std::max<int>(1, int(TextClasses::characters(word.text).size()));
    // The mean over both boxes: 100 and 50 pixels for 10 and 5 characters give 10, so a gap below
    // 10 joins. Overlapping boxes have a negative gap and join too.
    const double characterWidth =
        (phrase.rect.width() + word.rect.width()) / (phrase.characters + wordCharacters);
    const double gap = word.rect.left() - phrase.rect.right();
    return gap < characterWidth;
}

bool needsSpace(const Phrase& phrase, const RecognisedWord& word) {
    // Two UTF-16 units, since an ideograph outside the basic plane is a surrogate pair.
    const QList<char32_t> before = TextClasses::scalars(
        QStringView(phrase.text).last(std::min<qsizetype>(2, phrase.text.size())));
    const QList<char32_t> after = TextClasses::scalars(
        QStringView(word.text).first(std::min<qsizetype>(2, word.text.size())));
    const bool wideBefore = !before.isEmpty() && isWideScalar(before.last());
    const bool wideAfter = !after.isEmpty() && isWideScalar(after.first());
    if (wideBefore && wideAfter)
        return false;
    if (wideBefore || wideAfter) {
        // Between Chinese and Latin text the page decides: a visible gap keeps its space.
        const double gap = word.rect.left() - phrase.rect.right();
        return gap > 0.2 * std::max(phrase.rect.height(), word.rect.height());
    }
    return true;
}

} // namespace

QList<OCRService::Box> mergeIntoPhrases(const QList<RecognisedWord>& words, double imageHeight) {
    QList<Phrase> phrases;
    for (const RecognisedWord& word : words) {
        const QString text = word.text.trimmed();
        if (text.isEmpty() || word.rect.width() < 1 || word.rect.height() < 1)
            continue;
        RecognisedWord trimmed = word;
        trimmed.text = text;
        const qsizetype leading = word.text.indexOf(text);
        // The trailing blanks are cut first, while positions still count from the untrimmed start;
        // cutting the leading ones then moves the spans back.
        trimmed.unsure = afterEdit(afterEdit(word.unsure, text.size() + leading,
                                             word.text.size() - text.size() - leading, 0),
                                   0, leading, 0);
        if (!phrases.isEmpty() && closeEnough(phrases.last(), trimmed)) {
            phrases.last().add(trimmed, needsSpace(phrases.last(), trimmed));
            continue;
        }
        Phrase phrase;
        phrase.add(trimmed, false);
        phrases.append(phrase);
    }
    QList<OCRService::Box> boxes;
    for (const Phrase& phrase : phrases)
        boxes.append({phrase.text, toYUp(phrase.rect, imageHeight),
                      float(phrase.confidenceSum / phrase.characters), phrase.unsure});
    return boxes;
}
