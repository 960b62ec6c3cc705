#include "ocr/translation/HttpStatusCheck.h"

#include "ocr/translation/Utf8Chunking.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

constexpr int quotedCharacters = 280;

QString decodedOrEmpty(const QByteArray& body) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(body);
    return decoder.hasError() ? QString() : text;
}

} // namespace

std::optional<TranslationServiceError> checkHTTPStatus(std::optional<int> status,
                                                       const QByteArray& body) {
    if (!status || (*status >= 200 && *status <= 299))
        return std::nullopt;
    const QString quoted = leadingCharacters(decodedOrEmpty(body).trimmed(), quotedCharacters);
    return TranslationServiceError::server(
        QCoreApplication::translate("TranslationServiceError", "翻译失败（HTTP %1）：%2")
            .arg(*status)
            .arg(quoted));
}
