#include "settings/SettingsWindow.h"
#include "settings/SettingsWindowController.h"

#include "settings/AboutSettingsView.h"
#include "settings/CaptureToolbarSettingsView.h"
#include "settings/GeneralSettingsView.h"
#include "settings/HotkeysSettingsView.h"
#include "settings/RecordingSettingsView.h"
#include "settings/SaveSettingsView.h"

#include "SettingsFixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(HotKeySection)

namespace {

struct Controller {
    SettingsFixture fixture;
    SettingsWindowController controller{fixture.services};
    QSignalSpy requests{&fixture.notifications, &NotificationCenter::posted};

    [[nodiscard]] SettingsWindow* window() const { return controller.window(); }
    [[nodiscard]] int pageRequests() const {
        int count = 0;
        for (const auto& post : requests)
            count += post.at(0).toString() == QLatin1StringView("settingsPageRequested");
        return count;
    }
};

template <typename View> bool shows(const SettingsWindow* window) {
    return window && qobject_cast<View*>(window->pageView()) != nullptr;
}

} // namespace

class SettingsWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOneWindowOnThePage() {
        Controller app;
        app.controller.show(SettingsPage::save);
        SettingsWindow* window = app.window();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->size(), QSize(720, 620));
        QCOMPARE(window->windowTitle(), QStringLiteral("设置"));
        QVERIFY(shows<SaveSettingsView>(window));
        QCOMPARE(window->sidebar()->currentRow(), 2);
        QCOMPARE(window->sidebar()->count(), 8);
        QCOMPARE(app.pageRequests(), 0);

        app.controller.show(SettingsPage::general);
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

    void sidebarRowsSwitchPages_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("view");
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
        hotkeys->setSection(HotKeySection::editor);

        app.controller.show(SettingsPage::save);
        app.controller.show(SettingsPage::hotkeys);
        hotkeys = qobject_cast<HotkeysSettingsView*>(app.window()->pageView());
        QCOMPARE(hotkeys->section(), HotKeySection::editor);

        // The recording page's link opens the recording section whatever was chosen.
        app.controller.show(SettingsPage::recording);
        auto* recording = qobject_cast<RecordingSettingsView*>(app.window()->pageView());
        QVERIFY(recording);
        QTest::mouseClick(recording->hotkeysLink(), Qt::LeftButton, {},
                          recording->hotkeysLink()->rect().bottomRight() - QPoint(4, 4));
        hotkeys = qobject_cast<HotkeysSettingsView*>(app.window()->pageView());
        QVERIFY(hotkeys);
        QCOMPARE(hotkeys->section(), HotKeySection::recording);

        // A closed window is gone with its state; the next one starts on the screenshot keys.
        app.window()->close();
        QTRY_VERIFY(!app.window());
        app.controller.show(SettingsPage::about);
        QVERIFY(shows<AboutSettingsView>(app.window()));
        QCOMPARE(app.window()->hotkeySection(), HotKeySection::screenshot);
        QCOMPARE(app.pageRequests(), 3);
    }

    void otherNotificationObjectsAreIgnored() {
        Controller app;
        app.controller.show(SettingsPage::save);
        app.fixture.notifications.post(QStringLiteral("settingsPageRequested"), 3);
        app.fixture.notifications.post(QStringLiteral("settingsPageRequested"));
        QVERIFY(shows<SaveSettingsView>(app.window()));
    }
};

QTEST_MAIN(SettingsWindowTest)
#include "tst_settings_window.moc"
