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

bool isAddressCharacter(QChar c) {
    return (c.unicode() < 0x80 && c.isLetterOrNumber()) || QStringView(u"._%+-").contains(c);
}

// The address with the runs of address characters beside it: recognition reads a "." of an
// address now and then as a space, and the part before it ("sales" of "sales.team@…") belongs
// to the address as much as the rest. Up to two such runs on each side.
TextRange wholeAddress(const QString& line, TextRange range) {
    constexpr int kRuns = 2;
    for (int step = 0; step < kRuns; ++step) {
        const qsizetype start = range.start;
        if (start < 2 || line[start - 1] != u' ' || !isAddressCharacter(line[start - 2]))
            break;
        qsizetype runStart = start - 1;
        while (runStart > 0 && isAddressCharacter(line[runStart - 1]))
            --runStart;
        // A number before an address is a number of its own (a phone), not part of the name.
        const QStringView run = QStringView(line).mid(runStart, start - 1 - runStart);
        if (std::none_of(run.begin(), run.end(), [](QChar c) { return c.isLetter(); }))
            break;
        range = {runStart, range.end() - runStart};
    }
    for (int step = 0; step < kRuns; ++step) {
        const qsizetype end = range.end();
        if (end + 1 >= line.size() || line[end] != u' ' || !isAddressCharacter(line[end + 1]))
            break;
        qsizetype runEnd = end + 1;
        while (runEnd < line.size() && isAddressCharacter(line[runEnd]))
            ++runEnd;
        const QStringView run = QStringView(line).mid(end + 1, runEnd - end - 1);
        if (std::none_of(run.begin(), run.end(), [](QChar c) { return c.isLetter(); }))
            break;
        range.length = runEnd - range.start;
    }
    return range;
}

void findEmails(const QString& line, QList<TextMatch>& matches, QList<TextRange>& used) {
    static const QRegularExpression pattern(
        QStringLiteral(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})"));
    const qsizetype before = matches.size();
    forEachFreeMatch(pattern, line, used, [&](const QRegularExpressionMatch& match) {
        const TextRange range = wholeAddress(line, rangeOf(match));
        matches.append({Kind::email, match.captured(), range});
        used.append(range);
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
// Written whole or in groups ("110101 19900307 4514"), with single spaces or hyphens; a run of
// groups that goes on is a longer number, not an identity card.
void findIDCards(const QString& line, QList<TextMatch>& matches, QList<TextRange>& used) {
    static const QRegularExpression pattern(QStringLiteral(
        R"((?<![0-9][ -]|[0-9A-Za-z])(?:[0-9][ -]?){17}[0-9Xx](?![0-9A-Za-z]|[ -][0-9]))"));
    forEachFreeMatch(pattern, line, used, [&](const QRegularExpressionMatch& match) {
        QString compact = match.captured();
        compact.remove(u' ').remove(u'-');
        if (!isValidIDCardNumber(compact))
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

// Written as cards are printed: groups of four, the last one shorter on a 19-digit card, or
// the 4-6-5 of American Express.
bool groupedLikeACard(const DigitRun& run, qsizetype start, qsizetype stop) {
    QList<qsizetype> groups;
    for (qsizetype i = 0; i + 1 < run.groupEdges.size(); ++i) {
        const qsizetype from = run.groupEdges[i];
        const qsizetype to = run.groupEdges[i + 1];
        if (from >= start && to <= stop)
            groups.append(to - from);
    }
    if (groups == QList<qsizetype>{4, 6, 5})
        return true;
    return groups.size() >= 3 &&
           std::all_of(groups.begin(), groups.end() - 1, [](qsizetype size) { return size == 4; });
}

enum class NumberLabel { none, card, other };

// The label nearest before `position`: a card's ("卡号", "银行卡", "Card"), or one that names
// another kind of number ("订单号", "流水号", "Invoice"), whose digits may pass the card check
// by chance.
NumberLabel labelBefore(const QString& line, qsizetype position) {
    static const QRegularExpression labels(
        QStringLiteral(R"((卡号|银行卡|信用卡|借记卡|储蓄卡|卡|账号|帐号|账户|card)|)"
                       R"((订单|单号|编号|流水号|交易号|运单|快递|物流|发票|工号|学号|序列号|批次|)"
                       R"(商户号|会员号|客户号|合同|条码|票号|证件|身份证|护照|电话|手机|order|)"
                       R"(tracking|invoice|serial|transaction|reference|ref))"),
        QRegularExpression::CaseInsensitiveOption);
    NumberLabel nearest = NumberLabel::none;
    auto it = labels.globalMatch(QStringView(line).left(position));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        nearest = match.capturedLength(1) > 0 ? NumberLabel::card : NumberLabel::other;
    }
    return nearest;
}

void findBankCards(const QString& line, QList<TextMatch>& matches, QList<TextRange>& used) {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![0-9])(?:[0-9][ -]?){13,}(?![0-9]))"));
    forEachFreeMatch(pattern, line, used, [&](const QRegularExpressionMatch& match) {
        const DigitRun run(line, rangeOf(match));
        qsizetype from = 0;
        while (const auto window = cardWindow(run, line, from)) {
            const auto [start, stop] = *window;
            from = stop;
            const TextRange range{run.positions[start],
                                  run.positions[stop - 1] + 1 - run.positions[start]};
            // A long number that passes the card check is a card only where the line says so
            // or it is written as cards are; never after the label of another kind of number.
            const NumberLabel label = labelBefore(line, range.start);
            if (label == NumberLabel::other ||
                (label == NumberLabel::none && !groupedLikeACard(run, start, stop)))
                continue;
            matches.append({Kind::bankCard, run.digits(line, start, stop), range});
            used.append(range);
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

QList<TextMatch> textMatches(const QString& line, const NameContext& context) {
    QList<TextMatch> matches;
    QList<TextRange> used;
    findEmails(line, matches, used);
    // Before phones: the phone-number library finds numbers inside an identity card written
    // in groups, whose check character and birth date make it far surer.
    findIDCards(line, matches, used);
    findPhones(line, matches, used);
    findBankCards(line, matches, used);
    for (const NameMatch& name : nameMatches(line, used, context))
        matches.append({Kind::name, name.name, name.range});
    return matches;
}

} // namespace PrivacyScanner
