/*
 * Sends a batch of texts to Azure Translator in one POST and hands back the translations by
 * position. Both public calls go through send() and differ only in the adapter that turns the
 * batch into their kind of answer. send() reads the credentials, builds the address, headers and
 * body from them, and posts; a bad address, a failed request or an unusable reply ends in done
 * with an error. The keychain and the HTTP object are held by reference and must outlive the
 * client.
 */
#include "ocr/translation/AzureTranslatorClient.h"

#include "ocr/translation/BatchTranslations.h"
#include "ocr/translation/CredentialCheck.h"
#include "ocr/translation/JsonReply.h"
#include "ocr/translation/TranslationEngineNames.h"
#include "ocr/translation/TranslationHttp.h"
#include "ocr/translation/TranslationKeychain.h"

#include <QUrlQuery>

namespace {

// An element looks like {"translations": [{"text": "…"}]}, with one entry per target language.
// send() asks for a single target, so the first entry is the whole answer.
std::optional<QString> firstTranslation(const QJsonValue& element) {
    const QJsonValue translations = element.toObject().value(u"translations");
    if (!translations.isArray() || translations.toArray().isEmpty())
        return std::nullopt;
    return textMember(translations.toArray().first(), "text");
}

// The service replies in the order of this array, which is the only link between a text and its
// translation. "a" and "b" become [{"Text":"a"},{"Text":"b"}].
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
                                 const TranslationLanguage& target, BatchCallback done,
                                 const TranslationCancellation& cancellation) {
    using Account = TranslationKeychain::Account;
    // The credentials come in the order of the accounts named here: at(0) is the key and at(1) the
    // region, which may be empty. done is copied into the callback, not moved, because this call
    // takes it too.
    readCredentials(
        keychain_, {Account::bingAPIKey, Account::bingRegion}, 1,
        credentialOwnerName(TranslationEngine::bing), done,
        [this, texts, source, target, done, cancellation](const QStringList& credentials) {
            QUrl url = serviceUrl(endpoints_.azureHost, QStringLiteral("/translate"));
            // Checked before the query is added, so a host that makes no valid address is reported
            // and no request goes out.
            if (!url.isValid()) {
                done(TranslationServiceError::server(
                    QStringLiteral("Invalid Azure Translator URL")));
                return;
            }
            QUrlQuery query;
            query.addQueryItem(QStringLiteral("api-version"), QStringLiteral("3.0"));
            query.addQueryItem(QStringLiteral("to"), target.azure);
            // Without "from" the service detects the language itself.
            if (source)
                query.addQueryItem(QStringLiteral("from"), source->azure);
            url.setQuery(query);
            TranslationHttp::Headers headers{
                {"Content-Type", "application/json"},
                {"Ocp-Apim-Subscription-Key", credentials.at(0).toLatin1()},
            };
            // A global resource works without a region, so an empty one is left out and not sent
            // as an empty header.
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
                    // A translation reply is an array at its top level; an object, such as an
                    // error message, has no texts to read and counts as an empty result.
                    if (!document.isArray()) {
                        done(TranslationServiceError::emptyResult());
                        return;
                    }
                    BatchTranslations translations;
                    // An element without a text still adds its nullopt; skipping it would move the
                    // later translations onto the wrong lines.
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
    // The number of lines goes along because the reply does not tell how many were asked for.
    send(lines, source, target, answerLines(lines.size(), std::move(done)), cancellation);
}

void AzureTranslatorClient::translateText(const QString& text,
                                          const std::optional<TranslationLanguage>& source,
                                          const TranslationLanguage& target,
                                          TranslationCallback<QString> done,
                                          const TranslationCancellation& cancellation) {
    // A batch of one, so the first translation is the answer.
    send({text}, source, target, answerFirstText(std::move(done)), cancellation);
}
