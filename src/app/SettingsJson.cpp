#include "app/SettingsJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";

// Each mend means reading the text again: a file with more such numbers than this is not one a
// person or a settings library wrote, and reading it must stay cheap.
constexpr int maxMendedNumbers = 64;

// strtod follows the process locale (a decimal comma under some), JSON never does.
locale_t posixLocale() {
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
           c == '+' || c == '-';
}

// Digits with an optional fraction and exponent, as Qt's reader takes them (".5" and "1."
// included); the sign is the caller's.
bool isDecimalNumber(QByteArrayView text) {
    qsizetype digits = 0;
    qsizetype i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            ++digits;
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const qsizetype exponentStart = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        if (i == exponentStart)
            return false;
    }
    return i == text.size();
}

// What stands in for a number Qt's reader refused: the nearest number JSON holds, or null for
// NaN. Nothing for text that is no number at all.
std::optional<QByteArray> standInFor(QByteArrayView token) {
    const bool negative = token.startsWith('-');
    const QByteArrayView magnitude = negative ? token.sliced(1) : token;
    const QByteArray sign = negative ? "-" : "";
    if (token == "NaN")
        return QByteArray("null");
    if (magnitude == "Infinity")
        return sign + QByteArray::number(std::numeric_limits<double>::max(), 'g', 17);
    if (!isDecimalNumber(magnitude))
        return std::nullopt;
    // Qt's reader refuses a number out of a double's range: above it infinity, below it zero.
    const double value = ::strtod_l(magnitude.toByteArray().constData(), nullptr, posixLocale());
    if (!std::isinf(value))
        return sign + QByteArray("0");
    return sign + QByteArray::number(std::numeric_limits<double>::max(), 'g', 17);
}

// The text with the number around offset (where Qt's reader stopped) replaced by its stand-in.
std::optional<QByteArray> mendedAt(const QByteArray& text, qsizetype offset) {
    qsizetype start = std::clamp<qsizetype>(offset, 0, text.size());
    qsizetype end = start;
    while (start > 0 && isNumberCharacter(text[start - 1]))
        --start;
    while (end < text.size() && isNumberCharacter(text[end]))
        ++end;
    const auto standIn = standInFor(QByteArrayView(text).sliced(start, end - start));
    if (!standIn)
        return std::nullopt;
    QByteArray mended = text;
    mended.replace(start, end - start, *standIn);
    return mended;
}

QJsonValue finiteForWriting(const QJsonValue& value) {
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::isnan(number))
            return QJsonValue(QJsonValue::Null);
        if (std::isinf(number))
            return number > 0 ? std::numeric_limits<double>::max()
                              : std::numeric_limits<double>::lowest();
        return value;
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray())
            array.append(finiteForWriting(element));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object;
        const QJsonObject source = value.toObject();
        for (auto it = source.begin(); it != source.end(); ++it)
            object.insert(it.key(), finiteForWriting(it.value()));
        return object;
    }
    return value;
}

} // namespace

std::optional<QJsonObject> parseSettingsJson(QByteArrayView text) {
    if (text.startsWith(byteOrderMark))
        text = text.sliced(byteOrderMark.size());
    // Anywhere else the mark can only stand in a string, where the escape keeps it.
    QByteArray json = text.toByteArray();
    json.replace(byteOrderMark, "\\ufeff");
    for (int mended = 0;; ++mended) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        if (error.error == QJsonParseError::NoError)
            return document.isObject() ? std::optional(document.object()) : std::nullopt;
        if (error.error != QJsonParseError::IllegalNumber || mended == maxMendedNumbers)
            return std::nullopt;
        auto next = mendedAt(json, error.offset);
        if (!next)
            return std::nullopt;
        json = std::move(*next);
    }
}

std::optional<QByteArray> settingsJsonText(const QJsonObject& object) {
    const QJsonDocument document(finiteForWriting(object).toObject());
    for (const auto format : {QJsonDocument::Indented, QJsonDocument::Compact}) {
        QByteArray text = document.toJson(format);
        // Written as an escape, U+FEFF survives readers that would take it for a byte-order
        // mark.
        text.replace(byteOrderMark, "\\ufeff");
        if (text.size() <= maxSettingsFileBytes)
            return text;
    }
    return std::nullopt;
}
