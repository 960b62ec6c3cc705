/*
 * Turns an engine value into the name shown for it, with one function for the pickers and one for
 * messages about credentials.
 */
#include "ocr/translation/TranslationEngineNames.h"

#include <QCoreApplication>

QString displayName(TranslationEngine engine) {
    switch (engine) {
    case TranslationEngine::system:
        return QCoreApplication::translate("TranslationEngine", "系统");
    case TranslationEngine::bing:
        return QStringLiteral("Bing");
    case TranslationEngine::deepl:
        return QStringLiteral("DeepL");
    case TranslationEngine::baidu:
        return QCoreApplication::translate("TranslationEngine", "百度");
    }
    // The switch has no default, so a compiler can warn when a new enumerator lacks a name; a
    // value outside the enumerators gives an empty text.
    return {};
}

QString credentialOwnerName(TranslationEngine engine) {
    switch (engine) {
    case TranslationEngine::system:
        return {};
    case TranslationEngine::bing:
        // The bing engine is served by the Azure Translator client, so this text names both.
        return QStringLiteral("Bing（Azure）");
    case TranslationEngine::deepl:
        return QStringLiteral("DeepL");
    case TranslationEngine::baidu:
        return QStringLiteral("百度翻译");
    }
    return {};
}
