#include "ocr/translation/AzureTranslatorClient.h"

#include "ocr/translation/CredentialCheck.h"
#include "ocr/translation/JsonReply.h"
#include "ocr/translation/TranslationEngineNames.h"
#include "ocr/translation/TranslationHttp.h"
#include "ocr/translation/TranslationKeychain.h"

#include <QUrlQuery>

namespace {

using Translations = QList<std::optional<QString>>;

std::optional<QString> firstTranslation(const QJsonValue& element) {
    const QJsonValue translations = element.toObject().value(u"translations");
    if (!translations.isArray() || translations.toArray().isEmpty())
        return std::nullopt;
    return textMember(translations.toArray().first(), "text");
}

QByteArray jsonBody(const QStringList& texts) {
    QJsonArray array;
    for (const QString& text : texts)
        array.append(QJsonObject{{QStringLiteral("Text"), text}});
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace

AzureTranslatorClient::AzureTranslatorClient(TranslationKeychain& keychain, TranslationHttp& http,
                                             TranslationEndpoints endpoints)
    : keychain_(keychain)
    , http_(http)
    , endpoints_(std::move(endpoints)) {}

void AzureTranslatorClient::send(const QStringList& texts,
                                 const std::optional<TranslationLanguage>& source,
                                 const TranslationLanguage& target,
                                 std::function<void(const TranslationResult<Translations>&)> done,
                                 const TranslationCancellation& cancellation) {
    using Account = TranslationKeychain::Account;
    readCredentials(
        keychain_, {Account::bingAPIKey, Account::bingRegion}, 1,
        credentialOwnerName(TranslationEngine::bing), done,
        [this, texts, source, target, done, cancellation](const QStringList& credentials) {
            QUrl url = serviceUrl(endpoints_.azureHost, QStringLiteral("/translate"));
            if (!url.isValid()) {
                done(TranslationServiceError::server(
                    QStringLiteral("Invalid Azure Translator URL")));
                return;
            }
            QUrlQuery query;
            query.addQueryItem(QStringLiteral("api-version"), QStringLiteral("3.0"));
            query.addQueryItem(QStringLiteral("to"), target.azure);
            if (source)
                query.addQueryItem(QStringLiteral("from"), source->azure);
            url.setQuery(query);
            TranslationHttp::Headers headers{
                {"Content-Type", "application/json"},
                {"Ocp-Apim-Subscription-Key", credentials.at(0).toLatin1()},
            };
            if (!credentials.at(1).isEmpty())
                headers.append({"Ocp-Apim-Subscription-Region", credentials.at(1).toLatin1()});
            http_.post(
                url, headers, jsonBody(texts),
                [done](const TranslationResult<QByteArray>& reply) {
                    if (!reply.ok()) {
                        done(reply.error());
                        return;
                    }
                    const QJsonDocument document = parseLeniently(reply.value());
                    if (!document.isArray()) {
                        done(TranslationServiceError::emptyResult());
                        return;
                    }
                    Translations translations;
                    for (const QJsonValue& element : document.array())
                        translations.append(firstTranslation(element));
                    done(translations);
                },
                cancellation);
        });
}

void AzureTranslatorClient::translateLines(const QStringList& lines,
                                           const std::optional<TranslationLanguage>& source,
                                           const TranslationLanguage& target,
                                           TranslationCallback<QStringList> done,
                                           const TranslationCancellation& cancellation) {
    send(
        lines, source, target,
        [count = lines.size(),
         done = std::move(done)](const TranslationResult<Translations>& reply) {
            if (!reply.ok()) {
                done(reply.error());
                return;
            }
            // By position: one usable translation per line, or nothing at all.
            QStringList texts;
            for (const auto& translation : reply.value()) {
                if (!translation)
                    break;
                texts.append(*translation);
            }
            if (texts.size() != count || reply.value().size() != count) {
                done(TranslationServiceError::emptyResult());
                return;
            }
            done(texts);
        },
        cancellation);
}

void AzureTranslatorClient::translateText(const QString& text,
                                          const std::optional<TranslationLanguage>& source,
                                          const TranslationLanguage& target,
                                          TranslationCallback<QString> done,
                                          const TranslationCancellation& cancellation) {
    send(
        {text}, source, target,
        [done = std::move(done)](const TranslationResult<Translations>& reply) {
            if (!reply.ok()) {
                done(reply.error());
                return;
            }
            const auto& translations = reply.value();
            if (translations.isEmpty() || !translations.first() ||
                translations.first()->isEmpty()) {
                done(TranslationServiceError::emptyResult());
                return;
            }
            done(*translations.first());
        },
        cancellation);
}
