// The online translation clients wired to a loopback server and an in-memory keyring.
#pragma once

#include "ocr/translation/TranslationEndpoints.h"
#include "ocr/translation/TranslationHttp.h"
#include "ocr/translation/TranslationKeychain.h"
#include "ocr/translation/TranslationLanguage.h"
#include "support/FakeSecretStore.h"
#include "support/LoopbackHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTest>
#include <QUrlQuery>

#include <optional>

struct ClientFixture {
    LoopbackHttpServer server;
    // DeepL's paid tier, apart so a test can tell which tier was asked.
    LoopbackHttpServer paidServer;
    FakeSecretStore store;
    TranslationKeychain keychain{store};
    TranslationHttp http{TranslationHttp::Options{2'000, 64 * 1024}};

    [[nodiscard]] TranslationEndpoints endpoints() const {
        TranslationEndpoints endpoints;
        endpoints.deeplFreeHost = server.hostAndPort();
        endpoints.deeplPaidHost = paidServer.hostAndPort();
        endpoints.azureHost = server.hostAndPort();
        endpoints.baiduHost = server.hostAndPort();
        return endpoints;
    }

    void setSecret(TranslationKeychain::Account account, const QByteArray& value) {
        store.items.insert(FakeSecretStore::itemKey(TranslationKeychain::service,
                                                    TranslationKeychain::accountName(account)),
                           value);
    }
};

// Runs an operation and waits for its one answer.
template <typename T, typename Start>
[[nodiscard]] std::optional<TranslationResult<T>> awaitResult(Start start, int timeoutMs = 10'000) {
    std::optional<TranslationResult<T>> result;
    int answers = 0;
    QEventLoop loop;
    start([&](const TranslationResult<T>& answer) {
        ++answers;
        result = answer;
        loop.quit();
    });
    QDeadlineTimer deadline(timeoutMs);
    while (!result && !deadline.hasExpired())
        loop.processEvents(QEventLoop::WaitForMoreEvents, 50);
    // A second answer would be a fault of its own.
    QCoreApplication::processEvents();
    return answers == 1 ? result : std::nullopt;
}

[[nodiscard]] inline const TranslationLanguage& language(const char* locale) {
    for (const auto& row : TranslationLanguage::all()) {
        if (row.locale == QLatin1StringView(locale))
            return row;
    }
    qFatal("no such row");
}

[[nodiscard]] inline QList<QPair<QString, QString>> formItems(const QByteArray& body) {
    return QUrlQuery(QString::fromLatin1(body)).queryItems(QUrl::FullyDecoded);
}

// A reply comes to its translation, or, where the row expects none, to an emptyResult error.
template <typename T>
void compareOutcome(const TranslationResult<T>& result, const std::optional<T>& expected) {
    if (!expected) {
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind(), TranslationServiceError::Kind::emptyResult);
    } else {
        QVERIFY(result.ok());
        QCOMPARE(result.value(), *expected);
    }
}
