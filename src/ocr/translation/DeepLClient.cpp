/*
 * Sends texts to DeepL as one signed-in form request and hands back the translations of the JSON
 * reply. Both public operations go through send, which reads the key first, then picks the host,
 * builds the form and posts it. The reply is read element by element, and the adapter given as
 * callback turns that batch into the caller's list or single text. The client keeps no state
 * between requests.
 */
#include "ocr/translation/DeepLClient.h"

#include "ocr/translation/BatchTranslations.h"
#include "ocr/translation/CredentialCheck.h"
#include "ocr/translation/FormEncoding.h"
#include "ocr/translation/JsonReply.h"
#include "ocr/translation/TranslationEngineNames.h"
#include "ocr/translation/TranslationHttp.h"
#include "ocr/translation/TranslationKeychain.h"

#include <QCoreApplication>

namespace {

// Each element's text, or nullopt for the whole reply when it holds no list of translations.
std::optional<BatchTranslations> translationsOf(const QByteArray& body) {
    // A body that is not JSON, or whose root is no object, gives an undefined value here and so
    // ends in nullopt like a missing list.
    const QJsonValue translations = parseLeniently(body).object().value(u"translations");
    if (!translations.isArray())
        return std::nullopt;
    BatchTranslations texts;
    // An element without text keeps its place as nullopt; dropping it would shift the later
    // translations up by one.
    for (const QJsonValue& element : translations.toArray())
        texts.append(textMember(element, "text"));
    return texts;
}

} // namespace

DeepLClient::DeepLClient(TranslationKeychain& keychain, TranslationHttp& http,
                         TranslationEndpoints endpoints)
    : keychain_(keychain)
    , http_(http)
    , endpoints_(std::move(endpoints)) {}

void DeepLClient::send(const QStringList& texts, const std::optional<TranslationLanguage>& source,
                       const TranslationLanguage& target, BatchCallback done,
                       const TranslationCancellation& cancellation) {
    // done is copied, not moved, because it is both the failure callback here and the receiver of
    // the result later. The texts and languages are copied too, but this is captured as a pointer,
    // so the client must still exist when the keychain answers.
    readCredentials(
        keychain_, {TranslationKeychain::Account::deeplAPIKey}, 1,
        credentialOwnerName(TranslationEngine::deepl), done,
        [this, texts, source, target, done, cancellation](const QStringList& credentials) {
            const QString& key = credentials.first();
            // Tested only after the credentials, so a missing key is reported before an
            // unsupported language.
            if (!target.deeplTarget) {
                done(TranslationServiceError::server(QCoreApplication::translate(
                    "TranslationServiceError", "DeepL 不支持该目标语言。")));
                return;
            }
            // Keys of the free tier end in ":fx" and are only accepted by its own host.
            const QString& host = key.endsWith(QLatin1String(":fx")) ? endpoints_.deeplFreeHost
                                                                     : endpoints_.deeplPaidHost;
            const QUrl url = serviceUrl(host, QStringLiteral("/v2/translate"));
            if (!url.isValid()) {
                done(TranslationServiceError::server(QStringLiteral("Invalid DeepL URL")));
                return;
            }
            // A list of pairs, not a map, since the name "text" repeats: "Hi" and "Bye" become
            // text=Hi&text=Bye. Their order is what ties each translation to its text.
            FormItems form;
            for (const QString& text : texts)
                form.append({QStringLiteral("text"), text});
            form.append({QStringLiteral("target_lang"), *target.deeplTarget});
            // Without a source, or with one that has no DeepL code, the field is left out and
            // DeepL detects the language itself.
            if (source && source->deeplSource)
                form.append({QStringLiteral("source_lang"), *source->deeplSource});
            http_.post(
                url,
                {{"Authorization", "DeepL-Auth-Key " + key.toLatin1()},
                 {"Content-Type", formContentType}},
                encodeForm(form),
                [done](const TranslationResult<QByteArray>& reply) {
                    if (!reply.ok()) {
                        done(reply.error());
                        return;
                    }
                    const auto translations = translationsOf(reply.value());
                    // Only a reply without a list stops here. An empty list goes on to the
                    // adapter, which compares it with the number of texts it expects.
                    if (!translations) {
                        done(TranslationServiceError::emptyResult());
                        return;
                    }
                    done(*translations);
                },
                cancellation);
        });
}

void DeepLClient::translateLines(const QStringList& lines,
                                 const std::optional<TranslationLanguage>& source,
                                 const TranslationLanguage& target,
                                 TranslationCallback<QStringList> done,
                                 const TranslationCancellation& cancellation) {
    // The line count is fixed before sending, so the adapter can reject a reply of any other
    // length.
    send(lines, source, target, answerLines(lines.size(), std::move(done)), cancellation);
}

void DeepLClient::translateText(const QString& text,
                                const std::optional<TranslationLanguage>& source,
                                const TranslationLanguage& target,
                                TranslationCallback<QString> done,
                                const TranslationCancellation& cancellation) {
    send({text}, source, target, answerFirstText(std::move(done)), cancellation);
}
