#include "ocr/translation/TranslationHttp.h"

#include "ocr/translation/HttpStatusCheck.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

TranslationHttp::TranslationHttp(Options options, QObject* parent)
    : QObject(parent)
    , options_(options) {
    manager_.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

TranslationHttp& TranslationHttp::shared() {
    static auto* http = new TranslationHttp(Options{}, QCoreApplication::instance());
    return *http;
}

void TranslationHttp::post(const QUrl& url, const Headers& headers, const QByteArray& body,
                           TranslationCallback<QByteArray> done) {
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    request.setTransferTimeout(options_.timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = manager_.post(request, body);

    auto tooLarge = std::make_shared<bool>(false);
    const qint64 cap = options_.maxReplyBytes;
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [reply, tooLarge, cap](qint64 received, qint64 total) {
                if (!*tooLarge && (received > cap || total > cap)) {
                    *tooLarge = true;
                    reply->abort();
                }
            });
    connect(reply, &QNetworkReply::finished, this, [reply, tooLarge, done = std::move(done)] {
        reply->deleteLater();
        if (*tooLarge) {
            done(TranslationServiceError::server(QCoreApplication::translate(
                "TranslationServiceError", "翻译服务的回复过大，已放弃读取。")));
            return;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid() && reply->error() != QNetworkReply::NoError) {
            // Only the transfer time-out aborts a request that has not answered yet.
            done(TranslationServiceError::transport(
                reply->error() == QNetworkReply::OperationCanceledError
                    ? QCoreApplication::translate("TranslationServiceError", "请求超时。")
                    : reply->errorString()));
            return;
        }
        // A status outside 2xx arrives as an error of the reply too; its body is what the user
        // reads.
        const QByteArray replyBody = reply->readAll();
        if (auto failed = checkHTTPStatus(
                status.isValid() ? std::optional(status.toInt()) : std::nullopt, replyBody)) {
            done(*failed);
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            done(TranslationServiceError::transport(reply->errorString()));
            return;
        }
        done(replyBody);
    });
}
