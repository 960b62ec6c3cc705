#include "app/SettingsJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// Deeper nesting than any settings file has; keeps a crafted file from exhausting the stack.
constexpr int maxDepth = 64;

// strtod follows the process locale (a decimal comma under some), JSON never does.
locale_t posixLocale() {
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

using Member = std::pair<QString, QJsonValue>;

// QJsonObject keeps its keys sorted and makes room for each insertion by moving every later
// key, so members inserted as written cost quadratic time; inserted in its own order each lands
// at the end. A repeated key: the last one written holds, as in any JSON reader.
QJsonObject objectOf(std::vector<Member>& members) {
    std::stable_sort(members.begin(), members.end(),
                     [](const Member& a, const Member& b) { return a.first < b.first; });
    QJsonObject object;
    for (size_t i = 0; i < members.size(); ++i) {
        if (i + 1 < members.size() && members[i + 1].first == members[i].first)
            continue;
        object.insert(members[i].first, members[i].second);
    }
    return object;
}

class Parser {
public:
    explicit Parser(QByteArrayView text)
        : text_(text) {}

    std::optional<QJsonValue> document() {
        if (text_.startsWith("\xEF\xBB\xBF"))
            position_ = 3;
        auto value = parseValue(0);
        skipSpace();
        if (!value || position_ != text_.size())
            return std::nullopt;
        return value;
    }

private:
    [[nodiscard]] bool atEnd() const { return position_ >= text_.size(); }
    [[nodiscard]] char peek() const { return atEnd() ? '\0' : text_[position_]; }

    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++position_;
    }

    bool consume(std::string_view word) {
        if (text_.sliced(position_).startsWith(
                QByteArrayView(word.data(), qsizetype(word.size())))) {
            position_ += qsizetype(word.size());
            return true;
        }
        return false;
    }

    std::optional<QJsonValue> parseValue(int depth) {
        skipSpace();
        switch (peek()) {
        case '{':
            return depth < maxDepth ? parseObject(depth + 1) : std::nullopt;
        case '[':
            return depth < maxDepth ? parseArray(depth + 1) : std::nullopt;
        case '"':
            if (auto text = parseString())
                return QJsonValue(*text);
            return std::nullopt;
        case 't':
            return consume("true") ? std::optional(QJsonValue(true)) : std::nullopt;
        case 'f':
            return consume("false") ? std::optional(QJsonValue(false)) : std::nullopt;
        case 'n':
            return consume("null") ? std::optional(QJsonValue(QJsonValue::Null)) : std::nullopt;
        case 'N':
            return consume("NaN") ? std::optional(QJsonValue(std::nan(""))) : std::nullopt;
        case 'I':
            return consume("Infinity")
                       ? std::optional(QJsonValue(std::numeric_limits<double>::infinity()))
                       : std::nullopt;
        default:
            return parseNumber();
        }
    }

    std::optional<QJsonValue> parseObject(int depth) {
        ++position_; // '{'
        std::vector<Member> members;
        skipSpace();
        if (peek() == '}') {
            ++position_;
            return QJsonObject();
        }
        while (true) {
            skipSpace();
            if (peek() != '"')
                return std::nullopt;
            const auto key = parseString();
            skipSpace();
            if (!key || peek() != ':')
                return std::nullopt;
            ++position_;
            auto value = parseValue(depth);
            if (!value)
                return std::nullopt;
            members.emplace_back(std::move(*key), std::move(*value));
            skipSpace();
            if (peek() == ',') {
                ++position_;
            } else if (peek() == '}') {
                ++position_;
                return objectOf(members);
            } else {
                return std::nullopt;
            }
        }
    }

    std::optional<QJsonValue> parseArray(int depth) {
        ++position_; // '['
        QJsonArray array;
        skipSpace();
        if (peek() == ']') {
            ++position_;
            return array;
        }
        while (true) {
            auto value = parseValue(depth);
            if (!value)
                return std::nullopt;
            array.append(*value);
            skipSpace();
            if (peek() == ',') {
                ++position_;
            } else if (peek() == ']') {
                ++position_;
                return array;
            } else {
                return std::nullopt;
            }
        }
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Raw UTF-8 runs are decoded together; escapes give UTF-16 units, so a pair written as two
    // \u escapes joins into one character and a lone half stays as written. Raw control
    // characters (a TAB typed by hand) are kept as they stand, as Qt's own reader does.
    std::optional<QString> parseString() {
        ++position_; // '"'
        QString result;
        qsizetype runStart = position_;
        const auto flushRun = [&] {
            // QString::fromUtf8 would drop a U+FEFF that starts the run.
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
            result += utf8(text_.sliced(runStart, position_ - runStart));
        };
        while (!atEnd()) {
            const char c = peek();
            if (c == '"') {
                flushRun();
                ++position_;
                return result;
            }
            if (c != '\\') {
                ++position_;
                continue;
            }
            flushRun();
            ++position_;
            if (atEnd())
                return std::nullopt;
            const char escape = text_[position_++];
            switch (escape) {
            case '"':
                result += u'"';
                break;
            case '\\':
                result += u'\\';
                break;
            case '/':
                result += u'/';
                break;
            case 'b':
                result += u'\b';
                break;
            case 'f':
                result += u'\f';
                break;
            case 'n':
                result += u'\n';
                break;
            case 'r':
                result += u'\r';
                break;
            case 't':
                result += u'\t';
                break;
            case 'u': {
                if (text_.size() - position_ < 4)
                    return std::nullopt;
                char16_t unit = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = hexDigit(text_[position_++]);
                    if (digit < 0)
                        return std::nullopt;
                    unit = char16_t(unit * 16 + digit);
                }
                result += QChar(unit);
                break;
            }
            default:
                return std::nullopt;
            }
            runStart = position_;
        }
        return std::nullopt;
    }

    std::optional<QJsonValue> parseNumber() {
        const qsizetype start = position_;
        if (peek() == '-') {
            ++position_;
            if (consume("Infinity"))
                return QJsonValue(-std::numeric_limits<double>::infinity());
        }
        const auto digits = [this] {
            const qsizetype first = position_;
            while (!atEnd() && peek() >= '0' && peek() <= '9')
                ++position_;
            return position_ - first;
        };
        if (digits() == 0)
            return std::nullopt;
        if (peek() == '.') {
            ++position_;
            if (digits() == 0)
                return std::nullopt;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++position_;
            if (peek() == '+' || peek() == '-')
                ++position_;
            if (digits() == 0)
                return std::nullopt;
        }
        // Beyond a double's range strtod gives ±HUGE_VAL (infinity) or the nearest tiny value.
        const std::string lexeme(text_.data() + start, size_t(position_ - start));
        return QJsonValue(::strtod_l(lexeme.c_str(), nullptr, posixLocale()));
    }

    QByteArrayView text_;
    qsizetype position_ = 0;
};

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
    const auto value = Parser(text).document();
    if (!value || !value->isObject())
        return std::nullopt;
    return value->toObject();
}

QByteArray settingsJsonText(const QJsonObject& object) {
    QByteArray text =
        QJsonDocument(finiteForWriting(object).toObject()).toJson(QJsonDocument::Indented);
    // Written as an escape, U+FEFF survives readers that would take it for a byte-order mark.
    text.replace("\xEF\xBB\xBF", "\\ufeff");
    return text;
}
