// The shared pieces of the translation clients: the language table, engine names, the status
// check, the UTF-8 chunkers, the form encoder, the Baidu signature and the service URLs.
#include "ocr/translation/BaiduClient.h"
#include "ocr/translation/FormEncoding.h"
#include "ocr/translation/HttpStatusCheck.h"
#include "ocr/translation/TranslationEndpoints.h"
#include "ocr/translation/TranslationEngineNames.h"
#include "ocr/translation/TranslationLanguage.h"
#include "ocr/translation/Utf8Chunking.h"

#include "app/UserDefaults.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

// Qt Test runs a slot once for each row its _data companion adds, and QFETCH finds the values by
// column name, so a column must be renamed in both places at once.
class TranslationVocabularyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lookupByLanguageCode_data();
    void lookupByLanguageCode();
    void tableRowsAndIdentities();
    void engineRawValuesAndNames();
    void statusCheck_data();
    void statusCheck();
    void statusCheckCutsToCharacters();
    void chunkLine_data();
    void chunkLine();
    void chunkText();
    void formEncodingRoundTrips();
    void deeplExampleBody();
    void baiduSignatureVector();
    void serviceUrls_data();
    void serviceUrls();
    void hostsFromSettings();
};

void TranslationVocabularyTest::lookupByLanguageCode_data() {
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("locale"); // empty: no row

    // The language code alone decides. Identifiers that name Hant, TW or HK still land on zh-Hans,
    // the first Chinese row of the table, so a caller that needs the Traditional row can't get it
    // through this lookup.
    QTest::newRow("zh-Hans") << "zh-Hans"
                             << "zh-Hans";
    QTest::newRow("zh-Hant") << "zh-Hant"
                             << "zh-Hans";
    QTest::newRow("zh-Hant-TW") << "zh-Hant-TW"
                                << "zh-Hans";
    QTest::newRow("zh-HK") << "zh-HK"
                           << "zh-Hans";
    QTest::newRow("POSIX zh_TW") << "zh_TW"
                                 << "zh-Hans";
    QTest::newRow("en-GB") << "en-GB"
                           << "en";
    QTest::newRow("pt-BR") << "pt-BR"
                           << "pt";
    QTest::newRow("ja") << "ja"
                        << "ja";
    QTest::newRow("ar-EG") << "ar-EG"
                           << "ar";
    QTest::newRow("nl") << "nl"
                        << "";
    QTest::newRow("sv-SE") << "sv-SE"
                           << "";
    // A script or a region without a language finds nothing; "Hans" must not reach the Chinese row
    // by way of its script.
    QTest::newRow("script only") << "Hans"
                                 << "";
    QTest::newRow("region only") << "419"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TranslationVocabularyTest::lookupByLanguageCode() {
    QFETCH(QString, identifier);
    QFETCH(QString, locale);
    const auto row = TranslationLanguage::lookup(identifier);
    // A null and an empty QString compare equal, so a lookup without a result matches the empty
    // column.
    QCOMPARE(row ? row->locale : QString(), locale);
}

void TranslationVocabularyTest::tableRowsAndIdentities() {
    const auto& all = TranslationLanguage::all();
    QCOMPARE(all.size(), 12);
    QStringList locales;
    for (const auto& row : all)
        locales << row.locale;
    // The order is part of the contract: the checks below pick rows by index, 1 being zh-Hant, 2
    // en, 3 ja, 9 pt and 11 ar.
    QCOMPARE(locales, QStringList({"zh-Hans", "zh-Hant", "en", "ja", "ko", "fr", "de", "es", "it",
                                   "pt", "ru", "ar"}));
    // Where the codes differ by direction or service.
    QCOMPARE(all[1].deeplSource, QString("ZH"));
    // The Traditional row is plain ZH as a source but names its script as a target, so the two
    // DeepL columns can't be swapped or merged.
    QCOMPARE(all[1].deeplTarget, QString("ZH-HANT"));
    QCOMPARE(all[1].baidu, QString("cht"));
    QCOMPARE(all[2].deeplTarget, QString("EN-US"));
    QCOMPARE(all[9].deeplTarget, QString("PT-PT"));
    QCOMPARE(all[3].baidu, QString("jp"));
    QCOMPARE(all[11].baidu, QString("ara"));
    // The id carries language, script and region even where the locale is shorter: the row with
    // locale "en" has the id "en-Latn-US".
    QCOMPARE(all[0].id(), QString("zh-Hans-CN"));
    QCOMPARE(all[1].id(), QString("zh-Hant-TW"));
    QCOMPARE(all[2].id(), QString("en-Latn-US"));
    QSet<QString> ids;
    for (const auto& row : all)
        ids.insert(row.id());
    // The set drops duplicates, so equal sizes mean that no two rows share an id.
    QCOMPARE(ids.size(), all.size());
}

void TranslationVocabularyTest::engineRawValuesAndNames() {
    QCOMPARE(fromRaw<TranslationEngine>(u"bing"), TranslationEngine::bing);
    // Raw values match exactly, including case, and an unknown one gives no engine instead of a
    // default.
    for (const char* other : {"System", "DEEPL", "azure", ""})
        QVERIFY2(!fromRaw<TranslationEngine>(QString::fromLatin1(other)), other);
    QCOMPARE(displayName(TranslationEngine::bing), QString("Bing"));
    QCOMPARE(displayName(TranslationEngine::deepl), QString("DeepL"));
    QCOMPARE(displayName(TranslationEngine::baidu), QString("百度"));
    QCOMPARE(displayName(TranslationEngine::system), QString("系统"));
    // The message takes the credential owner's name, "Bing（Azure）", which differs from the display
    // name "Bing" checked above.
    QCOMPARE(TranslationServiceError::missingKey(credentialOwnerName(TranslationEngine::bing))
                 .errorDescription(),
             QString("尚未填写 Bing（Azure） 的 API Key，请到 设置 › 翻译 中填写。"));
}

void TranslationVocabularyTest::statusCheck_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message"); // empty: passes

    // 200 and 299 are the ends of the passing range, and 199 and 300 just outside it must fail.
    QTest::newRow("200") << 200 << QByteArray("x") << "";
    QTest::newRow("299") << 299 << QByteArray("x") << "";
    QTest::newRow("199") << 199 << QByteArray(" early ") << "翻译失败（HTTP 199）：early";
    QTest::newRow("300") << 300 << QByteArray("moved") << "翻译失败（HTTP 300）：moved";
    QTest::newRow("429") << 429 << QByteArray("\n slow down \n")
                         << "翻译失败（HTTP 429）：slow down";
    // A body that trims to nothing still gives an error; the message then ends after the colon.
    QTest::newRow("500 whitespace") << 500 << QByteArray(" \n\t ") << "翻译失败（HTTP 500）：";
    // The byte 0xff can't occur in UTF-8. The whole body is dropped then, the readable " bad"
    // included.
    QTest::newRow("401 not UTF-8") << 401 << QByteArray("\xff\xfe bad") << "翻译失败（HTTP 401）：";
    // From JSON only the message text is shown, found at the top level or inside "error". JSON
    // without one, like markup, adds nothing to the status, so raw structure doesn't reach the
    // user.
    QTest::newRow("JSON message") << 429 << QByteArray(R"({"message": "Quota exceeded"})")
                                  << "翻译失败（HTTP 429）：Quota exceeded";
    QTest::newRow("nested JSON message")
        << 401 << QByteArray(R"({"error":{"code":401000,"message":"Invalid key."}})")
        << "翻译失败（HTTP 401）：Invalid key.";
    QTest::newRow("JSON without a message")
        << 401 << QByteArray(R"({"error":{"code":401000}})") << "翻译失败（HTTP 401）：";
    QTest::newRow("markup") << 502 << QByteArray("<html><body>Bad Gateway</body></html>")
                            << "翻译失败（HTTP 502）：";
}

void TranslationVocabularyTest::statusCheck() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    const auto error = checkHTTPStatus(status, body);
    QCOMPARE(error ? error->errorDescription() : QString(), message);
    // Only a failing status yields an error, so there is a kind to compare just in those rows.
    if (error)
        QCOMPARE(error->kind(), TranslationServiceError::Kind::server);
}

void TranslationVocabularyTest::statusCheckCutsToCharacters() {
    // 300 characters, each a letter with a combining accent: 600 UTF-16 units, 900 bytes.
    QString body;
    for (int i = 0; i < 300; ++i)
        body += QString::fromUtf8("e\u0301");
    const auto error = checkHTTPStatus(403, body.toUtf8());
    QVERIFY(error);
    // The detail is cut after 280 whole characters, here 280 * 2 = 560 UTF-16 units. Counting
    // units instead would keep 140 characters, and a cut at an odd unit would part a letter from
    // its accent.
    QCOMPARE(error->errorDescription(), QString("翻译失败（HTTP 403）：") + body.left(560));
    // Without a status there is nothing to judge, so the check passes whatever the body holds.
    QVERIFY(!checkHTTPStatus(std::nullopt, "anything"));
}

void TranslationVocabularyTest::chunkLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("pieces");

    // 4999 bytes plus the two of "é" make 5001, one over the limit, so the letter moves whole into
    // a second piece.
    const QString letters4999(4999, u'a');
    QTest::newRow("accent over the limit")
        << letters4999 + QString::fromUtf8("é") << 5000 << QStringList{letters4999, "é"};
    QTest::newRow("exactly the limit")
        << QString(5000, u'a') << 5000 << QStringList{QString(5000, u'a')};
    const QString flag = QString::fromUtf8("🇨🇳"); // 8 bytes, one character
    // "ab" is closed because the flag doesn't fit beside it. The flag is kept whole although its 8
    // bytes exceed the limit of 4, so a piece can be longer than the limit when it is a single
    // character. "c" then starts afresh.
    QTest::newRow("flag longer than the limit")
        << "ab" + flag + "c" << 4 << QStringList{"ab", flag, "c"};
    // "a" and the bare "e" would fit into 2 bytes, but that would strand the accent. The accented
    // letter takes 3 bytes and still stays in one piece.
    QTest::newRow("combining mark stays")
        << QString::fromUtf8("ae\u0301") << 2 << QStringList{"a", QString::fromUtf8("e\u0301")};
    // An empty line gives no piece at all, whereas chunkByUTF8Bytes gives one empty piece for an
    // empty text.
    QTest::newRow("empty") << "" << 10 << QStringList{};
}

void TranslationVocabularyTest::chunkLine() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QStringList, pieces);
    QCOMPARE(chunkLineByUTF8Bytes(text, limit), pieces);
}

void TranslationVocabularyTest::chunkText() {
    // Fits: unchanged, blank lines and all.
    const QString fits = QString(2000, u'a') + "\n\n\r\n" + QString(2996, u'b');
    // 2000 + 4 + 2996 bytes: exactly at the limit, which still counts as fitting.
    QCOMPARE(utf8Length(fits), 5000);
    QCOMPARE(chunkByUTF8Bytes(fits, 5000), QStringList{fits});
    QCOMPARE(chunkByUTF8Bytes("", 5000), QStringList{""});

    // Short lines with blank ones, well over the limit: whole lines packed, blank lines gone.
    QStringList lines;
    QString text;
    // Both separators are two bytes, so each round adds 101 bytes and the loop ends after 119
    // lines with 12019.
    for (int i = 0; utf8Length(text) < 12001; ++i) {
        const QString line = QString(99, QChar(u'a' + i % 26));
        text += line + (i % 7 == 0 ? "\n\n" : "\r\n");
        lines << line;
    }
    // Cuts 18 bytes, the last separator and 16 letters, so the last line is left with 83. The
    // expected lines are therefore taken from the shortened text further down.
    text.truncate(12001);
    const QStringList pieces = chunkByUTF8Bytes(text, 5000);
    // Rejoined with single line feeds, 50 lines take 50 * 99 + 49 = 4999 bytes, so 119 lines pack
    // into 50, 50 and 19.
    QCOMPARE(pieces.size(), 3);
    QStringList rejoined;
    for (const QString& piece : pieces) {
        QVERIFY(utf8Length(piece) <= 5000);
        QVERIFY(!piece.contains(u'\r'));
        QVERIFY(!piece.contains("\n\n"));
        rejoined << piece.split(u'\n');
    }
    QStringList expected;
    // Splitting at either character leaves empty parts within "\r\n" and "\n\n"; skipping them
    // leaves just the lines with text, which the pieces must hold uncut and in order.
    for (const QString& line : text.split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts))
        expected << line;
    QCOMPARE(rejoined, expected);

    // A long line is cut at the limit and packed after the lines before it.
    const QStringList cut = chunkByUTF8Bytes("short\n" + QString(12000, u'x'), 5000);
    // "short", a line feed and 5000 letters would be 5006 bytes, so "short" stays alone. The long
    // line isn't cut smaller to fill that piece; it gives 5000, 5000 and 2000.
    QCOMPARE(cut.size(), 4);
    QCOMPARE(cut[0], "short");
    QCOMPARE(cut[1], QString(5000, u'x'));
    QCOMPARE(cut[3], QString(2000, u'x'));
}

void TranslationVocabularyTest::formEncodingRoundTrips() {
    const QString tricky = QString::fromUtf8("C++ & a=b 100%\n中文😀");
    const QByteArray body = encodeForm({{"q", tricky}, {"a&b=c", "+"}, {"to", "zh"}});
    // Letters, digits and "-._~" may stand as they are, "%" starts an escape, and "=" and "&"
    // separate. A raw "+" or space fails here, since form decoders read "+" as a space. The cast
    // matters because isalnum is undefined for negative values, which bytes above 127 can be.
    for (char c : body) {
        const bool allowed =
            std::isalnum(static_cast<unsigned char>(c)) || QByteArray("-._~%=&").contains(c);
        QVERIFY2(allowed, body.constData());
    }
    // A standard form decoder (with "+" as a space) reads back exactly what was sent.
    QUrlQuery decoded(QString::fromLatin1(body));
    const auto items = decoded.queryItems(QUrl::FullyDecoded);
    // Names are escaped as well as values: left raw, the "&" in "a&b=c" would split that pair and
    // give four items.
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0].first, "q");
    QCOMPARE(items[0].second, tricky);
    QCOMPARE(items[1].first, "a&b=c");
    QCOMPARE(items[1].second, "+");
    QCOMPARE(encodeForm({}), QByteArray());
}

void TranslationVocabularyTest::deeplExampleBody() {
    // A repeated name keeps each of its values, in the order given, so the fields must stay a list
    // of pairs; a map would lose "Hello" or "World".
    QCOMPARE(
        encodeForm(
            {{"text", "Hello"}, {"text", "World"}, {"target_lang", "ZH"}, {"source_lang", "EN"}}),
        QByteArray("text=Hello&text=World&target_lang=ZH&source_lang=EN"));
}

void TranslationVocabularyTest::baiduSignatureVector() {
    // The example of the service's documentation: appid, q, salt and key in that order.
    QCOMPARE(md5Hex("2015063000000001apple143566028812345678"),
             QString("f89f9594663708c1605f3d736d01d2d4"));
    QCOMPARE(md5Hex(""), QString("d41d8cd98f00b204e9800998ecf8427e"));
}

void TranslationVocabularyTest::serviceUrls_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("url"); // empty: invalid

    // The scheme follows from the host: https in general, plain http only for the loopback hosts
    // below. A port is carried over unchanged.
    QTest::newRow("public host") << "api.deepl.com"
                                 << "https://api.deepl.com/v2/translate";
    QTest::newRow("public host with port") << "example.org:8443"
                                           << "https://example.org:8443/v2/translate";
    QTest::newRow("loopback v4") << "127.0.0.1:8080"
                                 << "http://127.0.0.1:8080/v2/translate";
    // The whole 127 network is loopback, not just 127.0.0.1.
    QTest::newRow("loopback net") << "127.5.0.1"
                                  << "http://127.5.0.1/v2/translate";
    // The brackets keep the address's own colons apart from the one before the port.
    QTest::newRow("loopback v6") << "[::1]:81"
                                 << "http://[::1]:81/v2/translate";
    QTest::newRow("localhost") << "localhost:9"
                               << "http://localhost:9/v2/translate";
    // An address in a private network is still another machine, so it doesn't get plain http.
    QTest::newRow("private address stays https") << "10.0.0.1"
                                                 << "https://10.0.0.1/v2/translate";
    QTest::newRow("host with a path") << "evil.example/x"
                                      << "";
    // In a URL, what stands before "@" is user info, so this text starts like a loopback address
    // but would lead to the host after it. It is refused instead of being given http.
    QTest::newRow("user info") << "127.0.0.1@evil.example"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TranslationVocabularyTest::serviceUrls() {
    QFETCH(QString, host);
    QFETCH(QString, url);
    const QUrl built = serviceUrl(host, "/v2/translate");
    QCOMPARE(built.isValid() ? built.toString() : QString(), url);
}

void TranslationVocabularyTest::hostsFromSettings() {
    // The settings file lives in a temporary folder that is deleted at the end of the test.
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath("settings.json"));
    // Three ways a stored host is read: spaces around it are trimmed, an empty one falls back to
    // the default, and so does a value that isn't text. The paid host, never stored here, keeps
    // its default too.
    defaults.setValue("translationHost.deeplFree", " 127.0.0.1:4000 ");
    defaults.setValue("translationHost.azure", "");
    defaults.setValue("translationHost.baidu", 42);
    const auto endpoints = TranslationEndpoints::fromSettings(defaults);
    QCOMPARE(endpoints.deeplFreeHost, "127.0.0.1:4000");
    QCOMPARE(endpoints.deeplPaidHost, TranslationEndpoints().deeplPaidHost);
    QCOMPARE(endpoints.azureHost, TranslationEndpoints().azureHost);
    QCOMPARE(endpoints.baiduHost, TranslationEndpoints().baiduHost);
    // The default host isn't loopback, so its requests go over https.
    QCOMPARE(serviceUrl(TranslationEndpoints().baiduHost, "/api/trans/vip/translate").scheme(),
             "https");
}

QTEST_GUILESS_MAIN(TranslationVocabularyTest)
#include "tst_translation_vocabulary.moc"
