/*
 * Builds errors as a kind plus an optional text, and turns them into the message to show. The
 * wording is translated when errorDescription() is called, not when the error is made, so it
 * follows the translator installed at that moment.
 */
#include "ocr/translation/TranslationServiceError.h"

#include <QCoreApplication>

// Keeps just the engine's name; the sentence around it is added in errorDescription().
TranslationServiceError TranslationServiceError::missingKey(const QString& engineName) {
    return {Kind::missingKey, engineName};
}
TranslationServiceError TranslationServiceError::server(const QString& message) {
    return {Kind::server, message};
}
TranslationServiceError TranslationServiceError::emptyResult() {
    return {Kind::emptyResult, {}};
}
TranslationServiceError TranslationServiceError::keychainUnreadable() {
    return {Kind::keychainUnreadable, {}};
}
TranslationServiceError TranslationServiceError::transport(const QString& message) {
    return {Kind::transport, message};
}

QString TranslationServiceError::errorDescription() const {
    switch (kind_) {
    case Kind::missingKey:
        return QCoreApplication::translate("TranslationServiceError",
                                           "尚未填写 %1 的 API Key，请到 设置 › 翻译 中填写。")
            .arg(payload_);
    case Kind::server:
    case Kind::transport:
        // Passed through untranslated, so whoever creates these two kinds must supply text fit to
        // show.
        return payload_;
    case Kind::emptyResult:
        return QCoreApplication::translate("TranslationServiceError",
                                           "翻译服务没有返回内容，请重试。");
    case Kind::keychainUnreadable:
        return QCoreApplication::translate("TranslationServiceError", "无法读取钥匙串");
    }
    return {};
}
