/*
 * Rebuilds lines from single words, keeping one box for each UTF-16 unit of the text. Words are
 * grouped by line number, sorted by their left edge and appended one at a time, which grows text,
 * boxes and rectangle together. The line's confidence is the average of its words' weighted by
 * length.
 */
#include "ocr/WordLines.h"

#include <QHash>

#include <algorithm>

namespace {

bool isWide(QChar c) {
    return c.unicode() >= 0x2E80;
}

// Without a box per unit the width is divided evenly: a word 40 wide with four units gets boxes 10
// wide.
QList<QRectF> boxesOf(const RecognisedWord& word) {
    if (word.characterBoxes.size() == word.text.size())
        return word.characterBoxes;
    QList<QRectF> boxes;
    const double step = word.rect.width() / double(std::max<qsizetype>(1, word.text.size()));
    for (qsizetype i = 0; i < word.text.size(); ++i)
        boxes.append(
            QRectF(word.rect.x() + double(i) * step, word.rect.y(), step, word.rect.height()));
    return boxes;
}

void appendWord(RecognisedLine& line, const RecognisedWord& word) {
    // Words of Latin text are parted by a space; Chinese characters follow each other directly.
    if (!line.text.isEmpty() && !(isWide(line.text.back()) && isWide(word.text.front()))) {
        line.text.append(u' ');
        // The added space gets a null box, so that text and boxes keep the same length and index.
        line.characterBoxes.append(QRectF());
    }
    line.text.append(word.text);
    line.characterBoxes.append(boxesOf(word));
    line.rect = line.rect.isNull() ? word.rect : line.rect.united(word.rect);
}

} // namespace

QList<RecognisedLine> linesOfWords(const QList<RecognisedWord>& words) {
    QList<int> order;
    // The hash has no order of its own, so `order` remembers when each number first appeared. The
    // pointers refer to `words`, which must not change meanwhile.
    QHash<int, QList<const RecognisedWord*>> byLine;
    for (const RecognisedWord& word : words) {
        // Empty words must go here, since appendWord looks at a word's first character.
        if (word.text.isEmpty() || word.rect.isEmpty())
            continue;
        auto found = byLine.find(word.line);
        if (found == byLine.end()) {
            order.append(word.line);
            found = byLine.insert(word.line, {});
        }
        found->append(&word);
    }
    QList<RecognisedLine> lines;
    for (const int number : order) {
        QList<const RecognisedWord*> lineWords = byLine.value(number);
        std::stable_sort(lineWords.begin(), lineWords.end(),
                         [](const RecognisedWord* a, const RecognisedWord* b) {
                             return a->rect.left() < b->rect.left();
                         });
        RecognisedLine line;
        double weighted = 0;
        for (const RecognisedWord* word : lineWords) {
            appendWord(line, *word);
            // Four characters at 0.9 and one at 0.4 give 4.0 / 5 = 0.8.
            weighted += double(word->confidence) * double(word->text.size());
        }
        qsizetype characters = 0;
        for (const RecognisedWord* word : lineWords)
            characters += word->text.size();
        line.confidence = float(weighted / double(std::max<qsizetype>(1, characters)));
        lines.append(std::move(line));
    }
    return lines;
}
