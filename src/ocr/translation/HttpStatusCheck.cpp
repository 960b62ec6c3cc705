#include "ocr/translation/HttpStatusCheck.h"

#include "ocr/translation/Utf8Chunking.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringDecoder>

namespace {

constexpr int quotedCharacters = 280;

QString decodedOrEmpty(const QByteArray& body) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(body);
    return decoder.hasError() ? QString() : text;
}

// The words a service's error body gives for people: {"message": "Quota exceeded"},
// {"error": {"message": …}}, {"error_msg": …}, {"error": "…"}.
QString serviceMessage(const QJsonObject& object) {
    for (const char* key :
         {"message", "error_msg", "error_description", "msg", "detail", "error"}) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isString() && !value.toString().trimmed().isEmpty())
            return value.toString().trimmed();
        if (value.isObject()) {
            if (const QString nested = serviceMessage(value.toObject()); !nested.isEmpty())
                return nested;
        }
    }
    return {};
}

// What the reader is shown of an error body: the service's own message from a JSON body (its
// codes and fields are no sentence), nothing from markup, else the text itself.
QString readableBody(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::NoError)
        return json.isObject() ? serviceMessage(json.object()) : QString();
    const QString text = decodedOrEmpty(body).trimmed();
    return text.startsWith(u'<') ? QString() : text;
}

} // namespace

std::optional<TranslationServiceError> checkHTTPStatus(std::optional<int> status,
                                                       const QByteArray& body) {
    if (!status || (*status >= 200 && *status <= 299))
        return std::nullopt;
    const QString quoted = leadingCharacters(readableBody(body), quotedCharacters);
    return TranslationServiceError::server(
        QCoreApplication::translate("TranslationServiceError", "翻译失败（HTTP %1）：%2")
            .arg(*status)
            .arg(quoted));
}
