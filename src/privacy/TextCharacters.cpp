/*
 * Builds new strings from a text: one keeps just its digits, the other cuts it at grapheme
 * boundaries, with the input left unchanged.
 */
#include "privacy/TextCharacters.h"

#include <QTextBoundaryFinder>

namespace PrivacyScanner {

QString digitsOf(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits.append(c);
    }
    return digits;
}

QStringList characters(const QString& text) {
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        // Skips an empty piece, so an empty text yields an empty list.
        if (end > start)
            result.append(text.mid(start, end - start));
        start = end;
    }
    return result;
}

} // namespace PrivacyScanner
