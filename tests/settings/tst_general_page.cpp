/*
 * Runs the general settings page against a private settings file, a fake login item and, where
 * needed, a real capture history in the same temporary folder. A test first prepares the fixture,
 * then opens the page, works its controls and checks both what the page shows and what reached the
 * store. Two kinds of timing matter: a stepper's arrows store the limit at once but prune only
 * when editing ends, while typed digits are not even stored before that. Language changes go
 * through a restart alert, whose buttons are found by their text, and the relaunch is only
 * counted.
 */
#include "settings/GeneralSettingsView.h"

#include "capture/CaptureHistoryStore.h"

#include "SettingsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// The view is the last member and so is destroyed before the fixture it works on. Holding it by
// pointer lets a test change the fixture before opening the page, and close the page before the
// test ends.
struct GeneralPage {
    SettingsFixture fixture;
    int relaunches = 0;
    bool relaunchSucceeds = true;
    std::unique_ptr<GeneralSettingsView> view;

    GeneralPage() {
        // The comma expression counts the call first and then returns relaunchSucceeds as it is at
        // that moment, so a test may change the flag after construction. The lambda keeps this, so
        // a GeneralPage must stay where it was built.
        fixture.services.relaunch = [this] { return ++relaunches, relaunchSucceeds; };
    }

    // Stored values, the login state and the history have to be in place before this call, so that
    // the page finds them when it is built.
    GeneralSettingsView& open() {
        view = std::make_unique<GeneralSettingsView>(fixture.services);
        view->show();
        return *view;
    }

    [[nodiscard]] std::optional<QString> stored(const char* key) const {
        return fixture.defaults.string(QLatin1StringView(key));
    }

    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex. Both
    // steps together imitate a user's pick, even when the index is already the current one.
    void pick(QComboBox* picker, int index) {
        picker->setCurrentIndex(index);
        Q_EMIT picker->activated(index);
    }

    // Needs an open restart alert, since the pointer is used without a check. Gives null when no
    // button has exactly this text.
    [[nodiscard]] QPushButton* alertButton(const QString& text) const {
        for (QAbstractButton* button : view->restartAlert()->buttons())
            if (button->text() == text)
                return qobject_cast<QPushButton*>(button);
        return nullptr;
    }
};

QImage someImage() {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    return image;
}

} // namespace

class GeneralPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loginItemFollowsTheSystem_data() {
        QTest::addColumn<bool>("wasOn");
        QTest::addColumn<bool>("turnOn");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("shownAfter");

        QTest::newRow("turned on") << false << true << QString() << true;
        QTest::newRow("turned off") << true << false << QString() << false;
        // The switch starts off, the click asks for true, the login item throws, and the switch
        // has to return to off with the message beside it.
        QTest::newRow("turning on fails") << false << true << QStringLiteral("磁盘已满") << false;
        QTest::newRow("turning off fails") << true << false << QStringLiteral("权限不足") << true;
    }

    void loginItemFollowsTheSystem() {
        QFETCH(bool, wasOn);
        QFETCH(bool, turnOn);
        QFETCH(QString, failure);
        QFETCH(bool, shownAfter);

        GeneralPage page;
        // The field is set directly because setEnabled would record a request, and the test later
        // expects the click's request to be the only one.
        page.fixture.loginItem.enabled_ = wasOn;
        // The fake throws whenever failure holds a value, even an empty string, so the rows that
        // succeed must leave it unset.
        if (!failure.isEmpty())
            page.fixture.loginItem.failure = failure;
        GeneralSettingsView& view = page.open();
        QCOMPARE(view.launchAtLoginSwitch()->isChecked(), wasOn);

        view.launchAtLoginSwitch()->click();
        // The change runs once: putting the switch back asks the system nothing more.
        QCOMPARE(page.fixture.loginItem.requests, QList<bool>{turnOn});
        QCOMPARE(view.launchAtLoginSwitch()->isChecked(), shownAfter);
        QCOMPARE(view.errorLabel()->isHidden(), failure.isEmpty());
        QCOMPARE(view.errorLabel()->text(), failure);
    }

    void aLaterSuccessClearsTheError() {
        GeneralPage page;
        page.fixture.loginItem.failure = QStringLiteral("无法写入自动启动项");
        GeneralSettingsView& view = page.open();
        view.launchAtLoginSwitch()->click();
        QVERIFY(!view.errorLabel()->isHidden());
        page.fixture.loginItem.failure.reset();
        // The failed attempt put the switch back to off, so this second click asks to turn on
        // again, not off.
        view.launchAtLoginSwitch()->click();
        QVERIFY(view.launchAtLoginSwitch()->isChecked());
        QVERIFY(view.errorLabel()->isHidden());
    }

    void everyLanguageChangeOffersARestart() {
        GeneralPage page;
        GeneralSettingsView& view = page.open();
        QCOMPARE(view.languagePicker()->count(), 8);
        QCOMPARE(view.languagePicker()->currentIndex(), 0);
        QVERIFY(!view.restartAlert());

        // Index 3 is stored under two keys: appLanguage gets the plain value en, and
        // AppleLanguages a list with en as its one entry.
        page.pick(view.languagePicker(), 3);
        QCOMPARE(page.stored("appLanguage"), std::optional(QStringLiteral("en")));
        QCOMPARE(page.fixture.defaults.stringArray(QStringLiteral("AppleLanguages")),
                 std::optional(QStringList{QStringLiteral("en")}));
        QVERIFY(view.restartAlert());
        page.alertButton(QStringLiteral("稍后"))->click();
        // The wait runs the event loop, which gives the dismissed alert time to disappear.
        QTRY_VERIFY(!view.restartAlert());
        QCOMPARE(page.relaunches, 0);

        page.pick(view.languagePicker(), 0);
        QVERIFY(view.restartAlert());
        QCOMPARE(page.stored("appLanguage"), std::optional(QStringLiteral("system")));
        // Following the system means that AppleLanguages is absent. The word system is written to
        // appLanguage only.
        QVERIFY(!page.fixture.defaults.contains(QStringLiteral("AppleLanguages")));
        page.alertButton(QStringLiteral("立即重启"))->click();
        QCOMPARE(page.relaunches, 1);
    }

    // Restarting would come back in the old language: no restart is offered, the page says why.
    void aLanguageThatCannotBeStoredOffersNoRestart() {
        GeneralPage page;
        GeneralSettingsView& view = page.open();
        const QString folder = page.fixture.folder.path();
        // The folder is replaced by a plain file of the same name, so settings.json can no longer
        // be created beneath it. Unlike removed write permissions, this also stops a test run as
        // root.
        QVERIFY(QDir(folder).removeRecursively());
        {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // The enum value serves as the picker index, so this works only while the entries are
        // listed in enum order.
        page.pick(view.languagePicker(), static_cast<int>(AppLanguage::english));
        QVERIFY(!page.fixture.defaults.lastError().isEmpty());
        QVERIFY(!view.restartAlert());
        QCOMPARE(page.relaunches, 0);
        QVERIFY(view.errorLabel()->isVisible());
        QCOMPARE(view.errorLabel()->text(),
                 QStringLiteral("语言设置未能保存，重新启动后仍会使用原来的语言。"));
        // The temporary folder's clean-up is meant for a directory, so the plain file in its place
        // is removed here.
        QVERIFY(QFile::remove(folder));
    }

    void aFailedRelaunchSaysSo() {
        GeneralPage page;
        page.relaunchSucceeds = false;
        GeneralSettingsView& view = page.open();
        page.pick(view.languagePicker(), 4);
        page.alertButton(QStringLiteral("立即重启"))->click();
        QCOMPARE(page.relaunches, 1);
        QMessageBox* failure = nullptr;
        // The comma expression repeats the lookup at each poll. Checking the text as well as the
        // pointer keeps the wait going if another message box is found first.
        QTRY_VERIFY((failure = view.findChild<QMessageBox*>(),
                     failure && failure->text() == QStringLiteral("重启失败")));
        QCOMPARE(failure->informativeText(), QStringLiteral("请手动退出并重新打开 Vistrel。"));
        // A failed relaunch does not undo the choice: ja stays stored and applies when the user
        // restarts by hand.
        QCOMPARE(page.stored("appLanguage"), std::optional(QStringLiteral("ja")));
    }

    void actionPickersStoreRawValues_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shownIndex");
        QTest::addColumn<int>("pickIndex");
        QTest::addColumn<QString>("written");

        // A null string stands for a key that was never written. The picker then shows its first
        // entry, and picking index 1 writes local.
        QTest::newRow("Return: default") << "primarySaveAction" << QString() << 0 << 1 << "local";
        // An unknown value is not shown as the default: index -1 leaves the picker without a
        // selection until the user picks something.
        QTest::newRow("Return: unknown shows none") << "primarySaveAction"
                                                    << "elsewhere" << -1 << 0 << "clipboard";
        QTest::newRow("double-click: OCR") << "doubleClickAction"
                                           << "ocr" << 3 << 5 << "none";
        // Raw values are matched with their case, so Clipboard with a capital letter counts as
        // unknown.
        QTest::newRow("double-click: unknown shows none")
            << "doubleClickAction"
            << "Clipboard" << -1 << 2 << "clipboardAndFile";
    }

    void actionPickersStoreRawValues() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, shownIndex);
        QFETCH(int, pickIndex);
        QFETCH(QString, written);

        GeneralPage page;
        // Tests for null, not for empty, so that only the rows without a stored value leave the
        // key unset.
        if (!stored.isNull())
            page.fixture.defaults.setValue(key, stored);
        GeneralSettingsView& view = page.open();
        QComboBox* picker = key == QLatin1StringView("primarySaveAction")
                                ? view.primarySaveActionPicker()
                                : view.doubleClickActionPicker();
        QCOMPARE(picker->currentIndex(), shownIndex);
        page.pick(picker, pickIndex);
        QCOMPARE(page.fixture.defaults.string(key), std::optional(written));
    }

    void steppersAreBoundedAndStored_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::newRow("history") << "captureHistoryLimit" << 1 << 50 << 1;
        QTest::newRow("closed pins") << "pinLibraryLimit" << 10 << 500 << 10;
    }

    void steppersAreBoundedAndStored() {
        QFETCH(QString, key);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, step);
        GeneralPage page;
        GeneralSettingsView& view = page.open();
        QSpinBox* stepper = key == QLatin1StringView("pinLibraryLimit")
                                ? view.pinLimitStepper()
                                : view.historyLimitStepper();
        QCOMPARE(stepper->minimum(), minimum);
        QCOMPARE(stepper->maximum(), maximum);
        stepper->stepDown();
        // One arrow step is stored at once, without Return or a change of focus.
        QCOMPARE(page.fixture.defaults.integer(key), stepper->value());
        stepper->setValue(minimum);
        // Stepping down at the minimum stays there and does not wrap round: the history box
        // remains at 1, not 50.
        stepper->stepDown();
        QCOMPARE(stepper->value(), minimum);
        stepper->setValue(maximum);
        stepper->stepUp();
        QCOMPARE(page.fixture.defaults.integer(key), maximum);
        QCOMPARE(stepper->singleStep(), step);
    }

    void loweringALimitAppliesWhenEditingEnds_data() {
        QTest::addColumn<bool>("byClosing");
        QTest::newRow("Return") << false;
        QTest::newRow("the page closing") << true;
    }

    // The arrows (and the wheel, once the box has focus) pass through every value on the way:
    // 10 → 8 → 9 must delete one capture, and only once editing has ended.
    void loweringALimitAppliesWhenEditingEnds() {
        QFETCH(bool, byClosing);
        GeneralPage page;
        // The store takes its limit from the same settings object the page writes to, so a lowered
        // limit reaches it without being passed along.
        CaptureHistoryStore history(page.fixture.folder.filePath(QStringLiteral("history")),
                                    page.fixture.settings);
        for (int i = 0; i < 10; ++i)
            history.add(someImage());
        QCOMPARE(history.items().size(), 10);
        // Items are ordered newest first, and these are copies, so they can still be compared
        // after the store has dropped the oldest one.
        const auto newest = history.items().first();
        const auto oldest = history.items().last();
        page.fixture.services.history = &history;
        GeneralSettingsView& view = page.open();

        for (QSpinBox* stepper : {view.historyLimitStepper(), view.pinLimitStepper()}) {
            stepper->stepDown();
            stepper->stepDown();
            stepper->stepUp();
        }
        // The stored limit has followed the arrows from 10 to 8 and back up to 9, yet all ten
        // captures are still there because nothing has been pruned.
        QCOMPARE(page.fixture.defaults.integer(QStringLiteral("captureHistoryLimit")), 9);
        QCOMPARE(history.items().size(), 10);
        QCOMPARE(page.fixture.pinLimitApplications, 0);

        if (byClosing) {
            // Destroying the view ends the editing without a key press, and the pending limits
            // must be applied on that way out.
            page.view.reset();
        } else {
            QTest::keyClick(view.historyLimitStepper(), Qt::Key_Return);
            QTest::keyClick(view.pinLimitStepper(), Qt::Key_Return);
        }
        // Nine must remain. Had the value 8 been applied on the way, two captures would be gone,
        // and raising the limit to 9 could not bring them back.
        QCOMPARE(history.items().size(), 9);
        QCOMPARE(history.items().first(), newest);
        QVERIFY(!history.items().contains(oldest));
        // Pruning also deletes the image file on disk, not just the entry in the list.
        QVERIFY(!QFile::exists(oldest.url.toLocalFile()));
        QCOMPARE(page.fixture.pinLimitApplications, 1);
        if (byClosing)
            return;
        // Editing that ends again without a change deletes nothing more.
        QTest::keyClick(view.historyLimitStepper(), Qt::Key_Return);
        QCOMPARE(page.fixture.pinLimitApplications, 1);

        view.clearHistoryButton()->click();
        QVERIFY(history.items().isEmpty());
    }

    // Typing "15" passes through "1" and typing "200" through "2" and "20": none of them may
    // reach the store before editing has finished.
    void aTypedNumberAppliesOnlyWhenEditingFinishes_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("applied");
        QTest::addColumn<bool>("byLeaving");
        QTest::newRow("history, Return") << "captureHistoryLimit"
                                         << "15" << 15 << false;
        QTest::newRow("history, leaving the box") << "captureHistoryLimit"
                                                  << "15" << 15 << true;
        QTest::newRow("closed pins, Return") << "pinLibraryLimit"
                                             << "200" << 200 << false;
        QTest::newRow("closed pins, leaving the box") << "pinLibraryLimit"
                                                      << "200" << 200 << true;
    }

    void aTypedNumberAppliesOnlyWhenEditingFinishes() {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(int, applied);
        QFETCH(bool, byLeaving);
        GeneralPage page;
        CaptureHistoryStore history(page.fixture.folder.filePath(QStringLiteral("history")),
                                    page.fixture.settings);
        // Ten captures make an early prune visible: if the 1 of "15" were applied, nine of them
        // would be lost.
        for (int i = 0; i < 10; ++i)
            history.add(someImage());
        page.fixture.services.history = &history;
        GeneralSettingsView& view = page.open();
        // Keyboard focus moves between widgets only in an active window, and the rows that leave
        // the box depend on it.
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QSpinBox* stepper = key == QLatin1StringView("pinLibraryLimit")
                                ? view.pinLimitStepper()
                                : view.historyLimitStepper();
        // Kept as an optional, so a key that was never written must still be unwritten after each
        // digit.
        const std::optional<int> before = page.fixture.defaults.storedInteger(key);

        stepper->setFocus();
        // With the old number selected, the first digit replaces it. Otherwise the digits would be
        // added to the number already in the box.
        stepper->selectAll();
        for (const QChar digit : typed) {
            QTest::keyClick(stepper, digit.toLatin1());
            QCOMPARE(history.items().size(), 10);
            QCOMPARE(page.fixture.defaults.storedInteger(key), before);
            QCOMPARE(page.fixture.pinLimitApplications, 0);
        }

        if (byLeaving)
            view.clearHistoryButton()->setFocus();
        else
            QTest::keyClick(stepper, Qt::Key_Return);
        // Waits because the change of focus may be handled only after setFocus has returned.
        QTRY_COMPARE(page.fixture.defaults.integer(key), applied);
        // Both outcomes keep all ten: a history limit of 15 leaves room, and the closed-pin limit
        // does not concern captures.
        QCOMPARE(history.items().size(), 10);
        // A new closed-pin limit prunes the library at once, not when the next pin closes.
        QCOMPARE(page.fixture.pinLimitApplications,
                 key == QLatin1StringView("pinLibraryLimit") ? 1 : 0);
    }
};

QTEST_MAIN(GeneralPageTest)
#include "tst_general_page.moc"
