// Characters as a reader counts them, for the matchers and the masks.
#pragma once

#include <QString>
#include <QStringList>

namespace PrivacyScanner {

// The decimal digits of the text in order (ASCII and full-width alike). Chinese numerals are
// words, not digits: "张三" holds none.
[[nodiscard]] QString digitsOf(const QString& text);

// The text cut into user-perceived characters (grapheme clusters), so an emoji or a letter
// with its accents counts once.
[[nodiscard]] QStringList characters(const QString& text);

} // namespace PrivacyScanner
