// Translation through the Azure Translator text API, version 3.0 (engine bing).
#pragma once

#include "ocr/translation/BatchTranslations.h"
#include "ocr/translation/OnlineTranslationClient.h"
#include "ocr/translation/TranslationEndpoints.h"

class TranslationHttp;
class TranslationKeychain;

class AzureTranslatorClient final : public OnlineTranslationClient {
public:
    AzureTranslatorClient(TranslationKeychain& keychain, TranslationHttp& http,
                          TranslationEndpoints endpoints);

    void translateLines(const QStringList& lines, const std::optional<TranslationLanguage>& source,
                        const TranslationLanguage& target, TranslationCallback<QStringList> done,
                        const TranslationCancellation& cancellation = {}) override;
    void translateText(const QString& text, const std::optional<TranslationLanguage>& source,
                       const TranslationLanguage& target, TranslationCallback<QString> done,
                       const TranslationCancellation& cancellation = {}) override;

private:
    // One request with a {"Text": …} object per text; the callback gets the translations in
    // reply order, nullopt for an element that holds none.
    void send(const QStringList& texts, const std::optional<TranslationLanguage>& source,
              const TranslationLanguage& target, BatchCallback done,
              const TranslationCancellation& cancellation);

    TranslationKeychain& keychain_;
    TranslationHttp& http_;
    TranslationEndpoints endpoints_;
};
