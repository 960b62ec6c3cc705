/*
 * Drives the translation settings page as a user would, with a fake secret store in place of the
 * system keychain. A test prepares the stored engine and keys, calls open() to build the page and
 * wait for its reads, then picks, types and saves through the helpers. Results are checked in
 * three places: the widgets, the defaults and the fake's items. Keychain answers arrive later
 * through the event loop, so the helpers wait for a visible change instead of checking at once.
 */
#include "settings/TranslationSettingsView.h"

#include "SettingsFixture.h"
#include "support/EarlierEvents.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Test data columns hold types known to Qt's meta-type system, and a table below has a column of
// optional engines.
Q_DECLARE_METATYPE(TranslationEngine)
Q_DECLARE_METATYPE(std::optional<TranslationEngine>)

namespace {

using Account = TranslationKeychain::Account;

// The exact confirmation text. The failure tests compare against it too, so that a failed save
// can't pass for a successful one.
const QString saved = QStringLiteral("已保存到钥匙串");

// The fixture is declared before the view because the view works on the fixture's services; on
// destruction the view goes first.
struct TranslationPage {
    SettingsFixture fixture;
    std::unique_ptr<TranslationSettingsView> view;

    // Writes straight into the fake's map, past the page and the availability switch. The page
    // reads the keychain when it is built, so call this before open().
    void store(Account account, const QByteArray& value) {
        fixture.secrets.items.insert(
            FakeSecretStore::itemKey(TranslationKeychain::service,
                                     TranslationKeychain::accountName(account)),
            value);
    }
    // Gives nullopt for a missing item, so a removed key can be told from one stored with an empty
    // value.
    [[nodiscard]] std::optional<QByteArray> stored(Account account) const {
        const auto key = FakeSecretStore::itemKey(TranslationKeychain::service,
                                                  TranslationKeychain::accountName(account));
        const auto it = fixture.secrets.items.constFind(key);
        return it == fixture.secrets.items.cend() ? std::nullopt : std::optional(*it);
    }

    // Opens the page and waits until the keychain has answered every read.
    TranslationSettingsView& open() {
        // A second call builds the new page and then destroys the old one, so a reference returned
        // by an earlier open() must not be used afterwards.
        view = std::make_unique<TranslationSettingsView>(fixture.services);
        view->show();
        // A field is enabled once its read has answered, whether or not it succeeded. All five
        // accounts are awaited, not just those of the chosen engine.
        for (const Account account : {Account::deeplAPIKey, Account::baiduAppID, Account::baiduKey,
                                      Account::bingAPIKey, Account::bingRegion}) {
            // QVERIFY can't be used here because it returns without a value and this function
            // returns a reference; qFatal ends the run instead.
            if (!QTest::qWaitFor([&] { return view->field(account)->isEnabled(); }))
                qFatal("the keychain read never answered");
        }
        return *view;
    }

    // Setting the index from code doesn't emit activated, which Qt keeps for a user's choice, so
    // the signal is sent by hand. The raw value must be the data of a picker entry.
    void pick(const QString& raw) {
        QComboBox* picker = view->enginePicker();
        const int index = picker->findData(raw);
        picker->setCurrentIndex(index);
        Q_EMIT picker->activated(index);
    }

    void type(Account account, const QString& text) {
        QLineEdit* field = view->field(account);
        // Clears the field with key events first, so the text replaces a loaded value such as
        // "old:fx" instead of being added to it.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        // QTest types Latin-1 only; other text arrives as an input method would leave it.
        const bool latin1 =
            std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
        // One character from 0x80 up sends the whole text through insert: "密钥abc" goes in as one
        // piece, while "abc:fx" is typed key by key.
        if (latin1)
            QTest::keyClicks(field, text);
        else
            field->insert(text);
    }

    // Presses "保存 Key" and waits for the keychain's answer.
    void save(TranslationEngine engine) {
        // Needs a button that is enabled on entry. A failed check in here returns from this helper
        // only; the test is marked as failed, but its next lines still run.
        QPushButton* button = view->saveButton(engine);
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // If a message from an earlier save is still showing, this wait passes at once, and the
        // button's state is what the helper then waits for.
        QTRY_VERIFY(view->message(engine)->isVisible());
        QTRY_VERIFY(button->isEnabled());
    }
};

} // namespace

class TranslationPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sectionsFollowTheStoredEngine_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("pickerIndex");
        QTest::addColumn<std::optional<TranslationEngine>>("section");
        // A null string tells the test to write no setting at all. An absent setting and "system"
        // both select row 0 and show no credentials.
        QTest::newRow("absent") << QString() << 0 << std::optional<TranslationEngine>();
        QTest::newRow("system") << "system" << 0 << std::optional<TranslationEngine>();
        QTest::newRow("bing") << "bing" << 1 << std::optional(TranslationEngine::bing);
        QTest::newRow("deepl") << "deepl" << 2 << std::optional(TranslationEngine::deepl);
        QTest::newRow("baidu") << "baidu" << 3 << std::optional(TranslationEngine::baidu);
        // Named no engine: no choice, the offline hint, no credentials, nothing rewritten.
        QTest::newRow("unknown") << "DeepL" << -1 << std::optional<TranslationEngine>();
    }

    void sectionsFollowTheStoredEngine() {
        QFETCH(QString, stored);
        QFETCH(int, pickerIndex);
        QFETCH(std::optional<TranslationEngine>, section);
        TranslationPage page;
        if (!stored.isNull())
            page.fixture.defaults.setValue(QStringLiteral("translationEngine"), stored);
        TranslationSettingsView& view = page.open();

        QCOMPARE(view.enginePicker()->currentIndex(), pickerIndex);
        // Comparing an empty optional with an engine gives false, so the rows without a section
        // expect all three to be hidden.
        for (const TranslationEngine engine :
             {TranslationEngine::bing, TranslationEngine::deepl, TranslationEngine::baidu})
            QCOMPARE(view.section(engine)->isVisible(), section == engine);
        QCOMPARE(view.keychainNote()->isVisible(), section.has_value());
        QCOMPARE(view.engineHint()->text().startsWith(QStringLiteral("在线引擎")),
                 section.has_value());
        // Opening the page must not write the setting: a key that was absent before stays absent.
        QCOMPARE(page.fixture.defaults.contains(QStringLiteral("translationEngine")),
                 !stored.isNull());
    }

    void choosingAnEngineStoresItAndClearsTheConfirmation() {
        TranslationPage page;
        TranslationSettingsView& view = page.open();
        // Picking alone stores the engine; no save button is involved.
        page.pick(QStringLiteral("deepl"));
        QCOMPARE(page.fixture.defaults.string(QStringLiteral("translationEngine")),
                 QStringLiteral("deepl"));
        QVERIFY(view.section(TranslationEngine::deepl)->isVisible());
        QVERIFY(view.keychainNote()->isVisible());

        page.type(Account::deeplAPIKey, QStringLiteral("abc:fx"));
        page.save(TranslationEngine::deepl);
        QCOMPARE(view.message(TranslationEngine::deepl)->text(), saved);

        // Another engine hides the confirmation; coming back does not bring it back, and the
        // text typed for each engine stays while the page is shown.
        page.pick(QStringLiteral("bing"));
        page.type(Account::bingAPIKey, QStringLiteral("unsaved"));
        QVERIFY(!view.message(TranslationEngine::bing)->isVisible());
        page.pick(QStringLiteral("deepl"));
        QVERIFY(!view.message(TranslationEngine::deepl)->isVisible());
        page.pick(QStringLiteral("bing"));
        QCOMPARE(view.field(Account::bingAPIKey)->text(), QStringLiteral("unsaved"));

        page.pick(QStringLiteral("system"));
        QVERIFY(!view.section(TranslationEngine::bing)->isVisible());
        QVERIFY(!view.keychainNote()->isVisible());
        // The text typed for bing was never saved, so moving between engines must not have written
        // it.
        QVERIFY(!page.stored(Account::bingAPIKey));
    }

    void savingWritesTrimmedKeysAndRemovesEmptiedOnes() {
        TranslationPage page;
        page.fixture.defaults.setValue(QStringLiteral("translationEngine"), QStringLiteral("bing"));
        // Gives the region a stored value, so that emptying the field has something to remove.
        page.store(Account::bingRegion, "westeurope");
        TranslationSettingsView& view = page.open();
        QCOMPARE(view.field(Account::bingRegion)->text(), QStringLiteral("westeurope"));
        QCOMPARE(view.field(Account::bingAPIKey)->echoMode(), QLineEdit::Password);

        page.type(Account::bingAPIKey, QStringLiteral("  secret-key  "));
        // Trimming leaves nothing of the three spaces, and an empty value removes the stored item
        // instead of storing an empty one.
        page.type(Account::bingRegion, QStringLiteral("   "));
        page.save(TranslationEngine::bing);
        QCOMPARE(view.message(TranslationEngine::bing)->text(), saved);
        QVERIFY(!view.messageIsFailure());
        QCOMPARE(page.stored(Account::bingAPIKey), QByteArray("secret-key"));
        QVERIFY(!page.stored(Account::bingRegion));
        // The field keeps what was typed until the page is made anew.
        QCOMPARE(view.field(Account::bingAPIKey)->text(), QStringLiteral("  secret-key  "));

        // The new page reads the store again, so it shows the trimmed key and no confirmation. The
        // earlier view reference is dead from here on.
        TranslationSettingsView& again = page.open();
        QCOMPARE(again.field(Account::bingAPIKey)->text(), QStringLiteral("secret-key"));
        QVERIFY(!again.message(TranslationEngine::bing)->isVisible());
    }

    void returnInAFieldSavesNothing() {
        TranslationPage page;
        page.fixture.defaults.setValue(QStringLiteral("translationEngine"),
                                       QStringLiteral("baidu"));
        TranslationSettingsView& view = page.open();
        page.type(Account::baiduAppID, QStringLiteral("2015063000000001"));
        QTest::keyClick(view.field(Account::baiduAppID), Qt::Key_Return);
        // Lets work already under way finish first; without this, the checks below could pass
        // simply because a save had not landed yet.
        QVERIFY(backgroundWorkHasSettled());
        QVERIFY(!page.stored(Account::baiduAppID));
        QVERIFY(!view.message(TranslationEngine::baidu)->isVisible());
    }

    void aRefusedWriteIsShownAsAFailure_data() {
        QTest::addColumn<bool>("keyringAnswers");
        QTest::addColumn<QString>("typed");
        // The two rows are refused for different reasons: in the first the store is unavailable,
        // in the second it answers but the value is not acceptable.
        QTest::newRow("keyring refuses") << false << QStringLiteral("abc:fx");
        QTest::newRow("not printable ASCII") << true << QStringLiteral("密钥abc");
    }

    void aRefusedWriteIsShownAsAFailure() {
        QFETCH(bool, keyringAnswers);
        QFETCH(QString, typed);
        TranslationPage page;
        page.fixture.defaults.setValue(QStringLiteral("translationEngine"),
                                       QStringLiteral("deepl"));
        page.store(Account::deeplAPIKey, "old:fx");
        TranslationSettingsView& view = page.open();
        // Switched only after open(), so the page has read the old key normally and it is the
        // write that meets the closed store.
        page.fixture.secrets.available = keyringAnswers;
        page.type(Account::deeplAPIKey, typed);
        page.save(TranslationEngine::deepl);
        QVERIFY(view.messageIsFailure());
        QVERIFY(view.message(TranslationEngine::deepl)->text() != saved);
        // A refused write must leave the previous key in place, not remove or shorten it.
        QCOMPARE(page.stored(Account::deeplAPIKey), QByteArray("old:fx"));
    }

    void emptyFieldsAfterAFailedReadLeaveTheStoredKeys() {
        TranslationPage page;
        page.fixture.defaults.setValue(QStringLiteral("translationEngine"),
                                       QStringLiteral("baidu"));
        page.store(Account::baiduAppID, "2015063000000001");
        page.store(Account::baiduKey, "baidu-secret");
        // Set before open(), so both reads fail and the fields stay empty although the store holds
        // values.
        page.fixture.secrets.available = false; // locked while the page reads
        TranslationSettingsView& view = page.open();
        QVERIFY(view.messageIsFailure());
        QCOMPARE(view.field(Account::baiduAppID)->text(), QString());

        page.fixture.secrets.available = true; // unlocked before the save
        // An empty field normally means removal. Here it only means that the value was never read,
        // so the save must report a failure and remove nothing, even though the store now answers.
        page.save(TranslationEngine::baidu);
        QVERIFY(view.messageIsFailure());
        QVERIFY(view.message(TranslationEngine::baidu)->text() != saved);
        QCOMPARE(page.stored(Account::baiduAppID), QByteArray("2015063000000001"));
        QCOMPARE(page.stored(Account::baiduKey), QByteArray("baidu-secret"));

        // A value typed over an unread field is written; the empty one is still left alone.
        page.type(Account::baiduAppID, QStringLiteral("2015063000000002"));
        // Only the app ID was typed. It is written and the save counts as a success, while the key
        // field, still empty and unread, leaves its stored value alone.
        page.save(TranslationEngine::baidu);
        QVERIFY(!view.messageIsFailure());
        QCOMPARE(page.stored(Account::baiduAppID), QByteArray("2015063000000002"));
        QCOMPARE(page.stored(Account::baiduKey), QByteArray("baidu-secret"));
    }

    void nothingCanBeSavedBeforeTheKeychainAnswers() {
        TranslationPage page;
        page.fixture.defaults.setValue(QStringLiteral("translationEngine"),
                                       QStringLiteral("deepl"));
        page.store(Account::deeplAPIKey, "old:fx");
        // Built directly because open() would wait until the reads have answered, and the state
        // before that is what this test looks at.
        TranslationSettingsView view(page.fixture.services);
        // The read answers later: until then an empty field would erase the stored key.
        QVERIFY(!view.saveButton(TranslationEngine::deepl)->isEnabled());
        QVERIFY(!view.field(Account::deeplAPIKey)->isEnabled());
        // Calls the view's own save, past the disabled button, which must also do nothing while
        // the read is pending.
        view.save(TranslationEngine::deepl);
        // The wait runs the event loop, which lets the pending read answer.
        QTRY_VERIFY(view.saveButton(TranslationEngine::deepl)->isEnabled());
        QCOMPARE(view.field(Account::deeplAPIKey)->text(), QStringLiteral("old:fx"));
        QCOMPARE(page.stored(Account::deeplAPIKey), QByteArray("old:fx"));
    }

    void linksOpenTheServicesPages() {
        TranslationPage page;
        page.fixture.defaults.setValue(QStringLiteral("translationEngine"), QStringLiteral("bing"));
        TranslationSettingsView& view = page.open();
        const auto buttons = view.section(TranslationEngine::bing)->findChildren<QPushButton*>();
        for (QPushButton* button : buttons) {
            // Leaves out the save button, so that the remaining clicks only follow links.
            if (button != view.saveButton(TranslationEngine::bing))
                QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(page.fixture.openedUrls.size(), 2);
        for (const QUrl& url : page.fixture.openedUrls)
            QCOMPARE(url.scheme(), QStringLiteral("https"));
        // The URLs are recorded in the order of the clicks, which is the order findChildren
        // returned the buttons; index 1 is therefore the second link.
        QVERIFY(page.fixture.openedUrls.at(1).host().contains(QStringLiteral("azure")));
    }
};

QTEST_MAIN(TranslationPageTest)
#include "tst_translation_page.moc"
