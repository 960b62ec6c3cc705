// Translation through the DeepL REST API (engine deepl).
#pragma once

#include "ocr/translation/BatchTranslations.h"
#include "ocr/translation/OnlineTranslationClient.h"
#include "ocr/translation/TranslationEndpoints.h"

class TranslationHttp;
class TranslationKeychain;

// The two operations differ only in the adapter they wrap around the caller's callback before
// calling send.
class DeepLClient final : public OnlineTranslationClient {
public:
    DeepLClient(TranslationKeychain& keychain, TranslationHttp& http,
                TranslationEndpoints endpoints);

    // Succeeds only with one translation for every line; a partial reply fails as a whole. An
    // empty translation of a line is accepted.
    void translateLines(const QStringList& lines, const std::optional<TranslationLanguage>& source,
                        const TranslationLanguage& target, TranslationCallback<QStringList> done,
                        const TranslationCancellation& cancellation = {}) override;
    // Here an empty translation is an error, unlike in translateLines.
    void translateText(const QString& text, const std::optional<TranslationLanguage>& source,
                       const TranslationLanguage& target, TranslationCallback<QString> done,
                       const TranslationCancellation& cancellation = {}) override;

private:
    // One request carrying the texts as "text" items; the callback gets the translations in
    // reply order.
    void send(const QStringList& texts, const std::optional<TranslationLanguage>& source,
              const TranslationLanguage& target, BatchCallback done,
              const TranslationCancellation& cancellation);

    // Neither the keychain nor the HTTP object is owned; both must outlive the client.
    TranslationKeychain& keychain_;
    TranslationHttp& http_;
    // Holds the free and the paid host; send chooses between them by the key it has just read.
    TranslationEndpoints endpoints_;
};
