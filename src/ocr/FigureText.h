// What a figure's text says, for comparing two readings of it: its digits, its signs and the
// separators between its digits.
#pragma once

#include <QString>
#include <QStringView>

[[nodiscard]] bool isCurrencySign(QChar c);
[[nodiscard]] QString figureDigits(QStringView text);
[[nodiscard]] qsizetype currencySigns(QStringView text);
// The separators of `text` that stand between two digits: a decimal point, a thousands comma,
// the colon of a time, the times sign of a size (or the letter a model reads for it).
[[nodiscard]] qsizetype separatorsBetweenDigits(QStringView text);
// Whether `reading` loses a per cent sign or a separator between digits of `first`, which
// change what the figure says ("99.5%" read as "99.5" or "995%").
[[nodiscard]] bool losesMeaning(QStringView first, QStringView reading);
// Whether `reading` holds every currency, per cent and times sign of `first` and every
// separator between its digits: a second reading that loses one is no better than the first.
[[nodiscard]] bool keepsSigns(QStringView first, QStringView reading);
// Whether `text` is enclosed in brackets, round or square.
[[nodiscard]] bool bracketed(QStringView text);
