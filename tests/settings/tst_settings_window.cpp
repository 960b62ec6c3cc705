/*
 * Opens the settings window through its controller and checks what a user would meet there: the
 * page, the sidebar row, the size, the hot-key section and the notice about a failed write. A
 * typical test builds a fixture, calls show() with a page and reads the result back through
 * window() and pageView(). The first show() creates the window; later ones reach the same window
 * by posting a notification, which the tests count. Closing the window destroys it and its state
 * while the controller lives on, so pointers to the window or its pages must be fetched again
 * after a close or a page change.
 */
#include "settings/SettingsWindow.h"
#include "settings/SettingsWindowController.h"

#include "app/GlobalHotKeys.h"
#include "app/HotKeyManager.h"
#include "platform/GlobalKeyGrabber.h"
#include "settings/AboutSettingsView.h"
#include "settings/CaptureToolbarSettingsView.h"
#include "settings/GeneralSettingsView.h"
#include "settings/HotkeysSettingsView.h"
#include "settings/RecordingSettingsView.h"
#include "settings/SaveSettingsView.h"

#include "SettingsFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(HotKeySection)

namespace {

// The order of the members matters: the controller is built from the fixture's services and the
// spy from its notifications, so the fixture comes first and is destroyed last.
struct Controller {
    SettingsFixture fixture;
    SettingsWindowController controller{fixture.services};
    QSignalSpy requests{&fixture.notifications, &NotificationCenter::posted};

    [[nodiscard]] SettingsWindow* window() const { return controller.window(); }
    // The spied signal carries notifications of any name, so the posts are filtered by their first
    // argument. The spy is made after the controller, so posts during its construction would not
    // be counted.
    [[nodiscard]] int pageRequests() const {
        int count = 0;
        for (const auto& post : requests)
            count += post.at(0).toString() == QLatin1StringView("settingsPageRequested");
        return count;
    }
};

// Refuses the keys another program holds, as long as it holds them.
class HeldKeysGrabber final : public GlobalKeyGrabber {
public:
    // The set is kept by reference, so a test can free a key after the grabber has been handed to
    // its owner. The set must outlive the grabber.
    explicit HeldKeysGrabber(QSet<quint32>& held)
        : held_(held) {}
    int startListening() override { return succeeded; }
    // The key code alone decides. The other two arguments are ignored, so a held key is refused
    // whatever comes with it.
    int grab(quint32, quint32 keyCode, quint32) override {
        return held_.contains(keyCode) ? refused : succeeded;
    }
    void release(quint32) override {}

private:
    QSet<quint32>& held_;
};

// A null window or a missing page gives false rather than a crash, so this can be asked before any
// window exists.
template <typename View> bool shows(const SettingsWindow* window) {
    return window && qobject_cast<View*>(window->pageView()) != nullptr;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it
// supplies the rows for the slot of the same name, which then runs once per row.
class SettingsWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOneWindowOnThePage() {
        Controller app;
        app.controller.show(SettingsPage::save);
        SettingsWindow* window = app.window();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // The expected size is worked out from the screen the test runs on, since a small screen
        // gives less than the usual size.
        QCOMPARE(window->size(), SettingsWindow::fittedSize(
                                     QGuiApplication::primaryScreen()->availableGeometry().size()));
        QCOMPARE(window->windowTitle(), QStringLiteral("设置"));
        QVERIFY(shows<SaveSettingsView>(window));
        QCOMPARE(window->sidebar()->currentRow(), 2);
        QCOMPARE(window->sidebar()->count(), 8);
        // Opening the window posts nothing; only a show() that finds a window already open adds a
        // request.
        QCOMPARE(app.pageRequests(), 0);

        app.controller.show(SettingsPage::general);
        // The same pointer proves that the open window was reused and no second one made.
        QCOMPARE(app.window(), window);
        QVERIFY(shows<GeneralSettingsView>(window));
        QCOMPARE(window->sidebar()->currentRow(), 0);
        QCOMPARE(app.pageRequests(), 1);

        // The page already shown: the request is posted all the same, the page stays.
        QWidget* shown = window->pageView();
        app.controller.show(SettingsPage::general);
        QCOMPARE(app.pageRequests(), 2);
        QCOMPARE(window->pageView(), shown);
    }

    // At scale 2 on 1920x1080 the free area is 960x510: the window once kept 720x620 and its
    // title bar went off the top of the screen.
    void fitsTheScreen_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("expected");
        // 720x620 is the upper limit, so extra room changes nothing: 1040 - 48 = 992 is still
        // above 620.
        QTest::newRow("full HD") << QSize(1920, 1040) << QSize(720, 620);
        // The height gives way first: 510 - 48 = 462, while 960 is wide enough for the full 720.
        QTest::newRow("full HD at scale 2") << QSize(960, 510) << QSize(720, 462);
        QTest::newRow("1366x768 with a panel") << QSize(1366, 728) << QSize(720, 620);
        // The width shrinks on its own: 600 - 16 = 584, and the height keeps its 620.
        QTest::newRow("narrow") << QSize(600, 1000) << QSize(584, 620);
        // With no area at all the subtraction would go below zero, so each side is held at one
        // pixel or more.
        QTest::newRow("nothing free") << QSize(0, 0) << QSize(1, 1);
    }

    void fitsTheScreen() {
        QFETCH(QSize, available);
        QFETCH(QSize, expected);
        QCOMPARE(SettingsWindow::fittedSize(available), expected);
    }

    // Every page scrolls inside a window far smaller than its usual size, down to its last
    // control.
    void everyPageScrollsInASmallWindow() {
        Controller app;
        app.controller.show(SettingsPage::general);
        SettingsWindow* window = app.window();
        // Resizing to the minimum gives the pages the least room the window allows.
        window->resize(window->minimumSize());
        QVERIFY(window->minimumSize().height() <= 300);
        for (const SettingsPage page : allCases<SettingsPage>()) {
            window->setPage(page);
            QWidget* view = window->pageView();
            // A layout does not normally squeeze a widget below its minimum hint, so one tall page
            // would push up the height the whole window needs. The raw page name tells which page
            // failed.
            QVERIFY2(view->minimumSizeHint().height() <= 300, qPrintable(toRaw(page)));
            const auto* scroll = view->findChild<QScrollArea*>();
            QVERIFY2(scroll && scroll->widget(), qPrintable(toRaw(page)));
            // findChild() searches at every depth. The parent check makes sure the scroll area
            // sits directly in the page, not around some inner part of it.
            QCOMPARE(scroll->parentWidget(), view);
        }
    }

    void sidebarRowsSwitchPages_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("view");
        // The row number is also the value of the page's enum case, so a page inserted in the
        // middle shifts both. The views are given as class names, which lets one test body serve
        // all the rows without a type for each.
        QTest::newRow("general") << 0 << QStringLiteral("通用") << "GeneralSettingsView";
        QTest::newRow("toolbar") << 1 << QStringLiteral("工具条") << "CaptureToolbarSettingsView";
        QTest::newRow("save") << 2 << QStringLiteral("保存") << "SaveSettingsView";
        QTest::newRow("hot keys") << 3 << QStringLiteral("快捷键") << "HotkeysSettingsView";
        QTest::newRow("translation") << 4 << QStringLiteral("翻译") << "TranslationSettingsView";
        QTest::newRow("recording") << 5 << QStringLiteral("录制") << "RecordingSettingsView";
        QTest::newRow("sponsor") << 6 << QStringLiteral("赞助") << "SponsorSettingsView";
        QTest::newRow("about") << 7 << QStringLiteral("关于") << "AboutSettingsView";
    }

    void sidebarRowsSwitchPages() {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(QString, view);
        Controller app;
        // Starting on the last page makes rows 0 to 6 a real change of row. For row 7
        // setCurrentRow() changes nothing, and the page must simply still be there.
        app.controller.show(SettingsPage::about);
        SettingsWindow* window = app.window();
        QCOMPARE(window->sidebar()->item(row)->text(), title);
        window->sidebar()->setCurrentRow(row);
        QCOMPARE(QString::fromLatin1(window->pageView()->metaObject()->className()), view);
        QCOMPARE(static_cast<int>(window->page()), row);
    }

    void theHotKeySectionLastsWhileTheWindowIsOpen() {
        Controller app;
        app.controller.show(SettingsPage::hotkeys);
        auto* hotkeys = qobject_cast<HotkeysSettingsView*>(app.window()->pageView());
        QVERIFY(hotkeys);
        QCOMPARE(hotkeys->section(), HotKeySection::screenshot);
        // The editor section differs from the one a new window starts with, so finding it again
        // later shows that it was remembered.
        hotkeys->setSection(HotKeySection::editor);

        app.controller.show(SettingsPage::save);
        app.controller.show(SettingsPage::hotkeys);
        // The page view is asked for again after each switch, because the earlier pointer need not
        // be the view on show now.
        hotkeys = qobject_cast<HotkeysSettingsView*>(app.window()->pageView());
        QCOMPARE(hotkeys->section(), HotKeySection::editor);

        // The recording page's link opens the recording section whatever was chosen.
        app.controller.show(SettingsPage::recording);
        auto* recording = qobject_cast<RecordingSettingsView*>(app.window()->pageView());
        QVERIFY(recording);
        // The click lands four pixels in from the bottom right corner, not in the centre, which
        // mouseClick() would use by default.
        QTest::mouseClick(recording->hotkeysLink(), Qt::LeftButton, {},
                          recording->hotkeysLink()->rect().bottomRight() - QPoint(4, 4));
        hotkeys = qobject_cast<HotkeysSettingsView*>(app.window()->pageView());
        QVERIFY(hotkeys);
        QCOMPARE(hotkeys->section(), HotKeySection::recording);

        // A closed window is gone with its state; the next one starts on the screenshot keys.
        app.window()->close();
        // The window need not be gone when close() returns. QTRY_VERIFY keeps the event loop
        // running until window() gives null or the time runs out.
        QTRY_VERIFY(!app.window());
        app.controller.show(SettingsPage::about);
        QVERIFY(shows<AboutSettingsView>(app.window()));
        QCOMPARE(app.window()->hotkeySection(), HotKeySection::screenshot);
        // The three are save, hot keys and recording. The two openings post nothing, and neither
        // does the click on the link.
        QCOMPARE(app.pageRequests(), 3);
    }

    // A read-only or missing settings folder: the change cannot be written, and the window
    // says so with the store's own reason until a write succeeds again.
    void aFailedWriteIsShownInTheWindow() {
        Controller app;
        app.controller.show(SettingsPage::general);
        SettingsWindow* window = app.window();
        QVERIFY(!window->writeError()->isVisible());
        QCheckBox* sound = nullptr;
        // The box is found by the label the user reads, so a change of that text has to be made
        // here too, in both searches.
        for (QCheckBox* box : window->findChildren<QCheckBox*>())
            if (box->text() == QStringLiteral("截图完成时播放声音"))
                sound = box;
        QVERIFY(sound);

        // A file where the settings folder should be.
        const QString folder = app.fixture.folder.path();
        QVERIFY(QDir(folder).removeRecursively());
        {
            // A plain file at the folder's path makes writing inside it fail even for root, whom
            // read-only permissions would not stop. The block closes the file before the click.
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // The write is tried before click() returns, so the error can be read on the next line
        // without waiting.
        sound->click();
        const QString reason = app.fixture.defaults.lastError();
        QVERIFY(!reason.isEmpty());
        QVERIFY(window->writeError()->isVisible());
        QVERIFY2(window->writeError()->text().contains(reason),
                 qPrintable(window->writeError()->text()));
        QVERIFY(window->writeError()->text().startsWith(QStringLiteral("设置未能保存")));
        // Another page: the window still says it.
        window->setPage(SettingsPage::save);
        QVERIFY(window->writeError()->isVisible());

        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().mkpath(folder));
        window->setPage(SettingsPage::general);
        // The pages have been switched twice since the first search, so the old pointer may not
        // belong to the page shown now.
        for (QCheckBox* box : window->findChildren<QCheckBox*>())
            if (box->text() == QStringLiteral("截图完成时播放声音"))
                sound = box;
        // This click sets the option back, which is again a change to write. Its success is what
        // takes the notice away.
        sound->click();
        QVERIFY(app.fixture.defaults.lastError().isEmpty());
        QVERIFY(!window->writeError()->isVisible());
    }

    // A key lost in a keyboard change and freed since comes back when the settings open, on
    // whichever page, not only once the hot-keys page shows.
    void openingTheWindowTakesBackAFreedKey_data() {
        QTest::addColumn<SettingsPage>("page");
        QTest::newRow("general") << SettingsPage::general;
        QTest::newRow("about") << SettingsPage::about;
    }
    void openingTheWindowTakesBackAFreedKey() {
        QFETCH(SettingsPage, page);
        SettingsFixture fixture;
        QSet<quint32> held{defaultShortcut(HotKeyAction::areaCapture).keyCode};
        // The manager takes ownership of the grabber, and the test keeps its hold on the outcome
        // through the set.
        HotKeyManager manager(std::make_unique<HeldKeysGrabber>(held), fixture.defaults);
        GlobalHotKeys hotKeys(fixture.hotKeys, manager);
        hotKeys.registerAll();
        // One refusal exactly: the grabber compares only key codes, so no other action registered
        // here may use the same key.
        QCOMPARE(hotKeys.refusedActions(), QList{HotKeyAction::areaCapture});
        fixture.services.globalHotKeys = &hotKeys;

        // Freeing the key does not register it by itself. The action stays refused until something
        // tries again, and here that is the opening of the window.
        held.clear();
        SettingsWindowController controller(fixture.services);
        controller.show(page);
        QVERIFY(controller.window());
        QVERIFY(hotKeys.refusedActions().isEmpty());
    }

    void otherNotificationObjectsAreIgnored() {
        Controller app;
        app.controller.show(SettingsPage::save);
        // The number 3 is also the sidebar row of the hot-keys page, so code that took a bare
        // number for a page would leave the save page here. The second post carries no object at
        // all.
        app.fixture.notifications.post(QStringLiteral("settingsPageRequested"), 3);
        app.fixture.notifications.post(QStringLiteral("settingsPageRequested"));
        QVERIFY(shows<SaveSettingsView>(app.window()));
    }
};

QTEST_MAIN(SettingsWindowTest)
#include "tst_settings_window.moc"
