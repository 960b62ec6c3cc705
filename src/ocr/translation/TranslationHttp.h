// The one network access of the online translation clients: POST requests with one deadline
// for the whole exchange, redirects only within the same origin, and replies bounded in size
// before they are read.
#pragma once

#include "ocr/translation/TranslationCancellation.h"
#include "ocr/translation/TranslationResult.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QUrl>

class TranslationHttp : public QObject {
    Q_OBJECT
public:
    struct Options {
        // From sending the request to the reply's last byte; after that the request fails as
        // timed out, however steadily the reply still trickles in.
        int timeoutMs = 60'000;
        qint64 maxReplyBytes = 4 * 1024 * 1024;
    };
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    explicit TranslationHttp(Options options, QObject* parent = nullptr);
    TranslationHttp()
        : TranslationHttp(Options{}) {}

    static TranslationHttp& shared();

    // Sends the headers in the given order. The callback gets the body of a reply whose status
    // passed checkHTTPStatus, or the error; after a cancel it is never called.
    void post(const QUrl& url, const Headers& headers, const QByteArray& body,
              TranslationCallback<QByteArray> done,
              const TranslationCancellation& cancellation = {});

private:
    Options options_;
    QNetworkAccessManager manager_;
};

// A request that got no usable reply, in the interface language, with the network layer's own
// words after it.
[[nodiscard]] TranslationServiceError networkFailure(QNetworkReply::NetworkError error,
                                                     const QString& detail);
