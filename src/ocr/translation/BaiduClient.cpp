/*
 * Translates through Baidu Translate with signed form requests. Both public calls read the app ID
 * and the key, and baiduRequest() signs and posts one query at a time. translateText() cuts a long
 * text into pieces and sends them in sequence; translateLines() tries one query for all lines and
 * turns to translateEachLine(), and so to translateText(), when they are too long together or come
 * back in another number. The keychain and the HTTP object are held by reference and must outlive
 * the client.
 */
#include "ocr/translation/BaiduClient.h"

#include "ocr/translation/CredentialCheck.h"
#include "ocr/translation/FormEncoding.h"
#include "ocr/translation/JsonReply.h"
#include "ocr/translation/TranslateInSequence.h"
#include "ocr/translation/TranslationEngineNames.h"
#include "ocr/translation/TranslationHttp.h"
#include "ocr/translation/TranslationKeychain.h"
#include "ocr/translation/Utf8Chunking.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>

#include <memory>

namespace {

using Account = TranslationKeychain::Account;
using Texts = std::optional<QStringList>;

// Shared by the early check in translateText() and by the request itself, so both judge the same
// address.
QUrl translateUrl(const TranslationEndpoints& endpoints) {
    return serviceUrl(endpoints.baiduHost, QStringLiteral("/api/trans/vip/translate"));
}

TranslationServiceError invalidUrl() {
    return TranslationServiceError::server(QStringLiteral("Invalid Baidu Translate URL"));
}

// A text error_code fails; a trans_result array gives its "dst" texts by position.
TranslationResult<Texts> readReply(const QByteArray& body) {
    const QJsonObject object = parseLeniently(body).object();
    // The service reports its errors inside the body of an otherwise normal reply, so this comes
    // before the search for results. A missing "error_msg" leaves the message with the code alone.
    if (const auto code = textMember(object, "error_code")) {
        return TranslationServiceError::server(
            QCoreApplication::translate("TranslationServiceError", "百度翻译错误 %1：%2")
                .arg(*code, textMember(object, "error_msg").value_or(QString())));
    }
    const QJsonValue results = object.value(u"trans_result");
    // No result array is a success without texts, not an error, and the callers differ on it:
    // translateText() makes it an empty result, translateLines() asks again line by line.
    if (!results.isArray())
        return Texts{};
    return textsByPosition(results.toArray(),
                           [](const QJsonValue& element) { return textMember(element, "dst"); });
}

} // namespace

// The digest is taken over the UTF-8 bytes and written as 32 lowercase hex digits, the form the
// service compares the signature with.
QString md5Hex(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// An empty clock falls back to the system time in milliseconds. The clock feeds only the salt, so
// a fixed one makes the signature predictable.
BaiduClient::BaiduClient(TranslationKeychain& keychain, TranslationHttp& http,
                         TranslationEndpoints endpoints, Clock clock)
    : keychain_(keychain)
    , http_(http)
    , endpoints_(std::move(endpoints))
    , clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); })) {
}

void BaiduClient::baiduRequest(const QString& q, const QString& appID, const QString& secretKey,
                               const std::optional<TranslationLanguage>& source,
                               const TranslationLanguage& target, TranslationCallback<Texts> done,
                               const TranslationCancellation& cancellation) {
    const QUrl url = translateUrl(endpoints_);
    if (!url.isValid()) {
        done(invalidUrl());
        return;
    }
    // Read once and kept, because the same salt must stand in the form and in the signature; a
    // second reading could differ and the service would refuse the request.
    const QString salt = QString::number(clock_());
    // The secret key only goes into the signature; it is never sent.
    const FormItems form{
        {QStringLiteral("q"), q},
        {QStringLiteral("from"), source ? source->baidu : QStringLiteral("auto")},
        {QStringLiteral("to"), target.baidu},
        {QStringLiteral("appid"), appID},
        {QStringLiteral("salt"), salt},
        {QStringLiteral("sign"), md5Hex(appID + q + salt + secretKey)},
    };
    // The signature covers q as plain text, and the form encoding comes after it. With app ID
    // "id", q "hi", salt "1000" and key "k" the digest is taken of "idhi1000k"; signing the
    // encoded q would fail for any text that encoding changes.
    http_.post(
        url, {{"Content-Type", formContentType}}, encodeForm(form),
        [done = std::move(done)](const TranslationResult<QByteArray>& reply) {
            if (!reply.ok())
                done(reply.error());
            else
                done(readReply(reply.value()));
        },
        cancellation);
}

void BaiduClient::translateText(const QString& text,
                                const std::optional<TranslationLanguage>& source,
                                const TranslationLanguage& target,
                                TranslationCallback<QString> done,
                                const TranslationCancellation& cancellation) {
    readCredentials(
        keychain_, {Account::baiduAppID, Account::baiduKey}, 2,
        credentialOwnerName(TranslationEngine::baidu), done,
        [this, text, source, target, done, cancellation](const QStringList& credentials) {
            // Fails once here, before the text is cut and a sequence begins.
            if (!translateUrl(endpoints_).isValid()) {
                done(invalidUrl());
                return;
            }
            // The query limit counts UTF-8 bytes, hence the cutting by bytes. Each piece is a
            // request of its own, with its own salt and signature.
            translateInSequence<TranslationServiceError>(
                chunkByUTF8Bytes(text, maxQueryBytes),
                [this, credentials, source, target, cancellation](const QString& piece,
                                                                  auto pieceDone) {
                    baiduRequest(
                        piece, credentials.at(0), credentials.at(1), source, target,
                        [pieceDone](const TranslationResult<Texts>& reply) {
                            if (!reply.ok()) {
                                pieceDone(reply.error());
                                return;
                            }
                            // A piece of several lines comes back as several texts, which are put
                            // together again with line breaks.
                            const QString joined =
                                reply.value() ? reply.value()->join(u'\n') : QString();
                            // A reply without results and one with an empty text both end here, so
                            // a lost piece is reported and does not leave a silent gap.
                            if (joined.isEmpty())
                                pieceDone(TranslationServiceError::emptyResult());
                            else
                                pieceDone(joined);
                        },
                        cancellation);
                },
                [done](const TranslationResult<QStringList>& pieces) {
                    // The pieces are joined as the lines within a piece are, with one line break
                    // between them.
                    if (pieces.ok())
                        done(pieces.value().join(u'\n'));
                    else
                        done(pieces.error());
                });
        });
}

void BaiduClient::translateLines(const QStringList& lines,
                                 const std::optional<TranslationLanguage>& source,
                                 const TranslationLanguage& target,
                                 TranslationCallback<QStringList> done,
                                 const TranslationCancellation& cancellation) {
    readCredentials(
        keychain_, {Account::baiduAppID, Account::baiduKey}, 2,
        credentialOwnerName(TranslationEngine::baidu), done,
        [this, lines, source, target, done, cancellation](const QStringList& credentials) {
            const QString joined = lines.join(u'\n');
            // Bytes, not characters: 100 Chinese characters of three bytes each count as 300. The
            // line breaks between the lines count too, and a length of exactly the limit still
            // goes as one query.
            if (utf8Length(joined) > maxQueryBytes) {
                translateEachLine(lines, source, target, done, cancellation);
                return;
            }
            baiduRequest(
                joined, credentials.at(0), credentials.at(1), source, target,
                [this, lines, source, target, done,
                 cancellation](const TranslationResult<Texts>& reply) {
                    // Errors are passed on as they are; only a reply with the wrong number of
                    // texts leads to the line by line way.
                    if (!reply.ok()) {
                        done(reply.error());
                        return;
                    }
                    // Three lines need three texts. Two texts, or no result array at all, fall
                    // through to the second attempt.
                    if (reply.value() && reply.value()->size() == lines.size()) {
                        done(*reply.value());
                        return;
                    }
                    // The service merged or split lines: ask again line by
                    // line, so no translation lands on another line.
                    translateEachLine(lines, source, target, done, cancellation);
                },
                cancellation);
        });
}

void BaiduClient::translateEachLine(const QStringList& lines,
                                    const std::optional<TranslationLanguage>& source,
                                    const TranslationLanguage& target,
                                    TranslationCallback<QStringList> done,
                                    const TranslationCancellation& cancellation) {
    translateInSequence<TranslationServiceError>(
        lines,
        [this, source, target, cancellation](const QString& line, auto lineDone) {
            // Goes through translateText() and not baiduRequest(), so a single line over the limit
            // is still cut into pieces. The price is that the credentials are read again for each
            // line.
            translateText(line, source, target, lineDone, cancellation);
        },
        std::move(done));
}
