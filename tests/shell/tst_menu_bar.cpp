/*
 * Drives the tray menu through its QActions and checks what the items show and what they set off.
 * The fixture supplies the menu through menuBar() and records the outcome in members such as
 * capture_, recording_ and opened_, so a test triggers an item by title and compares the record.
 * Changes come from outside the menu, through stored defaults, the shortcut table or a posted
 * notification, and some show only after aboutToShow. The two tests of the open dialog's folder
 * use menuBarSystemServices instead and answer a real dialog from a timer.
 */
#include "MenuBarFixture.h"

#include "platform/CarbonKeys.h"
#include "settings/AboutSettingsView.h"
#include "shell/LogoKeyName.h"
#include "shell/MenuBarItems.h"
#include "shell/MenuIcons.h"
#include "shell/SettingsWiring.h"
#include "support/EarlierEvents.h"

#include <QLabel>
#include <QLineEdit>

using Kind = RecordingEntries::Kind;

class MenuBarTest : public MenuBarFixture {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each row of a data table, so
    // every row starts from the fixture's reset state.
    void init() { resetFixture(); }
    // Drops the menu bar while the fixture members it works with still exist.
    void cleanup() { menuBar_.reset(); }

    // With the English interface no title of the menu is left in Chinese.
    void englishTitles() {
        QTranslator english;
        QVERIFY(english.load(QLocale(QStringLiteral("en")), QStringLiteral("vistrel"),
                             QStringLiteral("_"), QStringLiteral(":/translations")));
        // Installed before the first call of menuBar(), so that titles looked up while the menu is
        // built are already English.
        QCoreApplication::installTranslator(&english);
        // Runs even when a check below returns early. The other tests look items up by their
        // Chinese titles and would fail with this translator still installed.
        const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
        // One recent capture is needed so that its own submenu, with Copy Again in it, exists.
        addCaptures({Qt::red});
        for (QAction* item : menuBar().menu().actions()) {
            // Emitting the signal stands for opening the submenu, so entries made only at that
            // moment are among the titles collected below.
            if (item->menu())
                Q_EMIT item->menu()->aboutToShow();
        }
        const QStringList titles = allTitles(menuBar().menu());
        // These two make sure the list really holds English titles, one from the top level and one
        // from deep in a submenu, before the loop looks for leftovers.
        QVERIFY(titles.contains(QStringLiteral("Capture Area")));
        QVERIFY(titles.contains(QStringLiteral("Copy Again"))); // a recent capture's own menu
        for (const QString& title : titles)
            QVERIFY2(!hasChinese(title), qPrintable(title));
    }

    void itemsInOrder() {
        const QMenu& menu = menuBar().menu();
        // A separator is listed as "-", so the grouping is compared along with the order.
        QCOMPARE(titles(menu), (QStringList{"Vistrel",
                                            "-",
                                            "区域截图",
                                            "窗口截图",
                                            "全屏截图",
                                            "-",
                                            "延迟截图",
                                            "-",
                                            "录制",
                                            "延迟录制",
                                            "-",
                                            "打开图片…",
                                            "从剪贴板打开",
                                            "最近截图",
                                            "Pin 图库",
                                            "-",
                                            "设置…",
                                            "关于",
                                            "-",
                                            "赞助",
                                            "-",
                                            "退出 Vistrel"}));
        // The program's name at the top is a heading and can't be chosen.
        QVERIFY(!menu.actions().constFirst()->isEnabled());
        QCOMPARE(titles(submenu(menu, "延迟截图")),
                 (QStringList{"最前置窗口", "全屏", "-", "延迟时长"}));
        QCOMPARE(titles(submenu(menu, "录制")),
                 (QStringList{"开始录屏（全屏）", "开始录屏（区域）", "开始录音"}));
        QCOMPARE(titles(submenu(menu, "延迟录制")),
                 (QStringList{"全屏录屏", "区域录屏", "录音", "-", "延迟时长"}));
        QCOMPARE(titles(menuBar().delayMenu()), (QStringList{"3 秒", "5 秒", "10 秒"}));
        QCOMPARE(titles(menuBar().recordingDelayMenu()), (QStringList{"3 秒", "5 秒", "10 秒"}));
        for (const QAction* item : menu.actions())
            QVERIFY2(item->isSeparator() || !item->icon().isNull(), qPrintable(item->text()));
    }

    void commandsReachTheirControllers() {
        MenuBarController& bar = menuBar();
        // The last two titles sit in the delay submenu, so the lookup has to descend. It also has
        // to match whole titles: 全屏 must not find 全屏截图, which comes earlier in the menu.
        for (const char* title : {"区域截图", "窗口截图", "全屏截图", "最前置窗口", "全屏"})
            itemTitled(bar.menu(), QString::fromUtf8(title))->trigger();
        // Area and window capture both start the same selection, hence the entry twice.
        QCOMPARE(capture_.calls, (QStringList{"selection", "selection", "fullScreen",
                                              "delayedWindow", "delayedFullScreen"}));
        for (const char* title : {"设置…", "关于", "赞助"})
            itemTitled(bar.menu(), QString::fromUtf8(title))->trigger();
        QCOMPARE(settingsWindow_.shown,
                 (QList<SettingsPage>{SettingsPage::general, SettingsPage::about,
                                      SettingsPage::sponsor}));
        itemTitled(bar.menu(), "从剪贴板打开")->trigger();
        // The controller's own method must end in the same service as the menu item, which makes
        // two openings.
        bar.openClipboardImage();
        QCOMPARE(clipboardOpenings_, 2);
        itemTitled(bar.menu(), "退出 Vistrel")->trigger();
        QCOMPARE(quits_, 1);
    }

    void keyEquivalents_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<HotKeyAction>("action");
        // An empty binding leaves the default in place. It differs from
        // HotKeyShortcut::disabled(), which is a stored value that takes the key away.
        QTest::addColumn<std::optional<HotKeyShortcut>>("binding");
        QTest::addColumn<QString>("shown");

        const auto none = std::optional<HotKeyShortcut>();
        QTest::newRow("area default")
            << "区域截图" << HotKeyAction::areaCapture << none << "Ctrl+Alt+A";
        QTest::newRow("window default")
            << "窗口截图" << HotKeyAction::windowCapture << none << "Ctrl+Alt+W";
        QTest::newRow("full screen default")
            << "全屏截图" << HotKeyAction::fullScreenCapture << none << "Ctrl+Alt+F";
        QTest::newRow("delayed window default")
            << "最前置窗口" << HotKeyAction::delayedWindowCapture << none << "Ctrl+Alt+D";
        QTest::newRow("delayed full screen default")
            << "全屏" << HotKeyAction::delayedFullScreenCapture << none << "Ctrl+Alt+G";
        QTest::newRow("screen recording default")
            << "开始录屏（全屏）" << HotKeyAction::screenRecording << none << "Ctrl+Alt+R";
        QTest::newRow("region recording default")
            << "开始录屏（区域）" << HotKeyAction::regionRecording << none << "Ctrl+Alt+Shift+R";
        QTest::newRow("sound recording default")
            << "开始录音" << HotKeyAction::audioRecording << none << "Ctrl+Alt+M";
        // The control modifier appears as Meta in Qt's text, while Ctrl stands for the command
        // modifier. The settings row further down shows both: key 1 with command and control gives
        // Meta+Ctrl+S.
        QTest::newRow("rebound to a function key")
            << "区域截图" << HotKeyAction::areaCapture
            << std::optional(HotKeyShortcut{96, Carbon::controlMask}) << "Meta+F5";
        QTest::newRow("disabled") << "区域截图" << HotKeyAction::areaCapture
                                  << std::optional(HotKeyShortcut::disabled()) << "";
        QTest::newRow("settings shows its hot key")
            << "设置…" << HotKeyAction::openSettings << none << "Ctrl+Alt+,";
        QTest::newRow("settings follows its hot key")
            << "设置…" << HotKeyAction::openSettings
            << std::optional(HotKeyShortcut{1, Carbon::commandMask | Carbon::controlMask})
            << "Meta+Ctrl+S";
        // Keys that are no global hot keys would never reach the program: none is shown.
        QTest::newRow("no key for open") << "打开图片…" << HotKeyAction::openSettings << none << "";
        // The action is read only when a row has a binding, so in these rows openSettings merely
        // fills the column.
        QTest::newRow("no key for the clipboard")
            << "从剪贴板打开" << HotKeyAction::openSettings << none << "";
        QTest::newRow("no key for quit")
            << "退出 Vistrel" << HotKeyAction::openSettings << none << "";
    }

    // Bindings change after the menu is built: the menu follows the shortcut table's
    // notification.
    void keyEquivalents() {
        QFETCH(QString, title);
        QFETCH(HotKeyAction, action);
        QFETCH(std::optional<HotKeyShortcut>, binding);
        QFETCH(QString, shown);
        MenuBarController& bar = menuBar();
        if (binding)
            hotKeys_->set(*binding, action);
        QAction* item = itemTitled(bar.menu(), title);
        QVERIFY(item);
        // The portable form spells key names the same way on each platform and in each language,
        // so the table can hold plain text.
        QCOMPARE(item->shortcut().toString(QKeySequence::PortableText), shown);
        // Shown in the menu, never a shortcut of some window.
        if (!shown.isEmpty())
            QCOMPARE(item->shortcutContext(), Qt::WidgetShortcut);
    }

    // While something records, the item that started it turns into the stop item and stays
    // enabled; the other two and the delayed starts are disabled, so a second recording can't be
    // started from the menu.
    void recordingItems_data() {
        QTest::addColumn<std::optional<Kind>>("running");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<bool>("delayedEnabled");

        QTest::newRow("idle") << std::optional<Kind>()
                              << QStringList{"开始录屏（全屏）", "开始录屏（区域）", "开始录音"}
                              << QList<bool>{true, true, true} << true;
        QTest::newRow("full screen") << std::optional(Kind::fullScreen)
                                     << QStringList{"停止录屏", "开始录屏（区域）", "开始录音"}
                                     << QList<bool>{true, false, false} << false;
        QTest::newRow("region") << std::optional(Kind::region)
                                << QStringList{"开始录屏（全屏）", "停止录屏", "开始录音"}
                                << QList<bool>{false, true, false} << false;
        QTest::newRow("sound") << std::optional(Kind::audio)
                               << QStringList{"开始录屏（全屏）", "开始录屏（区域）", "停止录音"}
                               << QList<bool>{false, false, true} << false;
    }

    void recordingItems() {
        QFETCH(std::optional<Kind>, running);
        QFETCH(QStringList, titles);
        QFETCH(QList<bool>, enabled);
        QFETCH(bool, delayedEnabled);
        MenuBarController& bar = menuBar();
        recording_.running = running;
        // The state is set before the notification is posted, because the menu looks at the
        // running kind when it hears of the change.
        notifications_->post(QString::fromLatin1(Notifications::recordingStateChanged));
        const QList<QAction*> items = submenu(bar.menu(), "录制").actions();
        // The global function needs its :: here, since the fetched column titles hides it.
        // Comparing the titles first also stops the test on a wrong number of items, before the
        // loop indexes enabled.
        QCOMPARE(::titles(submenu(bar.menu(), "录制")), titles);
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items[i]->isEnabled(), enabled[i]);
        for (const QAction* item : submenu(bar.menu(), "延迟录制").actions()) {
            // The entry that opens the list of delay times is skipped, as it starts no recording.
            if (!item->isSeparator() && !item->menu())
                QCOMPARE(item->isEnabled(), delayedEnabled);
        }
    }

    void recordingCommands() {
        MenuBarController& bar = menuBar();
        for (const char* title :
             {"开始录屏（全屏）", "开始录屏（区域）", "开始录音", "全屏录屏", "区域录屏", "录音"})
            itemTitled(bar.menu(), QString::fromUtf8(title))->trigger();
        // The number tells how the recording was started: 0 from the recording submenu, 1 from the
        // delayed one. The titles above are in that order, three of each.
        QCOMPARE(recording_.calls, (QStringList{"screen(0)", "region(0)", "audio(0)", "screen(1)",
                                                "region(1)", "audio(1)"}));
        // Cleared so that the comparison below sees the stop alone.
        recording_.calls.clear();
        recording_.running = Kind::region;
        notifications_->post(QString::fromLatin1(Notifications::recordingStateChanged));
        itemTitled(bar.menu(), "停止录屏")->trigger();
        QCOMPARE(recording_.calls, QStringList{"stop"});
    }

    void delayChecks_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<QList<int>>("checked");

        const QString capture = QStringLiteral("delaySeconds");
        const QString recording = QStringLiteral("recordingDelaySeconds");
        QTest::newRow("capture absent") << capture << QVariant() << QList<int>{3};
        QTest::newRow("capture 10") << capture << QVariant(10) << QList<int>{10};
        // The list offers 3, 5 and 10. A stored 7 is not moved to the nearest of them or to the
        // default: no item is marked.
        QTest::newRow("capture not offered") << capture << QVariant(7) << QList<int>{};
        QTest::newRow("capture 1") << capture << QVariant(1) << QList<int>{};
        // Read as the default, as the capture itself reads it.
        QTest::newRow("capture not a number")
            << capture << QVariant(QStringLiteral("soon")) << QList<int>{3};
        QTest::newRow("recording absent") << recording << QVariant() << QList<int>{3};
        // For recordings, zero and negative values count as the default of 3. Positive values that
        // are not offered, such as 1 and 2 below, leave the list without a mark.
        QTest::newRow("recording 0") << recording << QVariant(0) << QList<int>{3};
        QTest::newRow("recording negative") << recording << QVariant(-4) << QList<int>{3};
        QTest::newRow("recording 5") << recording << QVariant(5) << QList<int>{5};
        QTest::newRow("recording 1") << recording << QVariant(1) << QList<int>{};
        QTest::newRow("recording 2") << recording << QVariant(2) << QList<int>{};
    }

    // Stored while the menu exists (as the settings window would): the marks follow when the
    // list opens.
    void delayChecks() {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QList<int>, checked);
        MenuBarController& bar = menuBar();
        // The absent rows carry an invalid QVariant, and for them the key must stay unset so that
        // the default is what gets read.
        if (stored.isValid())
            defaults_->setValue(key, stored);
        QMenu& list =
            key == QLatin1StringView("delaySeconds") ? bar.delayMenu() : bar.recordingDelayMenu();
        // Nothing is opened on screen; the signal alone makes the list read the stored value
        // again.
        Q_EMIT list.aboutToShow();
        QCOMPARE(checkedDelays(list), checked);
    }

    void choosingADelayStoresIt() {
        MenuBarController& bar = menuBar();
        itemTitled(bar.delayMenu(), "10 秒")->trigger();
        QCOMPARE(defaults_->integer("delaySeconds"), 10);
        // No aboutToShow is emitted in this test, so the mark has to move as part of the choice
        // itself.
        QCOMPARE(checkedDelays(bar.delayMenu()), QList<int>{10});
        // Choosing the checked item again keeps it checked.
        itemTitled(bar.delayMenu(), "10 秒")->trigger();
        QCOMPARE(checkedDelays(bar.delayMenu()), QList<int>{10});

        itemTitled(bar.recordingDelayMenu(), "5 秒")->trigger();
        QCOMPARE(defaults_->integer("recordingDelaySeconds"), 5);
        QCOMPARE(checkedDelays(bar.recordingDelayMenu()), QList<int>{5});
        // The two delays are stored under separate keys: choosing 5 for recordings leaves the
        // capture delay at 10.
        QCOMPARE(checkedDelays(bar.delayMenu()), QList<int>{10});
    }

    void openingAnImageFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");

        const QImage picture = filled({40, 30}, Qt::magenta);
        const QByteArray png = *encodeImage(picture, SaveFormat::png, 1.0);
        // HEIC is lossy at this quality, which is why the test compares only the size of the
        // opened image, 40 by 30, and no pixels.
        const QByteArray heic = *encodeImage(picture, SaveFormat::heic, 0.9);
        QTest::newRow("png") << "a.png" << png << true;
        QTest::newRow("heic") << "b.heic" << heic << true;
        // The eight bytes kept are the PNG signature, so the file still begins like a PNG but has
        // no valid chunk after it.
        QTest::newRow("corrupt png") << "c.png" << png.left(8) + QByteArray(400, '\x5a') << false;
        QTest::newRow("truncated heic") << "d.heic" << heic.left(heic.size() / 3) << false;
    }

    void openingAnImageFile() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        const QString path = base_ + u'/' + name;
        writeFile(path, bytes);
        // The fixture's answer to the file dialog, set before the item is triggered because the
        // choice is asked for at once.
        chosenFile_ = path;
        itemTitled(menuBar().menu(), "打开图片…")->trigger();
        if (opens) {
            // The image is read in the background, so the result is waited for. The opposite list
            // is checked only afterwards, when the outcome is known.
            QTRY_COMPARE(opened_.size(), 1);
            QCOMPARE(opened_.constFirst().size(), QSize(40, 30));
            QVERIFY(openFailures_.isEmpty());
        } else {
            QTRY_COMPARE(openFailures_.size(), 1);
            QVERIFY(!openFailures_.constFirst().isEmpty());
            QVERIFY(opened_.isEmpty());
        }
    }

    void cancellingTheOpenDialog() {
        itemTitled(menuBar().menu(), "打开图片…")->trigger();
        // Nothing is expected to arrive, so there is no result to wait for; the empty lists mean
        // something only once the background work is done.
        QVERIFY(backgroundWorkHasSettled());
        QVERIFY(opened_.isEmpty());
        QVERIFY(openFailures_.isEmpty());
    }

    // The dialog once started in the program's working folder, which means nothing to the user.
    void theOpenDialogStartsInPicturesThenTheLastFolder() {
        // Declared before the services, whose callback returns a reference to it.
        FakeSettings settings;
        const MenuBarServices services = menuBarSystemServices(
            [&settings]() -> SettingsEntries& { return settings; }, EditorEntries{});
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        // Both folders have to exist, since the dialog can't start in one that is missing.
        QVERIFY(QDir().mkpath(pictures));
        const QString elsewhere = QDir::home().filePath(QStringLiteral("shots"));
        QVERIFY(QDir().mkpath(elsewhere));
        writeFile(elsewhere + QStringLiteral("/a.png"),
                  encodeImage(filled({4, 4}, Qt::red), SaveFormat::png, 1.0).value());

        QStringList startedIn;
        // Answers each dialog as it opens: the first one picks the file, the second one cancels.
        QTimer answer;
        // chooseImageFile blocks in the dialog's own event loop, so the answer has to come from a
        // timer that was started before the call.
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Ticks that arrive before a dialog is up, or between the two, find none and do
            // nothing.
            if (!dialog)
                return;
            // Noted before the file is selected, because selecting one can move the dialog to
            // another folder.
            startedIn << QDir(dialog->directory()).absolutePath();
            if (startedIn.size() == 1) {
                dialog->selectFile(elsewhere + QStringLiteral("/a.png"));
                // accept is protected in QFileDialog but public in QDialog. The call is virtual,
                // so the file dialog's own version still runs.
                static_cast<QDialog*>(dialog)->accept();
            } else {
                dialog->reject();
            }
        });
        answer.start(20);
        QCOMPARE(services.chooseImageFile(), std::optional(elsewhere + QStringLiteral("/a.png")));
        QCOMPARE(services.chooseImageFile(), std::nullopt);
        // Exactly two entries: the first dialog starts in the pictures folder, the second in
        // shots, the folder of the file picked before. Cancelling returns no file.
        QCOMPARE(startedIn, (QStringList{QDir(pictures).absolutePath(), elsewhere}));
    }

    // Without a pictures folder the dialog once filled in "Pictures" as the file's name.
    void withoutPicturesTheOpenDialogStartsAtHomeWithNoName() {
        FakeSettings settings;
        const MenuBarServices services = menuBarSystemServices(
            [&settings]() -> SettingsEntries& { return settings; }, EditorEntries{});
        QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
            .removeRecursively();
        // The folder picked in the test above goes as well, so home is the only one of the three
        // places left to start in.
        QDir(QDir::home().filePath(QStringLiteral("shots"))).removeRecursively();

        QString startedIn;
        // A value the field would not hold by itself: if the dialog has no widget called
        // fileNameEdit, the last comparison fails instead of passing unnoticed.
        QString nameShown = QStringLiteral("(none)");
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            startedIn = QDir(dialog->directory()).absolutePath();
            // This is the object name Qt gives the name field in its own file dialog; a native
            // dialog would not have it.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                nameShown = name->text();
            dialog->reject();
        });
        answer.start(20);
        QCOMPARE(services.chooseImageFile(), std::nullopt);
        QCOMPARE(startedIn, QDir::homePath());
        QCOMPARE(nameShown, QString());
    }

    void bundledIconsDraw() {
        // The loop runs over the enum's numbers and ends at translation, so a symbol added after
        // that one would not be drawn here.
        for (int symbol = 0; symbol <= int(MenuSymbol::translation); ++symbol) {
            const QIcon icon = bundledMenuIcon(MenuSymbol(symbol), Qt::black);
            QVERIFY2(!icon.isNull(), qPrintable(themeIconName(MenuSymbol(symbol))));
            // An icon can be non-null and still paint nothing, so it is rendered at 16 pixels and
            // searched for a visible pixel.
            QVERIFY(hasOpaquePixel(icon.pixmap(16).toImage()));
        }
    }
};

QTEST_MAIN(MenuBarTest)
#include "tst_menu_bar.moc"
