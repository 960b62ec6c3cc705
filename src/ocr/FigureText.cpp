/*
 * Compares two readings of a figure by counting their marks, not by aligning them; keepsSigns adds
 * currency and times signs to what losesMeaning checks.
 */
#include "ocr/FigureText.h"

#include <algorithm>

bool isCurrencySign(QChar c) {
    return QStringView(u"¥$€£").contains(c);
}

QString figureDigits(QStringView text) {
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

qsizetype currencySigns(QStringView text) {
    return std::count_if(text.begin(), text.end(), &isCurrencySign);
}

qsizetype separatorsBetweenDigits(QStringView text) {
    qsizetype count = 0;
    // The end characters are skipped, lacking a neighbour on one side: "1,234.5" gives 2, "5."
    // gives 0.
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        count += QStringView(u".,:×xX").contains(text[i]) && text[i - 1].isDigit() &&
                 text[i + 1].isDigit();
    return count;
}

bool losesMeaning(QStringView first, QStringView reading) {
    // Separators count alike whatever their kind, so "3X4" read as "3×4" loses nothing.
    return first.count(u'%') > reading.count(u'%') ||
           separatorsBetweenDigits(first) > separatorsBetweenDigits(reading);
}

bool keepsSigns(QStringView first, QStringView reading) {
    for (const QChar sign : first) {
        // Here × must stay ×: "3×4" read as "3x4" fails.
        const bool marks = isCurrencySign(sign) || sign == u'×';
        if (marks && first.count(sign) > reading.count(sign))
            return false;
    }
    return !losesMeaning(first, reading);
}

bool bracketed(QStringView text) {
    // Three characters leave at least one inside, so "()" does not count.
    return text.size() >= 3 && QStringView(u"(（[").contains(text.front()) &&
           QStringView(u")）]").contains(text.back());
}
