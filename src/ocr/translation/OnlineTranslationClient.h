// The shape that the DeepL, Azure Translator and Baidu clients share.
//
// Every operation answers once through its callback, on the thread that called it, after the
// service has replied; a cancelled one never answers. A client must outlive the operations it
// runs.
#pragma once

#include "ocr/translation/TranslationCancellation.h"
#include "ocr/translation/TranslationLanguage.h"
#include "ocr/translation/TranslationResult.h"

#include <QString>
#include <QStringList>

#include <optional>

class OnlineTranslationClient {
public:
    virtual ~OnlineTranslationClient() = default;

    // One translated text per line, in the order of the lines. No source lets the service
    // detect the language.
    virtual void translateLines(const QStringList& lines,
                                const std::optional<TranslationLanguage>& source,
                                const TranslationLanguage& target,
                                TranslationCallback<QStringList> done,
                                const TranslationCancellation& cancellation = {}) = 0;
    virtual void translateText(const QString& text,
                               const std::optional<TranslationLanguage>& source,
                               const TranslationLanguage& target, TranslationCallback<QString> done,
                               const TranslationCancellation& cancellation = {}) = 0;
};
