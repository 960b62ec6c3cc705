// The DeepL client against a loopback server: the request it sends and how it reads replies.
#include "ClientFixture.h"

#include "ocr/translation/DeepLClient.h"
#include "support/EarlierEvents.h"

#include <QTcpServer>
#include <QTest>

using Account = TranslationKeychain::Account;
using Kind = TranslationServiceError::Kind;

// Replies are queued on a loopback server before the call, and afterwards a test looks at both the
// outcome and the requests the server recorded. The fixture has two servers, one reached with a
// free key and one with a paid key, which also lets a test prove that a request did not go to the
// wrong host.
class DeepLClientTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void batchRequestBytes();
    void tierChosenByKey_data();
    void tierChosenByKey();
    void targetAndSourceCodes_data();
    void targetAndSourceCodes();
    void batchReadByPosition_data();
    void batchReadByPosition();
    void singleText_data();
    void singleText();
    void errorsBeforeSending_data();
    void errorsBeforeSending();
    void httpErrorQuotesBody();
    void timeOut_data();
    void timeOut();
    void oversizedReplyIsRefused();
    void announcedOversizedReplyIsRefusedUnread();
    void networkFailuresInTheInterfaceLanguage_data();
    void networkFailuresInTheInterfaceLanguage();
    void closedConnectionIsNotSentAgain();
    void cancelAbortsTheRequest();
    void redirectToAnotherOriginIsRefused();

private:
    // Has to outlive client_, which is built from its keychain and http; the order of the two
    // members ensures that even without cleanup().
    std::unique_ptr<ClientFixture> fixture_;
    std::unique_ptr<DeepLClient> client_;

    // The defaults suit tests that care only about the reply. Passing nullopt as source means that
    // no source language is given, which is different from leaving the argument out.
    std::optional<TranslationResult<QStringList>>
    translateLines(const QStringList& lines, const char* target = "zh-Hans",
                   std::optional<const char*> source = "en") {
        // The empty case names its type because both branches of the conditional need a common
        // one.
        const auto sourceRow =
            source ? std::optional(language(*source)) : std::optional<TranslationLanguage>();
        return awaitResult<QStringList>(
            [&](auto done) { client_->translateLines(lines, sourceRow, language(target), done); });
    }
};

void DeepLClientTest::init() {
    fixture_ = std::make_unique<ClientFixture>();
    client_ =
        std::make_unique<DeepLClient>(fixture_->keychain, fixture_->http, fixture_->endpoints());
    // The :fx ending makes this a free key, so requests go to fixture_->server. Tests that do not
    // set a key of their own queue their replies there and rely on it.
    fixture_->setSecret(Account::deeplAPIKey, "secret-key:fx");
}

void DeepLClientTest::cleanup() {
    client_.reset();
    fixture_.reset();
}

// Each line becomes a text field of its own, in order, instead of one joined text, and the
// translations are read back in that order. The exact body also fixes the place of the two
// language fields after the texts.
void DeepLClientTest::batchRequestBytes() {
    fixture_->server.enqueueJson(R"({"translations":[{"text":"你好"},{"text":"世界"}]})");
    const auto result = translateLines({"Hello", "World"});
    QVERIFY(result && result->ok());
    QCOMPARE(result->value(), QStringList({"你好", "世界"}));

    QCOMPARE(fixture_->server.requests().size(), 1);
    const auto& request = fixture_->server.requests().first();
    QCOMPARE(request.method, "POST");
    QCOMPARE(request.target, "/v2/translate");
    QCOMPARE(request.body, "text=Hello&text=World&target_lang=ZH&source_lang=EN");
    QCOMPARE(request.header("Authorization"), "DeepL-Auth-Key secret-key:fx");
    QCOMPARE(request.header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
    const auto names = request.headerNames();
    // A missing Authorization would give index -1 and pass this check, but the comparison of its
    // value above has already ruled that out.
    QVERIFY(names.indexOf("Authorization") < names.indexOf("Content-Type"));
}

// The free host is chosen by the ending :fx alone, in lower case. A key that ends in :FX or merely
// contains :fx, as a:fxb does, counts as paid.
void DeepLClientTest::tierChosenByKey_data() {
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("free");
    QTest::newRow("free") << QByteArray("abc:fx") << true;
    QTest::newRow("capital FX") << QByteArray("abc:FX") << false;
    QTest::newRow("paid") << QByteArray("abc") << false;
    QTest::newRow("fx inside") << QByteArray("a:fxb") << false;
}

void DeepLClientTest::tierChosenByKey() {
    QFETCH(QByteArray, key);
    QFETCH(bool, free);
    fixture_->setSecret(Account::deeplAPIKey, key);
    // Only the server expected to be asked gets a reply. The other must have recorded nothing, so
    // a request to the wrong host shows up in both counts.
    LoopbackHttpServer& asked = free ? fixture_->server : fixture_->paidServer;
    LoopbackHttpServer& other = free ? fixture_->paidServer : fixture_->server;
    asked.enqueueJson(R"({"translations":[{"text":"x"}]})");
    const auto result = translateLines({"a"});
    QVERIFY(result && result->ok());
    QCOMPARE(asked.requests().size(), 1);
    QCOMPARE(other.requests().size(), 0);
    // Whatever the tier, the key goes into the header unchanged, with its ending.
    QCOMPARE(asked.requests().first().header("Authorization"), "DeepL-Auth-Key " + key);
}

// A language can have one code as target and another as source. English is EN-US as target but EN
// as source, and Traditional Chinese is ZH-HANT as target but plain ZH as source. Without a source
// the field is left out altogether.
void DeepLClientTest::targetAndSourceCodes_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("source"); // empty: none
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("no source") << "en"
                               << "" << QByteArray("text=a&target_lang=EN-US");
    QTest::newRow("traditional target")
        << "zh-Hant"
        << "ja" << QByteArray("text=a&target_lang=ZH-HANT&source_lang=JA");
    QTest::newRow("portuguese target")
        << "pt"
        << "zh-Hant" << QByteArray("text=a&target_lang=PT-PT&source_lang=ZH");
}

void DeepLClientTest::targetAndSourceCodes() {
    QFETCH(QString, target);
    QFETCH(QString, source);
    QFETCH(QByteArray, body);
    fixture_->server.enqueueJson(R"({"translations":[{"text":"x"}]})");
    // These arrays own the characters that the pointers below refer to, so they must stay alive
    // until the call has been answered.
    const QByteArray targetName = target.toLatin1();
    const QByteArray sourceName = source.toLatin1();
    const auto result =
        translateLines({"a"}, targetName.constData(),
                       source.isEmpty() ? std::nullopt : std::optional(sourceName.constData()));
    QVERIFY(result && result->ok());
    QCOMPARE(fixture_->server.requests().first().body, body);
}

// The outcome for a failed reading is a list holding just "!", because an empty list is itself a
// correct result in the row without lines.
void DeepLClientTest::batchReadByPosition_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("expected"); // empty list with "!": emptyResult

    const QStringList three{"a", "b", "c"};
    QTest::newRow("empty translation kept")
        << three << QByteArray(R"({"translations":[{"text":"A"},{"text":""},{"text":"C"}]})")
        << QStringList{"A", "", "C"};
    QTest::newRow("two for three")
        << three << QByteArray(R"({"translations":[{"text":"A"},{"text":"B"}]})")
        << QStringList{"!"};
    // Three of the four elements have a text. A client that skipped the bad one would count three
    // for three lines and accept them, so the reply must be refused as a whole.
    QTest::newRow("element without text would shift lines")
        << three
        << QByteArray(
               R"({"translations":[{"text":"A"},{"detected":"en"},{"text":"B"},{"text":"C"}]})")
        << QStringList{"!"};
    // A number is not turned into text; it makes the element unusable, and with it the batch.
    QTest::newRow("text of another kind")
        << three << QByteArray(R"({"translations":[{"text":"A"},{"text":2},{"text":"C"}]})")
        << QStringList{"!"};
    QTest::newRow("not JSON") << three << QByteArray("<html>") << QStringList{"!"};
    QTest::newRow("array at top") << three << QByteArray("[]") << QStringList{"!"};
    // An empty batch still sends a request, and its empty reply is a success.
    QTest::newRow("no lines") << QStringList{} << QByteArray(R"({"translations":[]})")
                              << QStringList{};
}

void DeepLClientTest::batchReadByPosition() {
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, expected);
    fixture_->server.enqueueJson(reply);
    const auto result = translateLines(lines);
    QVERIFY(result);
    // Turns the "!" marker into nullopt, which stands for the empty-result error.
    compareOutcome(*result, expected == QStringList{"!"} ? std::nullopt : std::optional(expected));
    // A failed check inside a helper leaves only the helper. Without this test the function would
    // run on after the outcome had already proved wrong.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(fixture_->server.requests().size(), 1);
    if (lines.isEmpty())
        QCOMPARE(fixture_->server.requests().first().body, "target_lang=ZH&source_lang=EN");
}

// Only the first element counts, and further ones are ignored. An empty translation is an error
// here, whereas in a batch it is kept for its line.
void DeepLClientTest::singleText_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("expected"); // empty: emptyResult
    QTest::newRow("first text") << QByteArray(R"({"translations":[{"text":"甲"},{"text":"乙"}]})")
                                << "甲";
    QTest::newRow("empty text") << QByteArray(R"({"translations":[{"text":""}]})") << "";
    QTest::newRow("no element") << QByteArray(R"({"translations":[]})") << "";
    QTest::newRow("not JSON") << QByteArray("nope") << "";
}

// The text is made of characters with a meaning in form encoding: an unescaped plus would be read
// as a space, and an unescaped ampersand would end the field.
void DeepLClientTest::singleText() {
    QFETCH(QByteArray, reply);
    QFETCH(QString, expected);
    fixture_->server.enqueueJson(reply);
    const auto result = awaitResult<QString>([&](auto done) {
        client_->translateText("C++ & a=b", language("en"), language("zh-Hans"), done);
    });
    QVERIFY(result);
    QCOMPARE(formItems(fixture_->server.requests().first().body).first().second, "C++ & a=b");
    compareOutcome(*result, expected.isEmpty() ? std::nullopt : std::optional(expected));
}

// Each row stops the client at a different point: no key stored, a key stored but the store not
// answering, and a key that cannot be used. Each has its own message, so the user learns which it
// is.
void DeepLClientTest::errorsBeforeSending_data() {
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("keyringAnswers");
    QTest::addColumn<QString>("message");
    QTest::newRow("no key") << QByteArray() << true
                            << "尚未填写 DeepL 的 API Key，请到 设置 › 翻译 中填写。";
    QTest::newRow("keyring unreadable") << QByteArray("k") << false << "无法读取钥匙串";
    // The key goes into the Authorization header, where a line break would end that header and
    // begin another. Such a key is refused, not trimmed.
    QTest::newRow("line break in key")
        << QByteArray("k\r\nX-Injected: 1") << true
        << "DeepL 的 API Key 含有无效字符，请到 设置 › 翻译 中重新填写。";
}

void DeepLClientTest::errorsBeforeSending() {
    QFETCH(QByteArray, key);
    QFETCH(bool, keyringAnswers);
    QFETCH(QString, message);
    // An empty key in the row means no entry at all, not an entry with an empty value.
    if (key.isEmpty())
        fixture_->store.items.clear();
    else
        fixture_->setSecret(Account::deeplAPIKey, key);
    // Switched after the key has been stored, so that it is the client's reading that fails.
    fixture_->store.available = keyringAnswers;
    const auto result = translateLines({"a"});
    QVERIFY(result && !result->ok());
    QCOMPARE(result->error().errorDescription(), message);
    QCOMPARE(fixture_->server.requests().size(), 0);
}

// The body is trimmed first and then cut to 280 characters. Cut first, the two leading spaces
// would use up part of the quota and only 278 letters would be left.
void DeepLClientTest::httpErrorQuotesBody() {
    const QByteArray body = "  " + QByteArray(300, 'q') + "\n";
    fixture_->server.enqueue({403, body, "text/plain", {}, false});
    const auto result = translateLines({"a"});
    QVERIFY(result && !result->ok());
    QCOMPARE(result->error().kind(), Kind::server);
    QCOMPARE(result->error().errorDescription(), "翻译失败（HTTP 403）：" + QString(280, u'q'));
}

// The rows separate a limit on the whole exchange from a limit on silence: in the last one data
// keeps arriving, so only the former can fire.
void DeepLClientTest::timeOut_data() {
    QTest::addColumn<int>("reply"); // 0: none, 1: headers only, 2: a byte every 300 ms
    QTest::newRow("no reply") << 0;
    QTest::newRow("stall after the headers") << 1;
    QTest::newRow("a reply trickling in for longer than the deadline") << 2;
}

void DeepLClientTest::timeOut() {
    QFETCH(int, reply);
    // At 52 bytes and 300 ms for each, the reply would need about 15 seconds. It is valid JSON, so
    // without the deadline the third row would end in a translation.
    const QByteArray json = R"({"translations":[{"text":"a trickled translation"}]})";
    switch (reply) {
    case 0:
        fixture_->server.enqueue({200, {}, {}, {}, true});
        break;
    case 1:
        // The headers promise the length of the JSON, but no body follows, so the client is left
        // waiting in the middle of a reply.
        fixture_->server.enqueueAnnouncing(json.size());
        break;
    default:
        fixture_->server.enqueueTrickling({200, json, "application/json", {}, false}, 300);
        break;
    }
    const auto result = translateLines({"a"});
    QVERIFY(result && !result->ok());
    QCOMPARE(result->error().kind(), Kind::transport);
    QCOMPARE(result->error().errorDescription(), "请求超时。");
}

// The reply is well formed and would translate the line, so its size of just over 100 KB is the
// only reason to refuse it. The error counts as the server's and not as a transport failure.
void DeepLClientTest::oversizedReplyIsRefused() {
    const QByteArray huge =
        R"({"translations":[{"text":")" + QByteArray(100 * 1024, 'x') + R"("}]})";
    fixture_->server.enqueueJson(huge);
    const auto result = translateLines({"a"});
    QVERIFY(result && !result->ok());
    QCOMPARE(result->error().kind(), Kind::server);
}

// The length is above 2147483647, the largest signed 32-bit number, so it has to be read in a
// wider type to be recognised as too large.
void DeepLClientTest::announcedOversizedReplyIsRefusedUnread() {
    // Three gigabytes announced, and nothing sent after the headers: the length alone decides.
    fixture_->server.enqueueAnnouncing(3'000'000'000LL);
    const auto result = translateLines({"a"});
    QVERIFY(result && !result->ok());
    // Tells the refusal from a deadline: had the client waited for the body, the kind would be
    // transport, as in timeOut().
    QCOMPARE(result->error().kind(), Kind::server);
    QCOMPARE(result->error().errorDescription(), "翻译服务的回复过大，已放弃读取。");
}

void DeepLClientTest::networkFailuresInTheInterfaceLanguage_data() {
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("wording");
    QTest::newRow("connection refused") << true << "翻译服务拒绝了连接。";
    QTest::newRow("body that cannot be decompressed") << false << "翻译服务的回复无法读取。";
}

// The two rows fail at different points, one before a connection exists and one while the body is
// read. Both must give a first line in the interface language.
void DeepLClientTest::networkFailuresInTheInterfaceLanguage() {
    QFETCH(bool, refused);
    QFETCH(QString, wording);
    TranslationEndpoints endpoints = fixture_->endpoints();
    if (refused) {
        // A port that was just free: nothing listens there.
        QTcpServer probe;
        // Listening without naming a port lets the system pick a free one. It is noted and then
        // closed before the client is used, so the connection is turned down at once.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        endpoints.deeplFreeHost = QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
    } else {
        // The header announces gzip but the body is plain text, so Qt's network code fails while
        // unpacking it.
        fixture_->server.enqueue(
            {200, "not gzip at all", "application/json", {{"Content-Encoding", "gzip"}}, false});
    }
    // The endpoints are given at construction, so a changed host needs a new client. The one from
    // init() is replaced.
    client_ = std::make_unique<DeepLClient>(fixture_->keychain, fixture_->http, endpoints);
    const auto result = translateLines({"a"});
    QVERIFY(result && !result->ok());
    QCOMPARE(result->error().kind(), Kind::transport);
    const QStringList lines = result->error().errorDescription().split(u'\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first(), wording);
    // Qt's own words follow for whoever reports the fault.
    QVERIFY(!lines.last().isEmpty());
}

// The server takes the request and closes the connection without a reply. The second answer stays
// in the queue, and the single recorded request confirms that nobody fetched it.
void DeepLClientTest::closedConnectionIsNotSentAgain() {
    // Were the request sent again, this answer would reach the client as a translation.
    fixture_->server.enqueue({200, {}, {}, {}, false, true});
    fixture_->server.enqueueJson(R"({"translations":[{"text":"again"}]})");
    const auto result = translateLines({"a"});
    QVERIFY(result && !result->ok());
    QCOMPARE(result->error().kind(), Kind::transport);
    QCOMPARE(result->error().errorDescription().split(u'\n').first(),
             "翻译服务中途断开了连接，请重试。");
    QCOMPARE(fixture_->server.requests().size(), 1);
}

// Calls the client directly, since the helper waits for an answer and here none may come.
void DeepLClientTest::cancelAbortsTheRequest() {
    fixture_->server.enqueue({200, {}, {}, {}, true});
    const TranslationCancellation cancellation;
    int answers = 0;
    client_->translateLines(
        {"a"}, language("en"), language("zh-Hans"),
        [&](const TranslationResult<QStringList>&) { ++answers; }, cancellation);
    // Waits until the request has arrived. Cancelled earlier, it might never have been sent, and
    // the test would not show that a running one is broken off.
    QTRY_COMPARE(fixture_->server.requests().size(), 1);
    // Makes the later wait for zero connections meaningful: there must be one to close.
    QVERIFY(fixture_->server.openConnections() > 0);
    cancellation.cancel();
    // The connection is closed, and nothing answers, not even the deadline.
    QTRY_COMPARE(fixture_->server.openConnections(), 0);
    // Past the fixture's deadline.
    QVERIFY(earlierTimersHaveFired(std::chrono::milliseconds(2'000)));
    QCOMPARE(answers, 0);
}

// A 307 asks for the same method and body to be sent again, here to another port and thus another
// origin. Following it would hand the text over to that host.
void DeepLClientTest::redirectToAnotherOriginIsRefused() {
    const QByteArray elsewhere =
        "http://" + fixture_->paidServer.hostAndPort().toLatin1() + "/v2/translate";
    fixture_->server.enqueue({307, "moved", "text/plain", {{"Location", elsewhere}}, false});
    // The other server has a good answer ready, so a client that followed the redirect would
    // succeed and fail the checks below.
    fixture_->paidServer.enqueueJson(R"({"translations":[{"text":"x"}]})");
    const auto result = translateLines({"a"});
    QVERIFY(result && !result->ok());
    QCOMPARE(fixture_->paidServer.requests().size(), 0);
}

QTEST_GUILESS_MAIN(DeepLClientTest)
#include "tst_deepl_client.moc"
