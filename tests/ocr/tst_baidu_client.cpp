// The Baidu client against a loopback server: signed requests, splitting of long texts, and
// the line-by-line road when a batch reply cannot be used.
#include "ClientFixture.h"

#include "ocr/translation/BaiduClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using Account = TranslationKeychain::Account;
using Kind = TranslationServiceError::Kind;

namespace {

// Every element carries the same src, while the lines sent differ, so the tests built on this
// reply hold only because results are matched by position and read from dst. The texts keep their
// order, and an empty text still gives an element.
QByteArray dstReply(const QStringList& texts) {
    QJsonArray results;
    for (const QString& text : texts)
        results.append(QJsonObject{{"src", "s"}, {"dst", text}});
    return QJsonDocument(QJsonObject{{"from", "en"}, {"trans_result", results}})
        .toJson(QJsonDocument::Compact);
}

// Searches the decoded form fields and returns the first match. A missing field comes back as an
// empty string, so a comparison with a non-empty expected value fails in the test instead of
// crashing it.
QString formValue(const LoopbackHttpServer::Request& request, const QString& name) {
    for (const auto& [key, value] : formItems(request.body)) {
        if (key == name)
            return value;
    }
    return {};
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each row of its
// _data function, so queued replies and recorded requests do not pass from one row to the next.
class BaiduClientTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void signedRequestBytes();
    void languageCodes_data();
    void languageCodes();
    void saltFollowsTheClock();
    void batchInOneRequest();
    void batchFallsBackLineByLine_data();
    void batchFallsBackLineByLine();
    void longJoinedLinesGoSingly();
    void longTextInPieces();
    void multiLineTextPackedWithoutBlankLines();
    void errorCodes_data();
    void errorCodes();
    void lineFailureFailsTheBatch();
    void missingCredentials_data();
    void missingCredentials();

private:
    // Declared before client_, which is built from the fixture's keychain and http. Members are
    // destroyed in reverse order, so the client goes first, as in cleanup().
    std::unique_ptr<ClientFixture> fixture_;
    std::unique_ptr<BaiduClient> client_;
    // The clock handed to the client in init(). Its value becomes the salt of a request, and
    // holding it still makes the signature repeatable.
    qint64 now_ = 1435660288;

    // The outer optional is separate from the success or failure inside it, so tests check the
    // result itself before asking for ok(), value() or error().
    std::optional<TranslationResult<QStringList>> translateLines(const QStringList& lines) {
        return awaitResult<QStringList>([&](auto done) {
            client_->translateLines(lines, language("en"), language("zh-Hans"), done);
        });
    }
    // The road for a single text. Where the client splits the text, the translated pieces come
    // back in one string, joined by line breaks.
    std::optional<TranslationResult<QString>> translateText(const QString& text) {
        return awaitResult<QString>([&](auto done) {
            client_->translateText(text, language("en"), language("zh-Hans"), done);
        });
    }
};

// The fixture comes first because the client's constructor takes its parts. The secrets are stored
// after the client exists, so the client has to look them up when it is asked to translate, not
// when it is built.
void BaiduClientTest::init() {
    fixture_ = std::make_unique<ClientFixture>();
    // One test object serves all the functions, and saltFollowsTheClock() moves this value on, so
    // it is set back here.
    now_ = 1435660288;
    client_ = std::make_unique<BaiduClient>(fixture_->keychain, fixture_->http,
                                            fixture_->endpoints(), [this] { return now_; });
    fixture_->setSecret(Account::baiduAppID, "2015063000000001");
    fixture_->setSecret(Account::baiduKey, "12345678");
}

void BaiduClientTest::cleanup() {
    client_.reset();
    fixture_.reset();
}

// With the clock and the secrets fixed, the whole body can be compared byte for byte. That pins
// the order of the fields as well as the signature, whose ingredients saltFollowsTheClock() spells
// out.
void BaiduClientTest::signedRequestBytes() {
    fixture_->server.enqueueJson(dstReply({"苹果"}));
    const auto result = translateText("apple");
    QVERIFY(result && result->ok());
    QCOMPARE(result->value(), "苹果");

    const auto& request = fixture_->server.requests().first();
    QCOMPARE(request.method, "POST");
    QCOMPARE(request.target, "/api/trans/vip/translate");
    QCOMPARE(request.header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
    QCOMPARE(request.body, "q=apple&from=en&to=zh&appid=2015063000000001&salt=1435660288&"
                           "sign=f89f9594663708c1605f3d736d01d2d4");
    // The key takes part in the hash but must not travel in the body itself.
    QVERIFY(!request.body.contains("12345678"));
}

// The rows take languages whose name differs from the code sent: ja becomes jp, ko becomes kor, ar
// becomes ara and zh-Hant becomes cht. A missing source is sent as auto rather than left out.
void BaiduClientTest::languageCodes_data() {
    QTest::addColumn<QString>("source"); // empty: none
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("auto to Japanese") << ""
                                      << "ja"
                                      << "auto"
                                      << "jp";
    QTest::newRow("Traditional Chinese") << "en"
                                         << "zh-Hant"
                                         << "en"
                                         << "cht";
    QTest::newRow("Korean from Arabic") << "ar"
                                        << "ko"
                                        << "ara"
                                        << "kor";
}

void BaiduClientTest::languageCodes() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, from);
    QFETCH(QString, to);
    fixture_->server.enqueueJson(dstReply({"x"}));
    // language() is given a bare character pointer, so the bytes need an owner. These two arrays
    // live until the end of the function, past the wait for the answer.
    const QByteArray sourceName = source.toLatin1();
    const QByteArray targetName = target.toLatin1();
    // Calls the client directly because the translateLines() helper fixes the pair to English and
    // Simplified Chinese.
    const auto result = awaitResult<QStringList>([&](auto done) {
        client_->translateLines({"a"},
                                source.isEmpty() ? std::nullopt
                                                 : std::optional(language(sourceName.constData())),
                                language(targetName.constData()), done);
    });
    QVERIFY(result && result->ok());
    QCOMPARE(formValue(fixture_->server.requests().first(), "from"), from);
    QCOMPARE(formValue(fixture_->server.requests().first(), "to"), to);
}

void BaiduClientTest::saltFollowsTheClock() {
    // A text of two pieces: two requests, here one millisecond apart, then in the same one.
    for (qint64 step : {1, 0}) {
        fixture_->server.enqueueJson(dstReply({"a"}));
        fixture_->server.enqueueJson(dstReply({"b"}));
        // The clock returns the current value and then moves it by step, so two requests get n and
        // n + 1 in the first round and n twice in the second. A difference of exactly step also
        // shows one clock reading from one request to the next.
        client_ = std::make_unique<BaiduClient>(fixture_->keychain, fixture_->http,
                                                fixture_->endpoints(), [this, step] {
                                                    const qint64 salt = now_;
                                                    now_ += step;
                                                    return salt;
                                                });
        // 5000 + 1 + 10 bytes make 5011, over the 5000 a request may hold, so the break between
        // the lines becomes the break between two requests.
        const auto result = translateText(QString(5000, u'a') + "\n" + QString(10, u'b'));
        QVERIFY(result && result->ok());
        const auto& requests = fixture_->server.requests();
        // The server is kept across both rounds and its list grows from two requests to four, so
        // this round's pair is taken from the end.
        const auto& first = requests[requests.size() - 2];
        const auto& second = requests.last();
        QCOMPARE(formValue(second, "salt").toLongLong() - formValue(first, "salt").toLongLong(),
                 step);
        // In the second round the salts are equal, and the signatures still differ because the
        // text is hashed too.
        QCOMPARE(formValue(first, "sign") == formValue(second, "sign"), false);
        // The signature is the MD5 of app id, text, salt and key, in this order and with nothing
        // between them. It is worked out here from the fields that arrived, so it must agree with
        // the text and salt really sent.
        const QString expected = md5Hex("2015063000000001" + formValue(second, "q") +
                                        formValue(second, "salt") + "12345678");
        QCOMPARE(formValue(second, "sign"), expected);
    }
}

// The lines travel as one text joined by line breaks, and three results for three lines are
// accepted by position. The empty second translation is a valid answer: it is kept and does not
// set off the line-by-line road.
void BaiduClientTest::batchInOneRequest() {
    fixture_->server.enqueueJson(dstReply({"一", "", "三"}));
    const auto result = translateLines({"one", "two", "three"});
    QVERIFY(result && result->ok());
    QCOMPARE(result->value(), QStringList({"一", "", "三"}));
    QCOMPARE(fixture_->server.requests().size(), 1);
    QCOMPARE(formValue(fixture_->server.requests().first(), "q"), "one\ntwo\nthree");
}

// Each row is a batch reply that cannot be assigned to the three lines. The last three hold no
// result list at all, and the first two hold only two usable texts.
void BaiduClientTest::batchFallsBackLineByLine_data() {
    QTest::addColumn<QByteArray>("batchReply");
    QTest::newRow("two texts for three lines") << dstReply({"一二", "三"});
    QTest::newRow("element without dst")
        << QByteArray(R"({"trans_result":[{"dst":"一"},{"src":"two"},{"dst":"三"}]})");
    QTest::newRow("no result list") << QByteArray(R"({"from":"en"})");
    // An error code given as a number is not taken for an error, so the batch is retried line by
    // line. A code given as a string ends the work, as lineFailureFailsTheBatch() shows.
    QTest::newRow("numeric error code") << QByteArray(R"({"error_code":52001})");
    QTest::newRow("not JSON") << QByteArray("<html>");
}

// The unusable reply is queued first and answers the batch; the three after it answer the single
// lines in the order in which they are sent.
void BaiduClientTest::batchFallsBackLineByLine() {
    QFETCH(QByteArray, batchReply);
    fixture_->server.enqueueJson(batchReply);
    for (const char* text : {"一", "二", "三"})
        fixture_->server.enqueueJson(dstReply({QString::fromUtf8(text)}));
    const auto result = translateLines({"one", "two", "three"});
    QVERIFY(result && result->ok());
    QCOMPARE(result->value(), QStringList({"一", "二", "三"}));
    const auto& requests = fixture_->server.requests();
    // One request for the batch and one for each of the three lines.
    QCOMPARE(requests.size(), 4);
    QCOMPARE(formValue(requests[1], "q"), "one");
    QCOMPARE(formValue(requests[2], "q"), "two");
    QCOMPARE(formValue(requests[3], "q"), "three");
}

void BaiduClientTest::longJoinedLinesGoSingly() {
    // 2500 + 1 + 2500 bytes joined: 5001, one too many for a single request.
    const QStringList lines{QString(2500, u'a'), QString(2500, u'b')};
    fixture_->server.enqueueJson(dstReply({"甲"}));
    fixture_->server.enqueueJson(dstReply({"乙"}));
    const auto result = translateLines(lines);
    QVERIFY(result && result->ok());
    QCOMPARE(result->value(), QStringList({"甲", "乙"}));
    // Two requests and not three: no batch is tried first when the joined text is already known to
    // be too long.
    QCOMPARE(fixture_->server.requests().size(), 2);
    QCOMPARE(formValue(fixture_->server.requests()[0], "q"), lines[0]);
}

// A text without line breaks is cut at the limit itself: 12000 bytes go as 5000, 5000 and 2000.
// Each x is one byte in UTF-8, so the string sizes below are byte counts too.
void BaiduClientTest::longTextInPieces() {
    for (const char* text : {"一", "二", "三"})
        fixture_->server.enqueueJson(dstReply({QString::fromUtf8(text)}));
    const auto result = translateText(QString(12000, u'x'));
    QVERIFY(result && result->ok());
    // The pieces are joined by line breaks although the source text had none.
    QCOMPARE(result->value(), "一\n二\n三");
    const auto& requests = fixture_->server.requests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(formValue(requests[0], "q").size(), 5000);
    QCOMPARE(formValue(requests[1], "q").size(), 5000);
    QCOMPARE(formValue(requests[2], "q").size(), 2000);
}

// Lines are packed into a request while they fit. The a's and b's together would need 3000 + 1 +
// 3000 = 6001 bytes, so the b's open a second request, and c joins them at 3002. The empty line is
// dropped, and the carriage return does not reach the service.
void BaiduClientTest::multiLineTextPackedWithoutBlankLines() {
    const QString text = QString(3000, u'a') + "\n\n" + QString(3000, u'b') + "\r\n" + "c";
    fixture_->server.enqueueJson(dstReply({"A"}));
    // The second request holds two lines and gets two elements, which are joined again, giving B
    // and C on lines of their own.
    fixture_->server.enqueueJson(dstReply({"B", "C"}));
    const auto result = translateText(text);
    QVERIFY(result && result->ok());
    QCOMPARE(result->value(), "A\nB\nC");
    QCOMPARE(formValue(fixture_->server.requests()[0], "q"), QString(3000, u'a'));
    QCOMPARE(formValue(fixture_->server.requests()[1], "q"), QString(3000, u'b') + "\nc");
}

// A single text has no line-by-line road to fall back on, so each of these replies ends as an
// error. The string code leads to the service's own message, the other two rows to the general one
// about empty content.
void BaiduClientTest::errorCodes_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("message");
    QTest::newRow("code and message")
        << QByteArray(R"({"error_code":"54001","error_msg":"Invalid Sign"})")
        << "百度翻译错误 54001：Invalid Sign";
    // Without error_msg the wording stays the same and simply ends after the colon.
    QTest::newRow("code only") << QByteArray(R"({"error_code":"52003"})") << "百度翻译错误 52003：";
    QTest::newRow("numeric code is no result list")
        << QByteArray(R"({"error_code":52003})") << "翻译服务没有返回内容，请重试。";
    QTest::newRow("empty result list")
        << QByteArray(R"({"trans_result":[]})") << "翻译服务没有返回内容，请重试。";
}

void BaiduClientTest::errorCodes() {
    QFETCH(QByteArray, reply);
    QFETCH(QString, message);
    fixture_->server.enqueueJson(reply);
    const auto result = translateText("hello");
    QVERIFY(result && !result->ok());
    QCOMPARE(result->error().errorDescription(), message);
}

// One text for three lines sends the client down the line-by-line road, where the second line gets
// a string error code. The first line's translation is given up with the rest: the caller gets the
// error, not a partial list.
void BaiduClientTest::lineFailureFailsTheBatch() {
    fixture_->server.enqueueJson(dstReply({"merged"}));
    fixture_->server.enqueueJson(dstReply({"一"}));
    fixture_->server.enqueueJson(R"({"error_code":"54003","error_msg":"Invalid Access Limit"})");
    const auto result = translateLines({"one", "two", "three"});
    QVERIFY(result && !result->ok());
    QCOMPARE(result->error().errorDescription(), "百度翻译错误 54003：Invalid Access Limit");
    // Nothing is sent after the failing line.
    QCOMPARE(fixture_->server.requests().size(), 3);
}

// The account is stored as an int, which the data table takes without registering a type, and is
// cast back in the test.
void BaiduClientTest::missingCredentials_data() {
    QTest::addColumn<int>("cleared");
    QTest::newRow("app id") << int(Account::baiduAppID);
    QTest::newRow("key") << int(Account::baiduKey);
}

void BaiduClientTest::missingCredentials() {
    QFETCH(int, cleared);
    // Takes one entry out of the store and leaves the other, so each row shows that either half
    // missing is enough to stop the client.
    fixture_->store.items.remove(FakeSecretStore::itemKey(
        TranslationKeychain::service, TranslationKeychain::accountName(Account(cleared))));
    const auto lines = translateLines({"a"});
    QVERIFY(lines && !lines->ok());
    QCOMPARE(lines->error(), TranslationServiceError::missingKey("百度翻译"));
    const auto text = translateText("a");
    QVERIFY(text && !text->ok());
    QCOMPARE(text->error(), TranslationServiceError::missingKey("百度翻译"));
    // Both calls must fail before anything reaches the network.
    QCOMPARE(fixture_->server.requests().size(), 0);
}

// Runs with a core application only: the network code needs an event loop but no display. The
// include below brings in the meta-object code for a class declared in a source file.
QTEST_GUILESS_MAIN(BaiduClientTest)
#include "tst_baidu_client.moc"
