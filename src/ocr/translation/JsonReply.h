// Lenient reading of service replies: anything of another shape reads as missing.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

[[nodiscard]] inline QJsonDocument parseLeniently(const QByteArray& body) {
    return QJsonDocument::fromJson(body);
}

// The member as a text, or nullopt when it is missing or of another kind.
[[nodiscard]] inline std::optional<QString> textMember(const QJsonValue& object, const char* name) {
    const QJsonValue value = object.toObject().value(QLatin1StringView(name));
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

// The text member of every element, in order; nullopt when any element lacks it, so a reply
// can never move a translation onto another line.
template <typename Extract>
[[nodiscard]] std::optional<QStringList> textsByPosition(const QJsonArray& array, Extract extract) {
    QStringList texts;
    for (const QJsonValue& element : array) {
        const std::optional<QString> text = extract(element);
        if (!text)
            return std::nullopt;
        texts.append(*text);
    }
    return texts;
}
