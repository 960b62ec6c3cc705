/*
 * Judges whether one recognised line is worth sending to translation. The line is trimmed and then
 * put through a chain of rejections, and the first that applies ends the matter. Text tests come
 * first, then the shape of the box, then counts of letters, digits and symbols taken in one pass.
 * Lines with CJK characters or inner blanks are accepted before the last rule, which judges single
 * words by their capitals.
 */
#include "ocr/TextCharacterClasses.h"
#include "ocr/TextReflow.h"

#include <QSet>

#include <algorithm>

using namespace TextClasses;

namespace {

constexpr float kLeastConfidence = 0.25F;

bool inRange(char32_t s, char32_t low, char32_t high) {
    return s >= low && s <= high;
}

// Punctuation, symbols, box drawing and the joiners of emoji sequences: what makes a line
// look like a decoration rather than words.
bool isSymbolLike(char32_t s) {
    return isSymbol(s) || isPunctuation(s) || inRange(s, 0x2190, 0x21FF) ||
           inRange(s, 0x2300, 0x23FF) || inRange(s, 0x2460, 0x24FF) || inRange(s, 0x2500, 0x257F) ||
           inRange(s, 0x25A0, 0x27BF) || inRange(s, 0x2B00, 0x2BFF) || s == 0x200D || s == 0xFE0F;
}

QStringView trimmedAll(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isWhitespaceOrNewline(text[start].unicode()))
        ++start;
    while (end > start && isWhitespaceOrNewline(text[end - 1].unicode()))
        --end;
    return text.sliced(start, end - start);
}

} // namespace

bool isTranslatableLine(const OCRLine& line) {
    const QStringView t = trimmedAll(line.text);
    if (t.isEmpty())
        return false;
    if (linkPattern().match(t.toString()).hasMatch())
        return false;
    if (!containsLetter(t))
        return false;
    // A confidence of 0 counts as no score and passes; exactly 0.25 passes too.
    if (line.confidence > 0 && line.confidence < kLeastConfidence)
        return false;
    const QList<char32_t> list = scalars(t);
    if (isSymbolScalar(list.first()))
        return false;
    // Short and squarish boxes go: 30 by 30 with three characters is rejected, 60 by 30 goes on.
    // The height test also guards the division.
    if (line.rect.height() > 0 && line.rect.width() / line.rect.height() < 1.25 &&
        characters(t).size() < 4)
        return false;

    int letters = 0, cjk = 0, digits = 0, symbols = 0, nonBlank = 0;
    for (char32_t s : list) {
        letters += isLetter(s);
        cjk += isCJKScalar(s);
        digits += isDecimalDigit(s);
        symbols += isSymbolLike(s);
        nonBlank += !isWhitespaceOrNewline(s);
    }
    if (cjk == 0 && (letters < 2 || nonBlank < 3 || letters < digits))
        return false;
    if (cjk == 1 && letters < 2)
        return false;
    if (symbols > 0 && letters < 4)
        return false;
    // Four symbols among ten non-blank characters still pass, five do not.
    if (nonBlank > 0 && double(symbols) / nonBlank > 0.4)
        return false;
    const QString lower = t.toString().toLower();
    // The set holds views into `lower`, which must outlive it.
    QSet<QStringView> distinct;
    for (QStringView character : characters(lower))
        distinct.insert(character);
    if (distinct.size() == 1)
        return false;
    if (cjk > 0)
        return true;
    if (std::any_of(list.begin(), list.end(), isWhitespaceOrNewline))
        return true;
    // "Hello" passes, while "HTTP" and "fileName" are rejected.
    if (list.size() > 2) {
        bool allLettersUpper = true;
        for (char32_t s : list)
            if (isLetter(s) && !isUppercaseLetter(s))
                allLettersUpper = false;
        const bool innerCapital = std::any_of(list.begin() + 1, list.end(), isUppercaseLetter);
        if (allLettersUpper || innerCapital)
            return false;
    }
    return true;
}
