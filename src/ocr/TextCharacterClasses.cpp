/*
 * Classifies Unicode scalars and grapheme clusters with Qt's category tables and fixed code point
 * ranges, and builds the patterns that find domains and links. Text is first split into clusters
 * or scalars, and the scalar tests then decide. Views handed back point into the caller's text,
 * which must outlive them. The only lasting state is constants and two patterns built on first
 * use.
 */
#include "ocr/TextCharacterClasses.h"

#include <QChar>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace TextClasses {
namespace {

bool inRange(char32_t scalar, char32_t low, char32_t high) {
    return scalar >= low && scalar <= high;
}

// PCRE's \b treats CJK ideographs as word characters, so a domain glued to Chinese text
// would have no boundary in front; the edges here are letters of alphabetic scripts and
// digits only, as Unicode word segmentation draws them.
const QString kWordEdgeBefore = QStringLiteral("(?<![\\p{Latin}\\p{Greek}\\p{Cyrillic}\\p{N}_])");
// Refuses a match cut short inside a longer word: in example.com1 neither "com" nor the shorter
// "co" ends at an edge, so nothing matches.
const QString kWordEdgeAfter = QStringLiteral("(?![\\p{Latin}\\p{Greek}\\p{Cyrillic}\\p{N}_])");

QString domainExpression() {
    return kWordEdgeBefore + QStringLiteral("(?:[a-z0-9-]+\\.)+[a-z]{2,}") + kWordEdgeAfter;
}

} // namespace

QList<QStringView> characters(QStringView text) {
    QList<QStringView> result;
    // The finder works on a copy, but its boundaries are UTF-16 offsets that fit the view as well.
    // An "e" with a combining accent followed by "x" gives boundaries 2 and 3, hence slices of two
    // units and one. At the end the finder returns -1, which stops the loop.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.toString());
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        result.append(text.sliced(start, end - start));
        start = end;
    }
    return result;
}

// A surrogate pair becomes one scalar, so indexes into this list are not offsets into the text.
QList<char32_t> scalars(QStringView text) {
    const QList<uint> ucs4 = text.toUcs4();
    return QList<char32_t>(ucs4.begin(), ucs4.end());
}

bool isLetter(char32_t s) {
    return QChar::isLetter(s) || QChar::isMark(s);
}

bool isUppercaseLetter(char32_t s) {
    const auto category = QChar::category(s);
    return category == QChar::Letter_Uppercase || category == QChar::Letter_Titlecase;
}

// Digits of every script count, full-width ones included, but ² and ① have another number category
// and do not.
bool isDecimalDigit(char32_t s) {
    return QChar::category(s) == QChar::Number_DecimalDigit;
}

bool isSymbol(char32_t s) {
    return QChar::isSymbol(s);
}

bool isPunctuation(char32_t s) {
    return QChar::isPunct(s);
}

bool isWhitespace(char32_t s) {
    // A tab is a control character by category, so it needs a test of its own.
    return s == U'\t' || QChar::category(s) == QChar::Separator_Space;
}

bool isWhitespaceOrNewline(char32_t s) {
    return QChar::isSpace(s) || QChar::category(s) == QChar::Separator_Line ||
           QChar::category(s) == QChar::Separator_Paragraph;
}

bool isCJKScalar(char32_t s) {
    return inRange(s, 0x3040, 0x30FF) || inRange(s, 0x3400, 0x4DBF) || inRange(s, 0x4E00, 0x9FFF) ||
           inRange(s, 0xAC00, 0xD7AF) || inRange(s, 0xF900, 0xFAFF);
}

// The ranges add signs that the category test misses, such as ①, which Unicode files under
// numbers.
bool isSymbolScalar(char32_t s) {
    return inRange(s, 0x2190, 0x21FF) || inRange(s, 0x2300, 0x23FF) || inRange(s, 0x2460, 0x24FF) ||
           inRange(s, 0x25A0, 0x25FF) || inRange(s, 0x2600, 0x27BF) || inRange(s, 0x2B00, 0x2BFF) ||
           isSymbol(s);
}

bool isCJKCharacter(QStringView character) {
    const QList<char32_t> list = scalars(character);
    return list.size() == 1 && isCJKScalar(list.first());
}

bool isSymbolCharacter(QStringView character) {
    const QList<char32_t> list = scalars(character);
    return list.size() == 1 && isSymbolScalar(list.first());
}

bool containsLetter(QStringView text) {
    const QList<char32_t> list = scalars(text);
    return std::any_of(list.begin(), list.end(), isLetter);
}

QStringView trimmedWhitespace(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    // Testing single UTF-16 units is enough, since no half of a surrogate pair has the space
    // category.
    while (start < end && isWhitespace(text[start].unicode()))
        ++start;
    while (end > start && isWhitespace(text[end - 1].unicode()))
        --end;
    return text.sliced(start, end - start);
}

const QRegularExpression& domainPattern() {
    static const QRegularExpression pattern(domainExpression(),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

const QRegularExpression& linkPattern() {
    // The inline flag also holds for the branch after the bar. The first branch has no word edge,
    // so it matches inside a word too.
    static const QRegularExpression pattern(QStringLiteral("(?i)(https?://|www\\.)|") +
                                                domainExpression(),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

} // namespace TextClasses
