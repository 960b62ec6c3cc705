#include "privacy/SensitiveText.h"

#include "privacy/PhoneNumberDetection.h"
#include "privacy/TextCharacters.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using Kind = PrivacyFinding::Kind;

bool TextRange::overlaps(const TextRange& other) const {
    return length > 0 && other.length > 0 && start < other.end() && other.start < end();
}

namespace PrivacyScanner {
namespace {

TextRange rangeOf(const QRegularExpressionMatch& match, int group = 0) {
    return {match.capturedStart(group), match.capturedLength(group)};
}

// Every match of the pattern that overlaps nothing found before, in line order.
template <typename Accept>
void forEachFreeMatch(const QRegularExpression& pattern, const QString& line,
                      const QList<TextRange>& used, Accept&& accept) {
    auto it = pattern.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedLength() > 0 && !overlapsAny(rangeOf(match), used))
            accept(match);
    }
}

// Links a reader would click: a mailto address, or a web address that holds an "@".
QList<TextMatch> mailLinks(const QString& line) {
    static const QRegularExpression link(
        QStringLiteral(R"((?:mailto:[^\s<>"'，。]+|[A-Za-z][A-Za-z0-9+.-]*://[^\s<>"'，。]+))"),
        QRegularExpression::CaseInsensitiveOption);
    QList<TextMatch> found;
    auto it = link.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString text = match.captured();
        QString value;
        if (text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
            value = text.mid(7).section(u'?', 0, 0);
        } else if (text.contains(u'@')) {
            value = text;
        }
        if (!value.isEmpty())
            found.append({Kind::email, value, rangeOf(match)});
    }
    return found;
}

void findEmails(const QString& line, QList<TextMatch>& matches, QList<TextRange>& used) {
    static const QRegularExpression pattern(
        QStringLiteral(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})"));
    const qsizetype before = matches.size();
    forEachFreeMatch(pattern, line, used, [&](const QRegularExpressionMatch& match) {
        matches.append({Kind::email, match.captured(), rangeOf(match)});
        used.append(rangeOf(match));
    });
    if (matches.size() > before)
        return;
    for (const TextMatch& link : mailLinks(line)) {
        if (overlapsAny(*link.range, used))
            continue;
        matches.append(link);
        used.append(*link.range);
    }
}

// Mobiles, else landlines, else whatever the phone-number library finds: the first source
// that yields anything.
void findPhones(const QString& line, QList<TextMatch>& matches, QList<TextRange>& used) {
    static const QRegularExpression mobile(
        QStringLiteral(R"((?<![0-9])(?:\+?86[ -]?)?1[3-9][0-9]{9}(?![0-9]))"));
    static const QRegularExpression landline(
        QStringLiteral(R"((?<![0-9])0[0-9]{2,3}[- ]?[0-9]{7,8}(?![0-9]))"));
    for (const QRegularExpression* pattern : {&mobile, &landline}) {
        const qsizetype before = matches.size();
        forEachFreeMatch(*pattern, line, used, [&](const QRegularExpressionMatch& match) {
            // Twelve-digit invoice codes start with 0 as landlines do; only an area code in use
            // with a local number that can follow it is one.
            if (pattern == &landline && !isAssignedChineseNumber(digitsOf(match.captured())))
                return;
            matches.append({Kind::phone, match.captured(), rangeOf(match)});
            used.append(rangeOf(match));
        });
        if (matches.size() > before)
            return;
    }
    for (const TextMatch& phone : detectPhoneNumbers(line)) {
        if (phone.range && overlapsAny(*phone.range, used))
            continue;
        const qsizetype digits = digitsOf(phone.value).size();
        if (digits < 7 || digits > 13)
            continue;
        matches.append(phone);
        if (phone.range)
            used.append(*phone.range);
    }
}

// A bank card that overlaps one of these is part of the identity card; the used ranges keep
// it out.
void findIDCards(const QString& line, QList<TextMatch>& matches, QList<TextRange>& used) {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![0-9A-Za-z])[0-9]{17}[0-9Xx](?![0-9A-Za-z]))"));
    forEachFreeMatch(pattern, line, used, [&](const QRegularExpressionMatch& match) {
        if (!isValidIDCardNumber(match.captured()))
            return;
        matches.append({Kind::idCard, match.captured(), rangeOf(match)});
        used.append(rangeOf(match));
    });
}

// The check digit of the EAN-13 barcodes printed under goods, which Luhn alone lets pass.
bool isEan13(const QString& digits) {
    if (digits.size() != 13)
        return false;
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (digits[i].unicode() - u'0') * (i % 2 == 0 ? 1 : 3);
    return (10 - sum % 10) % 10 == digits[12].unicode() - u'0';
}

bool isCardNumber(const QString& digits) {
    return digits.size() >= 13 && digits.size() <= 19 &&
           QStringLiteral("3456").contains(digits[0]) && passesLuhnCheck(digits) &&
           !isEan13(digits);
}

// A run of digits with single spaces or hyphens between them, as the pattern below finds it.
struct DigitRun {
    QList<qsizetype> positions;  // of each digit in the line
    QList<qsizetype> groupEdges; // digit indices where a group starts or ends, 0 and size included

    explicit DigitRun(const QString& line, const TextRange& range) {
        groupEdges.append(0);
        for (qsizetype i = range.start; i < range.end(); ++i) {
            if (line[i].isDigit()) {
                positions.append(i);
            } else if (!positions.isEmpty() && groupEdges.last() != positions.size()) {
                groupEdges.append(positions.size());
            }
        }
        if (groupEdges.last() != positions.size())
            groupEdges.append(positions.size());
    }
    [[nodiscard]] qsizetype size() const { return positions.size(); }
    [[nodiscard]] bool isEdge(qsizetype index) const { return groupEdges.contains(index); }
    [[nodiscard]] QString digits(const QString& line, qsizetype from, qsizetype to) const {
        QString text;
        for (qsizetype i = from; i < to; ++i)
            text.append(line[positions[i]]);
        return text;
    }
};

// A card in a longer run lies between its groups ("3 6222 0212 3456 7894" after a row number),
// or, written without spaces, has a few stray digits read onto one of its ends. Longest first,
// then leftmost.
std::optional<std::pair<qsizetype, qsizetype>> cardWindow(const DigitRun& run, const QString& line,
                                                          qsizetype from) {
    constexpr qsizetype kStrayDigits = 3;
    const qsizetype end = run.size();
    for (qsizetype length = std::min<qsizetype>(19, end - from); length >= 13; --length) {
        for (qsizetype start = from; start + length <= end; ++start) {
            const qsizetype stop = start + length;
            const bool betweenGroups = run.isEdge(start) && run.isEdge(stop);
            // Stray digits only come glued onto a card written without spaces.
            const bool strayAtAnEnd =
                run.groupEdges.size() == 2 && ((stop == end && start - from <= kStrayDigits) ||
                                               (start == from && end - stop <= kStrayDigits));
            if ((betweenGroups || strayAtAnEnd) && isCardNumber(run.digits(line, start, stop)))
                return std::pair{start, stop};
        }
    }
    return std::nullopt;
}

void findBankCards(const QString& line, QList<TextMatch>& matches, QList<TextRange>& used) {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![0-9])(?:[0-9][ -]?){13,}(?![0-9]))"));
    forEachFreeMatch(pattern, line, used, [&](const QRegularExpressionMatch& match) {
        const DigitRun run(line, rangeOf(match));
        qsizetype from = 0;
        while (const auto window = cardWindow(run, line, from)) {
            const auto [start, stop] = *window;
            const TextRange range{run.positions[start],
                                  run.positions[stop - 1] + 1 - run.positions[start]};
            matches.append({Kind::bankCard, run.digits(line, start, stop), range});
            used.append(range);
            from = stop;
        }
    });
}

} // namespace

bool overlapsAny(const TextRange& range, const QList<TextRange>& ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const TextRange& other) { return range.overlaps(other); });
}

bool isNameStopWord(const QString& candidate) {
    static const QSet<QString> words{QStringLiteral("无"),      QStringLiteral("暂无"),
                                     QStringLiteral("未知"),    QStringLiteral("默认"),
                                     QStringLiteral("none"),    QStringLiteral("n/a"),
                                     QStringLiteral("na"),      QStringLiteral("null"),
                                     QStringLiteral("unknown"), QStringLiteral("test")};
    return words.contains(candidate.toLower());
}

bool isValidIDCardNumber(const QString& text) {
    if (text.size() != 18)
        return false;
    const QString upper = text.toUpper();
    int sum = 0;
    for (int i = 0; i < 17; ++i) {
        const QChar c = upper[i];
        if (c < u'0' || c > u'9')
            return false;
        sum += (c.unicode() - u'0') * ((1 << (17 - i)) % 11);
    }
    if (QStringLiteral("10X98765432")[sum % 11] != upper[17])
        return false;
    const int year = QStringView(upper).mid(6, 4).toInt();
    const int month = QStringView(upper).mid(10, 2).toInt();
    const int day = QStringView(upper).mid(12, 2).toInt();
    if (year < 1900 || year > 2100 || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    return QDate::isValid(year, month, day);
}

bool passesLuhnCheck(const QString& digits) {
    if (digits.isEmpty())
        return false;
    int sum = 0;
    bool doubled = false;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const QChar c = digits[i];
        if (c < u'0' || c > u'9')
            return false;
        int value = c.unicode() - u'0';
        if (doubled) {
            value *= 2;
            if (value > 9)
                value -= 9;
        }
        sum += value;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

QList<TextMatch> textMatches(const QString& line) {
    QList<TextMatch> matches;
    QList<TextRange> used;
    findEmails(line, matches, used);
    findPhones(line, matches, used);
    findIDCards(line, matches, used);
    findBankCards(line, matches, used);
    for (const NameMatch& name : nameMatches(line, used))
        matches.append({Kind::name, name.name, name.range});
    return matches;
}

} // namespace PrivacyScanner
