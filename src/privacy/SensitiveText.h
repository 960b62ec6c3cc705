// What in one recognised line of text is personal data, and how a found value is shown
// without revealing it. Pure functions, safe on any thread.
//
// Ranges count UTF-16 code units of the line (QString positions), so a range can be handed
// straight to the recognised line's character boxes.
#pragma once

#include "privacy/PrivacyFinding.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;

    [[nodiscard]] qsizetype end() const { return start + length; }
    // Both non-empty and each starts before the other ends.
    [[nodiscard]] bool overlaps(const TextRange& other) const;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

namespace PrivacyScanner {

struct TextMatch {
    PrivacyFinding::Kind kind = PrivacyFinding::Kind::name;
    QString value;
    std::optional<TextRange> range;

    friend bool operator==(const TextMatch&, const TextMatch&) = default;
};

struct NameMatch {
    QString name;
    TextRange range;
};

// What the layout around a word of the line says of it: true where it stands as a name (beside
// a label, in a list of names or numbers, as a chat's sender), false where it stands among
// words that are no names (a menu, a list of cities), nullopt where nothing tells.
using NameContext = std::function<std::optional<bool>(const TextRange&)>;

// E-mail addresses, phone numbers, identity cards, bank cards and names, in that order; every
// occurrence of each, never two that overlap.
[[nodiscard]] QList<TextMatch> textMatches(const QString& line, const NameContext& context = {});

// Labelled names ("姓名：张三") first, then short Chinese names standing alone, judged by
// `context` where it tells and otherwise left out when they read as everyday words; names
// that overlap a `used` range are left out, and each name is reported once.
[[nodiscard]] QList<NameMatch> nameMatches(const QString& line, const QList<TextRange>& used,
                                           const NameContext& context = {});

// The 18-character resident identity-card number: check character and a real birth date.
[[nodiscard]] bool isValidIDCardNumber(const QString& text);
// The mod-10 check of card numbers; anything but ASCII digits fails.
[[nodiscard]] bool passesLuhnCheck(const QString& digits);
[[nodiscard]] bool overlapsAny(const TextRange& range, const QList<TextRange>& ranges);

// "无", "暂无", "none", "test", … compared in lower case.
[[nodiscard]] bool isNameStopWord(const QString& candidate);

// The value as the review list shows it: initials, the ends of numbers, a masked mailbox.
[[nodiscard]] QString maskedValue(const QString& value, PrivacyFinding::Kind kind);

} // namespace PrivacyScanner
