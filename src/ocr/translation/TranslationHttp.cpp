#include "ocr/translation/TranslationHttp.h"

#include "ocr/translation/HttpStatusCheck.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <cstring>
#include <memory>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TranslationServiceError)
};

// What the reader sees of the network layer's failures; Qt's own text follows as the detail.
QString failureText(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return Texts::tr("找不到翻译服务的服务器，请检查网络连接。");
    case QNetworkReply::ConnectionRefusedError:
        return Texts::tr("翻译服务拒绝了连接。");
    case QNetworkReply::RemoteHostClosedError:
    // Qt's word for a closed connection whose request it may not send again.
    case QNetworkReply::ContentReSendError:
        return Texts::tr("翻译服务中途断开了连接，请重试。");
    case QNetworkReply::TimeoutError:
        return Texts::tr("请求超时。");
    case QNetworkReply::SslHandshakeFailedError:
        return Texts::tr("无法与翻译服务建立安全连接。");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return Texts::tr("网络连接失败，请检查网络后重试。");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return Texts::tr("无法通过代理服务器连接翻译服务。");
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError:
        return Texts::tr("翻译服务把请求转到了别的地址，已拒绝。");
    default:
        return Texts::tr("翻译服务的回复无法读取。");
    }
}

// A request body that cannot be rewound. When a connection closes before any reply, Qt sends the
// request again, once or twice, if it can rewind the body; a translation request may have been
// taken and charged already, so it must go out once and fail plainly instead.
class SendOnceBody : public QIODevice {
public:
    SendOnceBody(QByteArray bytes, QObject* parent)
        : QIODevice(parent)
        , bytes_(std::move(bytes)) {
        open(QIODevice::ReadOnly);
    }
    [[nodiscard]] bool isSequential() const override { return true; }
    bool reset() override { return false; }
    [[nodiscard]] qint64 bytesAvailable() const override {
        return bytes_.size() - sent_ + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 count = std::min<qint64>(maxSize, bytes_.size() - sent_);
        std::memcpy(data, bytes_.constData() + sent_, size_t(count));
        sent_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 sent_ = 0;
};

// Why the request itself was ended here rather than by the network.
enum class Ending { none, deadline, tooLarge, cancelled };

} // namespace

TranslationServiceError networkFailure(QNetworkReply::NetworkError error, const QString& detail) {
    const QString text = failureText(error);
    return TranslationServiceError::transport(detail.isEmpty() ? text : text + u'\n' + detail);
}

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
                           TranslationCallback<QByteArray> done,
                           const TranslationCancellation& cancellation) {
    if (cancellation.isCancelled())
        return;
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* once = new SendOnceBody(body, nullptr);
    QNetworkReply* reply = manager_.post(request, once);
    once->setParent(reply);
    const qint64 cap = options_.maxReplyBytes;
    // The reply is taken as it arrives, so no more than this lies in Qt's buffer at any time.
    reply->setReadBufferSize(std::min<qint64>(cap + 1, 64 * 1024));

    struct Exchange {
        QByteArray body;
        Ending ending = Ending::none;
    };
    auto exchange = std::make_shared<Exchange>();
    const auto end = [reply, exchange](Ending why) {
        if (exchange->ending != Ending::none || reply->isFinished())
            return;
        exchange->ending = why;
        reply->abort();
    };

    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [end] { end(Ending::deadline); });
    deadline->start(options_.timeoutMs);

    QPointer<QNetworkReply> guarded(reply);
    cancellation.setStop([guarded, end] {
        if (guarded)
            end(Ending::cancelled);
    });

    // A reply that announces more than the cap is refused before its body is read.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, end, cap] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > cap)
            end(Ending::tooLarge);
    });
    connect(reply, &QIODevice::readyRead, reply, [reply, exchange, end, cap] {
        exchange->body.append(reply->read(cap + 1 - exchange->body.size()));
        if (exchange->body.size() > cap)
            end(Ending::tooLarge);
    });
    connect(reply, &QNetworkReply::finished, this, [reply, exchange, cap, done = std::move(done)] {
        reply->deleteLater();
        if (exchange->ending == Ending::none) {
            exchange->body.append(reply->read(cap + 1 - exchange->body.size()));
            if (exchange->body.size() > cap)
                exchange->ending = Ending::tooLarge;
        }
        switch (exchange->ending) {
        case Ending::cancelled:
            return;
        case Ending::deadline:
            done(TranslationServiceError::transport(Texts::tr("请求超时。")));
            return;
        case Ending::tooLarge:
            done(TranslationServiceError::server(Texts::tr("翻译服务的回复过大，已放弃读取。")));
            return;
        case Ending::none:
            break;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid() && reply->error() != QNetworkReply::NoError) {
            done(networkFailure(reply->error(), reply->errorString()));
            return;
        }
        // A status outside 2xx arrives as an error of the reply too; its body is what the user
        // reads.
        if (auto failed = checkHTTPStatus(
                status.isValid() ? std::optional(status.toInt()) : std::nullopt, exchange->body)) {
            done(*failed);
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            done(networkFailure(reply->error(), reply->errorString()));
            return;
        }
        done(exchange->body);
    });
}
