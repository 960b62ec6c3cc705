// The one network access of the online translation clients: POST requests with the shared
// time-out, redirects only within the same origin, and replies bounded in size.
#pragma once

#include "ocr/translation/TranslationResult.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QUrl>

class TranslationHttp : public QObject {
    Q_OBJECT
public:
    struct Options {
        // Without a byte arriving for this long the request fails.
        int timeoutMs = 60'000;
        qint64 maxReplyBytes = 4 * 1024 * 1024;
    };
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    explicit TranslationHttp(Options options, QObject* parent = nullptr);
    TranslationHttp()
        : TranslationHttp(Options{}) {}

    static TranslationHttp& shared();

    // Sends the headers in the given order. The callback gets the body of a reply whose status
    // passed checkHTTPStatus, or the error.
    void post(const QUrl& url, const Headers& headers, const QByteArray& body,
              TranslationCallback<QByteArray> done);

private:
    Options options_;
    QNetworkAccessManager manager_;
};
