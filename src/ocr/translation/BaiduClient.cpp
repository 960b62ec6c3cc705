#include "ocr/translation/BaiduClient.h"

#include "ocr/translation/CredentialCheck.h"
#include "ocr/translation/FormEncoding.h"
#include "ocr/translation/JsonReply.h"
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

QUrl translateUrl(const TranslationEndpoints& endpoints) {
    return serviceUrl(endpoints.baiduHost, QStringLiteral("/api/trans/vip/translate"));
}

TranslationServiceError invalidUrl() {
    return TranslationServiceError::server(QStringLiteral("Invalid Baidu Translate URL"));
}

// A text error_code fails; a trans_result array gives its "dst" texts by position.
TranslationResult<Texts> readReply(const QByteArray& body) {
    const QJsonObject object = parseLeniently(body).object();
    if (const auto code = textMember(object, "error_code")) {
        return TranslationServiceError::server(
            QCoreApplication::translate("TranslationServiceError", "百度翻译错误 %1：%2")
                .arg(*code, textMember(object, "error_msg").value_or(QString())));
    }
    const QJsonValue results = object.value(u"trans_result");
    if (!results.isArray())
        return Texts{};
    return textsByPosition(results.toArray(),
                           [](const QJsonValue& element) { return textMember(element, "dst"); });
}

// Sends the pieces one after another; stops at the first failure.
struct PieceRun {
    QStringList pieces;
    QStringList translated;
    TranslationCallback<QString> done;
};

} // namespace

QString md5Hex(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

BaiduClient::BaiduClient(TranslationKeychain& keychain, TranslationHttp& http,
                         TranslationEndpoints endpoints, Clock clock)
    : keychain_(keychain)
    , http_(http)
    , endpoints_(std::move(endpoints))
    , clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); })) {
}

void BaiduClient::baiduRequest(const QString& q, const QString& appID, const QString& secretKey,
                               const std::optional<TranslationLanguage>& source,
                               const TranslationLanguage& target, TranslationCallback<Texts> done) {
    const QUrl url = translateUrl(endpoints_);
    if (!url.isValid()) {
        done(invalidUrl());
        return;
    }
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
    http_.post(url, {{"Content-Type", formContentType}}, encodeForm(form),
               [done = std::move(done)](const TranslationResult<QByteArray>& reply) {
                   if (!reply.ok())
                       done(reply.error());
                   else
                       done(readReply(reply.value()));
               });
}

void BaiduClient::translateText(const QString& text,
                                const std::optional<TranslationLanguage>& source,
                                const TranslationLanguage& target,
                                TranslationCallback<QString> done) {
    readCredentials(
        keychain_, {Account::baiduAppID, Account::baiduKey}, 2,
        credentialOwnerName(TranslationEngine::baidu), done,
        [this, text, source, target, done](const QStringList& credentials) {
            if (!translateUrl(endpoints_).isValid()) {
                done(invalidUrl());
                return;
            }
            auto run = std::make_shared<PieceRun>(
                PieceRun{chunkByUTF8Bytes(text, maxQueryBytes), {}, done});
            auto next = std::make_shared<std::function<void()>>();
            *next = [this, run, credentials, source, target, weakNext = std::weak_ptr(next)] {
                if (run->translated.size() == run->pieces.size()) {
                    run->done(run->translated.join(u'\n'));
                    return;
                }
                const QString& piece = run->pieces.at(run->translated.size());
                baiduRequest(piece, credentials.at(0), credentials.at(1), source, target,
                             [run, next = weakNext.lock()](const TranslationResult<Texts>& reply) {
                                 if (!reply.ok()) {
                                     run->done(reply.error());
                                     return;
                                 }
                                 const QString joined =
                                     reply.value() ? reply.value()->join(u'\n') : QString();
                                 if (joined.isEmpty()) {
                                     run->done(TranslationServiceError::emptyResult());
                                     return;
                                 }
                                 run->translated.append(joined);
                                 (*next)();
                             });
            };
            (*next)();
        });
}

void BaiduClient::translateLines(const QStringList& lines,
                                 const std::optional<TranslationLanguage>& source,
                                 const TranslationLanguage& target,
                                 TranslationCallback<QStringList> done) {
    readCredentials(keychain_, {Account::baiduAppID, Account::baiduKey}, 2,
                    credentialOwnerName(TranslationEngine::baidu), done,
                    [this, lines, source, target, done](const QStringList& credentials) {
                        const QString joined = lines.join(u'\n');
                        if (utf8Length(joined) > maxQueryBytes) {
                            translateEachLine(lines, source, target, done);
                            return;
                        }
                        baiduRequest(joined, credentials.at(0), credentials.at(1), source, target,
                                     [this, lines, source, target,
                                      done](const TranslationResult<Texts>& reply) {
                                         if (!reply.ok()) {
                                             done(reply.error());
                                             return;
                                         }
                                         if (reply.value() &&
                                             reply.value()->size() == lines.size()) {
                                             done(*reply.value());
                                             return;
                                         }
                                         // The service merged or split lines: ask again line by
                                         // line, so no translation lands on another line.
                                         translateEachLine(lines, source, target, done);
                                     });
                    });
}

void BaiduClient::translateEachLine(const QStringList& lines,
                                    const std::optional<TranslationLanguage>& source,
                                    const TranslationLanguage& target,
                                    TranslationCallback<QStringList> done) {
    struct LineRun {
        QStringList lines;
        QStringList translated;
        TranslationCallback<QStringList> done;
    };
    auto run = std::make_shared<LineRun>(LineRun{lines, {}, std::move(done)});
    auto next = std::make_shared<std::function<void()>>();
    *next = [this, run, source, target, weakNext = std::weak_ptr(next)] {
        if (run->translated.size() == run->lines.size()) {
            run->done(run->translated);
            return;
        }
        translateText(run->lines.at(run->translated.size()), source, target,
                      [run, next = weakNext.lock()](const TranslationResult<QString>& reply) {
                          if (!reply.ok()) {
                              run->done(reply.error());
                              return;
                          }
                          run->translated.append(reply.value());
                          (*next)();
                      });
    };
    (*next)();
}
