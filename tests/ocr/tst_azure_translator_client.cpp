// The Azure Translator client against a loopback server.
#include "ClientFixture.h"

#include "ocr/translation/AzureTranslatorClient.h"

#include <QTest>

using Account = TranslationKeychain::Account;
using Kind = TranslationServiceError::Kind;

// Each test queues the server's reply first, then calls the client through awaitResult, and last
// compares the answer and the request the server recorded. awaitResult gives an empty result
// unless exactly one answer came, so checking the result also checks that.
class AzureTranslatorClientTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void requestBytes_data();
    void requestBytes();
    void batchReadByPosition_data();
    void batchReadByPosition();
    void singleText_data();
    void singleText();
    void missingOrUnreadableKey();
    void httpErrorQuotesBody();

private:
    std::unique_ptr<ClientFixture> fixture_;
    std::unique_ptr<AzureTranslatorClient> client_;
};

// Runs before every data row, so each starts with a fresh server and the first recorded request is
// its own.
void AzureTranslatorClientTest::init() {
    fixture_ = std::make_unique<ClientFixture>();
    client_ = std::make_unique<AzureTranslatorClient>(fixture_->keychain, fixture_->http,
                                                      fixture_->endpoints());
    // The client already exists at this point, so the key has to be read when a translation is
    // asked for, not when the client is built. missingOrUnreadableKey() relies on the same.
    fixture_->setSecret(Account::bingAPIKey, "azure-key");
}

void AzureTranslatorClientTest::cleanup() {
    // The client was built on the fixture's keychain and HTTP object, so it goes before them.
    client_.reset();
    fixture_.reset();
}

void AzureTranslatorClientTest::requestBytes_data() {
    QTest::addColumn<QString>("source"); // empty: none
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("region"); // stored as is; empty: none stored
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("regionHeader");

    QTest::newRow("en to zh-Hans with region")
        << "en"
        << "zh-Hans" << QByteArray("eastasia")
        << QByteArray("/translate?api-version=3.0&to=zh-Hans&from=en") << QByteArray("eastasia");
    // With no source the from parameter is left out altogether rather than sent empty, and with no
    // region stored the header reads as empty.
    QTest::newRow("no source, traditional target")
        << ""
        << "zh-Hant" << QByteArray() << QByteArray("/translate?api-version=3.0&to=zh-Hant")
        << QByteArray();
}

void AzureTranslatorClientTest::requestBytes() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QByteArray, region);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, regionHeader);
    // Skipped for an empty region, so that the row tests an absent entry and not an entry holding
    // nothing.
    if (!region.isEmpty())
        fixture_->setSecret(Account::bingRegion, region);
    // Two elements answer the two lines below in order. The "to" value matches no requested
    // language and is missing from the second, so the client cannot depend on it.
    fixture_->server.enqueueJson(
        R"([{"translations":[{"text":"一","to":"x"}]},{"translations":[{"text":"二"}]}])");
    // A quotation mark, a backslash and a line break all need escaping in JSON; the line break
    // must also not split the second text into two.
    const QStringList lines{"say \"hi\"\\", "two\nlines"};
    // Named variables, so the bytes outlive the pointers taken from them inside the lambda.
    const QByteArray sourceName = source.toLatin1();
    const QByteArray targetName = target.toLatin1();
    const auto result = awaitResult<QStringList>([&](auto done) {
        client_->translateLines(lines,
                                source.isEmpty() ? std::nullopt
                                                 : std::optional(language(sourceName.constData())),
                                language(targetName.constData()), done);
    });
    QVERIFY(result && result->ok());
    QCOMPARE(result->value(), QStringList({"一", "二"}));

    const auto& request = fixture_->server.requests().first();
    QCOMPARE(request.target, path);
    QCOMPARE(request.header("Content-Type"), "application/json");
    QCOMPARE(request.header("Ocp-Apim-Subscription-Key"), "azure-key");
    QCOMPARE(request.header("Ocp-Apim-Subscription-Region"), regionHeader);
    // The headers' order is checked after their values, because indexOf gives -1 for an absent
    // name, which would pass as coming first.
    const auto names = request.headerNames();
    QVERIFY(names.indexOf("Content-Type") < names.indexOf("Ocp-Apim-Subscription-Key"));
    if (!regionHeader.isEmpty())
        QVERIFY(names.indexOf("Ocp-Apim-Subscription-Key") <
                names.indexOf("Ocp-Apim-Subscription-Region"));
    // Compact JSON; quotation marks, backslashes and line breaks arrive as they were.
    QCOMPARE(request.body,
             QByteArray("[{\"Text\":\"say \\\"hi\\\"\\\\\"},{\"Text\":\"two\\nlines\"}]"));
}

void AzureTranslatorClientTest::batchReadByPosition_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("expected"); // {"!"}: emptyResult

    // An empty text in a batch keeps its place so that "C" stays with the third line. For a single
    // text, singleText_data() expects the same emptiness to be an error.
    QTest::newRow("empty translation kept")
        << QByteArray(R"([{"translations":[{"text":"A"}]},{"translations":[{"text":""}]},)"
                      R"({"translations":[{"text":"C"}]}])")
        << QStringList{"A", "", "C"};
    // One unreadable element refuses the whole batch; leaving it out would put "C" on the second
    // line.
    QTest::newRow("element without translations")
        << QByteArray(R"([{"translations":[{"text":"A"}]},{"detectedLanguage":{}},)"
                      R"({"translations":[{"text":"C"}]}])")
        << QStringList{"!"};
    // Four elements answer three lines. Skipping the first would leave A, B and C, a count that
    // looks right although nothing shows which line each belongs to, so the batch is refused.
    QTest::newRow("extra element that would shift lines")
        << QByteArray(
               R"([{"error":1},{"translations":[{"text":"A"}]},{"translations":[{"text":"B"}]},)"
               R"({"translations":[{"text":"C"}]}])")
        << QStringList{"!"};
    // Valid JSON of the wrong shape and text that is no JSON at all both end as emptyResult, even
    // though the HTTP exchange succeeded.
    QTest::newRow("object at top") << QByteArray(R"({"translations":[]})") << QStringList{"!"};
    QTest::newRow("not JSON") << QByteArray("oops") << QStringList{"!"};
}

void AzureTranslatorClientTest::batchReadByPosition() {
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, expected);
    fixture_->server.enqueueJson(reply);
    const auto result = awaitResult<QStringList>([&](auto done) {
        client_->translateLines({"a", "b", "c"}, std::nullopt, language("en"), done);
    });
    QVERIFY(result);
    // The marker list becomes an empty optional, which compareOutcome takes to mean emptyResult. A
    // failed check inside it returns only from that function, so nothing may follow that depends
    // on it.
    compareOutcome(*result, expected == QStringList{"!"} ? std::nullopt : std::optional(expected));
}

void AzureTranslatorClientTest::singleText_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("expected"); // empty: emptyResult
    QTest::newRow("text") << QByteArray(R"([{"translations":[{"text":"好"}]}])") << "好";
    QTest::newRow("empty text") << QByteArray(R"([{"translations":[{"text":""}]}])") << "";
    // There is no first element to read, and this must end in the same error as an empty text.
    QTest::newRow("empty array") << QByteArray("[]") << "";
}

void AzureTranslatorClientTest::singleText() {
    QFETCH(QByteArray, reply);
    QFETCH(QString, expected);
    fixture_->server.enqueueJson(reply);
    const auto result = awaitResult<QString>([&](auto done) {
        client_->translateText("good", language("en"), language("zh-Hans"), done);
    });
    QVERIFY(result);
    // A single text travels as an array of one, in the same form as a batch.
    QCOMPARE(fixture_->server.requests().first().body, R"([{"Text":"good"}])");
    compareOutcome(*result, expected.isEmpty() ? std::nullopt : std::optional(expected));
}

void AzureTranslatorClientTest::missingOrUnreadableKey() {
    // Takes away the key that init() stored, leaving a keyring that works but holds nothing.
    fixture_->store.items.clear();
    auto result = awaitResult<QString>(
        [&](auto done) { client_->translateText("x", std::nullopt, language("en"), done); });
    QVERIFY(result && !result->ok());
    QCOMPARE(result->error(), TranslationServiceError::missingKey("Bing（Azure）"));

    fixture_->setSecret(Account::bingAPIKey, "k");
    // The key is present now but the keyring cannot be read. This must be told apart from a
    // missing key, or the user would be asked for one already stored.
    fixture_->store.available = false;
    result = awaitResult<QString>(
        [&](auto done) { client_->translateText("x", std::nullopt, language("en"), done); });
    QVERIFY(result && !result->ok());
    QCOMPARE(result->error().kind(), Kind::keychainUnreadable);
    // Covers both calls above: without a usable key, the client gives up before it contacts the
    // server.
    QCOMPARE(fixture_->server.requests().size(), 0);
}

void AzureTranslatorClientTest::httpErrorQuotesBody() {
    fixture_->server.enqueue({401, R"({"error":{"code":401000}})", "application/json", {}, false});
    const auto result = awaitResult<QString>(
        [&](auto done) { client_->translateText("x", std::nullopt, language("en"), done); });
    QVERIFY(result && !result->ok());
    QCOMPARE(result->error().errorDescription(), QString("翻译失败（HTTP 401）："));
}

QTEST_GUILESS_MAIN(AzureTranslatorClientTest)
#include "tst_azure_translator_client.moc"
