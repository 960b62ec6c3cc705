// Character classes shared by the reflow and the translatable-line filter. A "character" is a
// user-perceived character (a grapheme cluster), a "scalar" one Unicode code point.
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringView>

namespace TextClasses {

// The grapheme clusters of the text, in order.
[[nodiscard]] QList<QStringView> characters(QStringView text);
// The Unicode scalars of the text, in order.
[[nodiscard]] QList<char32_t> scalars(QStringView text);

[[nodiscard]] bool isLetter(char32_t scalar); // letters and combining marks
[[nodiscard]] bool isUppercaseLetter(char32_t scalar);
[[nodiscard]] bool isDecimalDigit(char32_t scalar);
[[nodiscard]] bool isSymbol(char32_t scalar);      // math, currency, modifier, other symbols
[[nodiscard]] bool isPunctuation(char32_t scalar); // every punctuation category
[[nodiscard]] bool isWhitespace(char32_t scalar);  // spaces and tabs, no line breaks
[[nodiscard]] bool isWhitespaceOrNewline(char32_t scalar);

[[nodiscard]] bool isCJKScalar(char32_t scalar);
// Arrows, technical and geometric signs, dingbats, and every symbol category.
[[nodiscard]] bool isSymbolScalar(char32_t scalar);
// A character of exactly one scalar that is CJK.
[[nodiscard]] bool isCJKCharacter(QStringView character);
// A character of exactly one scalar that is a symbol scalar.
[[nodiscard]] bool isSymbolCharacter(QStringView character);
[[nodiscard]] bool containsLetter(QStringView text);

// The text without spaces and tabs at either end.
[[nodiscard]] QStringView trimmedWhitespace(QStringView text);

// A dotted domain-like word such as example.com, case-insensitive. Word edges follow Unicode
// word boundaries, so a domain directly after a CJK character still counts.
[[nodiscard]] const QRegularExpression& domainPattern();
// A web-link start (http://, https://, www.) or a dotted domain-like word.
[[nodiscard]] const QRegularExpression& linkPattern();

} // namespace TextClasses
