// The translation credentials over the desktop keyring (GNOME Keyring on a private bus), and
// over an in-memory keyring for the answers a real one gives only when broken.
#include "ocr/translation/TranslationKeychain.h"
#include "support/AwaitAnswer.h"
#include "support/FakeSecretStore.h"

#include <QTest>

using Account = TranslationKeychain::Account;

namespace {

// An empty result means that no answer came. Comparing with true or false therefore also fails
// when the callback is never called, so a silent keyring cannot pass for a refusal.
std::optional<bool> write(TranslationKeychain& keychain, const QString& value, Account account) {
    return awaitAnswer<bool>([&](auto done) { keychain.write(value, account, done); });
}

// The stored text, "<unreadable>" when the keyring did not answer.
QString read(TranslationKeychain& keychain, Account account) {
    // Two layers: the outer optional is empty when the callback never came, the inner one when the
    // keyring could not be read. An empty slot is neither and gives an empty string.
    const auto answer =
        awaitAnswer<std::optional<QString>>([&](auto done) { keychain.read(account, done); });
    if (!answer)
        return QStringLiteral("<no answer>");
    return answer->value_or(QStringLiteral("<unreadable>"));
}

} // namespace

// Most tests use the shared keychain, whose content outlasts a single test, so each of them first
// writes the slots it reads. The last two work on a store of their own, which they can break
// without touching the others.
class TranslationKeychainTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void accountNames();
    void writeTrims_data();
    void writeTrims();
    void emptyValueRemoves();
    void replaceInPlace();
    void slotsAreIndependent();
    void readSeveralInOrder();
    void refusesHeaderBreakingValues_data();
    void refusesHeaderBreakingValues();
    void unreadableKeyringIsNotAnEmptySlot();
    void undecodableDataReadsEmpty();
};

void TranslationKeychainTest::accountNames() {
    // Stored items are found by these exact names. Changing one would leave credentials saved
    // earlier out of reach.
    QCOMPARE(TranslationKeychain::service, "com.norvexa.vistrel.translation");
    QCOMPARE(TranslationKeychain::accountName(Account::deeplAPIKey), "deepl.apiKey");
    QCOMPARE(TranslationKeychain::accountName(Account::baiduAppID), "baidu.appID");
    QCOMPARE(TranslationKeychain::accountName(Account::baiduKey), "baidu.key");
    QCOMPARE(TranslationKeychain::accountName(Account::bingAPIKey), "bing.apiKey");
    QCOMPARE(TranslationKeychain::accountName(Account::bingRegion), "bing.region");
}

void TranslationKeychainTest::writeTrims_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Trimming stops at the first character that is not whitespace, so the colon and what follows
    // it are kept.
    QTest::newRow("leading spaces, trailing line feed") << "  abc:fx\n"
                                                        << "abc:fx";
    QTest::newRow("inner spaces kept") << "\tkey with spaces "
                                       << "key with spaces";
}

void TranslationKeychainTest::writeTrims() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    auto& keychain = TranslationKeychain::shared();
    QCOMPARE(write(keychain, typed, Account::deeplAPIKey), true);
    QCOMPARE(read(keychain, Account::deeplAPIKey), stored);
}

void TranslationKeychainTest::emptyValueRemoves() {
    auto& keychain = TranslationKeychain::shared();
    QCOMPARE(write(keychain, "region", Account::bingRegion), true);
    // Whitespace alone trims to nothing and so counts as a removal, not as a value of blanks.
    QCOMPARE(write(keychain, "   \n", Account::bingRegion), true);
    // A slot without an item reads as an empty string and not as "<unreadable>".
    QCOMPARE(read(keychain, Account::bingRegion), QString());
    // Removing what is not there changes nothing and is no failure.
    QCOMPARE(write(keychain, "", Account::bingRegion), true);
    QCOMPARE(read(keychain, Account::bingRegion), QString());
}

void TranslationKeychainTest::replaceInPlace() {
    auto& keychain = TranslationKeychain::shared();
    QCOMPARE(write(keychain, "first", Account::bingAPIKey), true);
    // A second write to a filled slot succeeds without removing the old value first, and one value
    // is left.
    QCOMPARE(write(keychain, "second", Account::bingAPIKey), true);
    QCOMPARE(read(keychain, Account::bingAPIKey), "second");
}

void TranslationKeychainTest::slotsAreIndependent() {
    // Saving the Baidu fields with an empty key: the app id stays, the key goes.
    auto& keychain = TranslationKeychain::shared();
    // The slot is filled first, so that the empty write below has something to remove.
    QCOMPARE(write(keychain, "old key", Account::baiduKey), true);
    QCOMPARE(write(keychain, "20150630", Account::baiduAppID), true);
    QCOMPARE(write(keychain, "", Account::baiduKey), true);
    QCOMPARE(read(keychain, Account::baiduAppID), "20150630");
    QCOMPARE(read(keychain, Account::baiduKey), QString());
}

void TranslationKeychainTest::readSeveralInOrder() {
    auto& keychain = TranslationKeychain::shared();
    QCOMPARE(write(keychain, "app", Account::baiduAppID), true);
    QCOMPARE(write(keychain, "", Account::baiduKey), true);
    const auto values = awaitAnswer<std::optional<QStringList>>([&](auto done) {
        // Asked for in the opposite order of writing, with the empty slot first. The answer has to
        // follow the request and keep "" in its place; leaving it out would put the app id where
        // the key is expected.
        keychain.read({Account::baiduKey, Account::baiduAppID}, done);
    });
    // First that an answer came, then that the keyring could be read; just after both is the list
    // there to compare.
    QVERIFY(values && *values);
    QCOMPARE(**values, QStringList({"", "app"}));
}

void TranslationKeychainTest::refusesHeaderBreakingValues_data() {
    QTest::addColumn<QString>("value");
    // The break lies inside the value, where trimming does not reach it. In an HTTP header the
    // rest would start a header of its own.
    QTest::newRow("line break inside") << "abc\r\nX-Injected: yes";
    QTest::newRow("non-ASCII") << "ключ";
    // 0x7f is the one control character above the printable ASCII range, so a check for codes
    // below the space would miss it. The string is put together from parts because in "\x7fb" the
    // b would be read as another hex digit.
    QTest::newRow("control character") << QString("a") + QChar(0x7f) + "b";
}

void TranslationKeychainTest::refusesHeaderBreakingValues() {
    QFETCH(QString, value);
    auto& keychain = TranslationKeychain::shared();
    QCOMPARE(write(keychain, "kept", Account::deeplAPIKey), true);
    // The check comes before the store is touched: the write answers false and the earlier value
    // is still there.
    QCOMPARE(write(keychain, value, Account::deeplAPIKey), false);
    QCOMPARE(read(keychain, Account::deeplAPIKey), "kept");
}

void TranslationKeychainTest::unreadableKeyringIsNotAnEmptySlot() {
    FakeSecretStore store;
    TranslationKeychain keychain(store);
    QCOMPARE(write(keychain, "key", Account::deeplAPIKey), true);
    // From here on the store refuses access, while the item written above stays in it.
    store.available = false;
    QCOMPARE(read(keychain, Account::deeplAPIKey), "<unreadable>");
    const auto values = awaitAnswer<std::optional<QStringList>>([&](auto done) {
        keychain.read({Account::bingAPIKey, Account::bingRegion}, done);
    });
    QVERIFY(values);
    // One failure fails the whole list; two empty strings would look like two slots that were
    // never filled.
    QVERIFY(!*values);
    // A refused write is reported, and the earlier value stays.
    QCOMPARE(write(keychain, "new", Account::deeplAPIKey), false);
    // A removal has to report the failure too, or the user would take the key for deleted.
    QCOMPARE(write(keychain, "", Account::deeplAPIKey), false);
    // Access returns, so the next read shows what is really stored after the two refused writes.
    store.available = true;
    QCOMPARE(read(keychain, Account::deeplAPIKey), "key");
}

void TranslationKeychainTest::undecodableDataReadsEmpty() {
    FakeSecretStore store;
    // Put into the store directly, since these bytes are not valid UTF-8 and could not come from a
    // written value.
    store.items.insert(FakeSecretStore::itemKey(TranslationKeychain::service, "deepl.apiKey"),
                       "\xff\xfe\xfd");
    TranslationKeychain keychain(store);
    // The keyring did answer here, so the slot counts as empty and not as unreadable, and a new
    // value can be entered.
    QCOMPARE(read(keychain, Account::deeplAPIKey), QString());
}

QTEST_GUILESS_MAIN(TranslationKeychainTest)
#include "tst_translation_keychain.moc"
