// Translation through the Baidu general translation API, every request signed with MD5
// (engine baidu).
#pragma once

#include "ocr/translation/OnlineTranslationClient.h"
#include "ocr/translation/TranslationEndpoints.h"

#include <functional>

class TranslationHttp;
class TranslationKeychain;

// 32 lower-case hexadecimal digits of the MD5 digest of the UTF-8 bytes.
[[nodiscard]] QString md5Hex(const QString& text);

class BaiduClient final : public OnlineTranslationClient {
public:
    // Milliseconds since 1970 for the salt; the system clock unless a test fixes it.
    using Clock = std::function<qint64()>;
    // No request carries more UTF-8 bytes of text than this.
    static constexpr qsizetype maxQueryBytes = 5000;

    BaiduClient(TranslationKeychain& keychain, TranslationHttp& http,
                TranslationEndpoints endpoints, Clock clock = {});

    void translateLines(const QStringList& lines, const std::optional<TranslationLanguage>& source,
                        const TranslationLanguage& target, TranslationCallback<QStringList> done,
                        const TranslationCancellation& cancellation = {}) override;
    void translateText(const QString& text, const std::optional<TranslationLanguage>& source,
                       const TranslationLanguage& target, TranslationCallback<QString> done,
                       const TranslationCancellation& cancellation = {}) override;

    // One signed request; the translations of the reply in order, or nullopt when the reply
    // holds no usable result list.
    void baiduRequest(const QString& q, const QString& appID, const QString& secretKey,
                      const std::optional<TranslationLanguage>& source,
                      const TranslationLanguage& target,
                      TranslationCallback<std::optional<QStringList>> done,
                      const TranslationCancellation& cancellation = {});

private:
    void translateEachLine(const QStringList& lines,
                           const std::optional<TranslationLanguage>& source,
                           const TranslationLanguage& target, TranslationCallback<QStringList> done,
                           const TranslationCancellation& cancellation);

    TranslationKeychain& keychain_;
    TranslationHttp& http_;
    TranslationEndpoints endpoints_;
    Clock clock_;
};
