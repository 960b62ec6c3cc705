#include "app/HotKeyStore.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "capture/CaptureHistoryStore.h"
#include "editor/ImageEncoding.h"
#include "platform/CarbonKeys.h"
#include "shell/MenuBarController.h"
#include "shell/MenuBarItems.h"
#include "shell/MenuBarWiring.h"
#include "shell/RecentCapturesMenu.h"
#include "support/ChineseText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

using Kind = RecordingEntries::Kind;

class FakeCapture final : public CaptureEntries {
public:
    QStringList calls;
    void startSelectionCapture() override { calls << "selection"; }
    void captureFullScreen() override { calls << "fullScreen"; }
    void captureDelayedWindow() override { calls << "delayedWindow"; }
    void captureDelayedFullScreen() override { calls << "delayedFullScreen"; }
};

class FakeRecording final : public RecordingEntries {
public:
    QStringList calls;
    std::optional<Kind> running;
    std::optional<Kind> runningKind() const override { return running; }
    bool isRegionOverlayOpen() const override { return false; }
    bool isCountdownShown() const override { return false; }
    void cancelCountdown() override { calls << "cancelCountdown"; }
    void startScreenRecording(std::optional<QRect>, bool forceDelay) override {
        calls << QStringLiteral("screen(%1)").arg(forceDelay);
    }
    void startRegionRecording(bool forceDelay) override {
        calls << QStringLiteral("region(%1)").arg(forceDelay);
    }
    void startAudioRecording(bool forceDelay) override {
        calls << QStringLiteral("audio(%1)").arg(forceDelay);
    }
    void stopRecording() override { calls << "stop"; }
};

class FakeSettings final : public SettingsEntries {
public:
    QList<SettingsPage> shown;
    void show(SettingsPage page) override { shown << page; }
};

QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The title a menu shows for an item, a submenu or a separator ("-").
QStringList titles(const QMenu& menu) {
    QStringList result;
    for (const QAction* item : menu.actions())
        result << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return result;
}

QAction* itemTitled(const QMenu& menu, const QString& title) {
    for (QAction* item : menu.actions()) {
        if (item->text() == title)
            return item;
        if (item->menu()) {
            if (QAction* inner = itemTitled(*item->menu(), title))
                return inner;
        }
    }
    return nullptr;
}

QMenu& submenu(const QMenu& menu, const QString& title) {
    QAction* item = itemTitled(menu, title);
    Q_ASSERT(item && item->menu());
    return *item->menu();
}

QList<int> checkedDelays(const QMenu& menu) {
    QList<int> result;
    for (const QAction* item : menu.actions()) {
        if (item->isChecked())
            result << item->data().toInt();
    }
    return result;
}

// Every title of the menu and its submenus, depth first.
QStringList allTitles(const QMenu& menu) {
    QStringList result;
    for (const QAction* item : menu.actions()) {
        if (!item->isSeparator())
            result << item->text();
        if (item->menu())
            result << allTitles(*item->menu());
    }
    return result;
}

bool hasOpaquePixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

} // namespace

// Every test gets its own settings file, shortcut table, history folder and fakes.
class MenuBarTest : public QObject {
    Q_OBJECT

private:
    int run_ = 0;
    QString base_;
    std::unique_ptr<UserDefaults> defaults_;
    std::unique_ptr<AppSettings> settings_;
    std::unique_ptr<NotificationCenter> notifications_;
    std::unique_ptr<HotKeyStore> hotKeys_;
    std::unique_ptr<CaptureHistoryStore> history_;
    FakeCapture capture_;
    FakeRecording recording_;
    FakeSettings settingsWindow_;
    QList<QImage> opened_;
    QList<QImage> pinned_;
    QList<QImage> copied_;
    bool copySucceeds_ = true;
    QStringList toasts_;
    QStringList openFailures_;
    std::optional<QString> chosenFile_;
    int clipboardOpenings_ = 0;
    int quits_ = 0;
    std::unique_ptr<MenuBarController> menuBar_;

    QString historyFolder() const { return base_ + QStringLiteral("/history"); }

    void makeHistory() {
        history_ = std::make_unique<CaptureHistoryStore>(historyFolder(), *settings_);
    }

    MenuBarServices services() {
        return {
            *hotKeys_,
            *defaults_,
            *notifications_,
            [this]() -> CaptureHistoryStore& { return *history_; },
            [this]() -> RecordingEntries& { return recording_; },
            [this]() -> SettingsEntries& { return settingsWindow_; },
            [this](const QImage& image) { opened_ << image; },
            [this] { ++clipboardOpenings_; },
            [] {},
            [this](const QImage& image) { pinned_ << image; },
            [this](const QImage& image) {
                copied_ << image;
                return copySucceeds_;
            },
            [this](const QString& message, const std::optional<QRectF>&) { toasts_ << message; },
            [this] { return chosenFile_; },
            [this](const QString& reason) { openFailures_ << reason; },
            [this] { ++quits_; },
        };
    }

    MenuBarController& menuBar() {
        if (!menuBar_)
            menuBar_ = std::make_unique<MenuBarController>(capture_, services());
        return *menuBar_;
    }

    // Captures added as their PNG files, oldest first; the history is then read again from
    // disk, as at the next start, so nothing is held in memory from the adding.
    QList<CaptureHistoryStore::Item> addCaptures(const QList<QColor>& colours) {
        for (const QColor& colour : colours)
            history_->add(filled({64, 48}, colour));
        makeHistory();
        return history_->items();
    }

private Q_SLOTS:
    void init() {
        ++run_;
        base_ = QDir::homePath() + QStringLiteral("/run%1").arg(run_);
        QDir().mkpath(base_);
        defaults_ = std::make_unique<UserDefaults>(base_ + QStringLiteral("/settings.json"));
        settings_ = std::make_unique<AppSettings>(*defaults_);
        notifications_ = std::make_unique<NotificationCenter>();
        hotKeys_ = std::make_unique<HotKeyStore>(*defaults_, *notifications_);
        makeHistory();
        capture_.calls.clear();
        recording_ = FakeRecording();
        settingsWindow_.shown.clear();
        opened_.clear();
        pinned_.clear();
        copied_.clear();
        copySucceeds_ = true;
        toasts_.clear();
        openFailures_.clear();
        chosenFile_.reset();
        clipboardOpenings_ = 0;
        quits_ = 0;
    }

    void cleanup() { menuBar_.reset(); }

    // With the English interface no title of the menu is left in Chinese.
    void englishTitles() {
        QTranslator english;
        QVERIFY(english.load(QLocale(QStringLiteral("en")), QStringLiteral("vistrel"),
                             QStringLiteral("_"), QStringLiteral(":/translations")));
        QCoreApplication::installTranslator(&english);
        const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
        addCaptures({Qt::red});
        for (QAction* item : menuBar().menu().actions()) {
            if (item->menu())
                Q_EMIT item->menu()->aboutToShow();
        }
        const QStringList titles = allTitles(menuBar().menu());
        QVERIFY(titles.contains(QStringLiteral("Capture Area")));
        QVERIFY(titles.contains(QStringLiteral("Copy Again"))); // a recent capture's own menu
        for (const QString& title : titles)
            QVERIFY2(!hasChinese(title), qPrintable(title));
    }

    void itemsInOrder() {
        const QMenu& menu = menuBar().menu();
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
        for (const char* title : {"区域截图", "窗口截图", "全屏截图", "最前置窗口", "全屏"})
            itemTitled(bar.menu(), QString::fromUtf8(title))->trigger();
        QCOMPARE(capture_.calls, (QStringList{"selection", "selection", "fullScreen",
                                              "delayedWindow", "delayedFullScreen"}));
        for (const char* title : {"设置…", "关于", "赞助"})
            itemTitled(bar.menu(), QString::fromUtf8(title))->trigger();
        QCOMPARE(settingsWindow_.shown,
                 (QList<SettingsPage>{SettingsPage::general, SettingsPage::about,
                                      SettingsPage::sponsor}));
        itemTitled(bar.menu(), "从剪贴板打开")->trigger();
        bar.openClipboardImage();
        QCOMPARE(clipboardOpenings_, 2);
        itemTitled(bar.menu(), "退出 Vistrel")->trigger();
        QCOMPARE(quits_, 1);
    }

    void keyEquivalents_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<HotKeyAction>("action");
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
        QTest::newRow("rebound to a function key")
            << "区域截图" << HotKeyAction::areaCapture
            << std::optional(HotKeyShortcut{96, carbon::controlMask}) << "Meta+F5";
        QTest::newRow("disabled") << "区域截图" << HotKeyAction::areaCapture
                                  << std::optional(HotKeyShortcut::disabled()) << "";
        QTest::newRow("settings shows its hot key")
            << "设置…" << HotKeyAction::openSettings << none << "Ctrl+Alt+,";
        QTest::newRow("settings follows its hot key")
            << "设置…" << HotKeyAction::openSettings
            << std::optional(HotKeyShortcut{1, carbon::commandMask | carbon::controlMask})
            << "Meta+Ctrl+S";
        // Keys that are no global hot keys would never reach the program: none is shown.
        QTest::newRow("no key for open") << "打开图片…" << HotKeyAction::openSettings << none << "";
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
        QCOMPARE(item->shortcut().toString(QKeySequence::PortableText), shown);
        // Shown in the menu, never a shortcut of some window.
        if (!shown.isEmpty())
            QCOMPARE(item->shortcutContext(), Qt::WidgetShortcut);
    }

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
        notifications_->post(QString::fromLatin1(notifications::recordingStateChanged));
        const QList<QAction*> items = submenu(bar.menu(), "录制").actions();
        QCOMPARE(::titles(submenu(bar.menu(), "录制")), titles);
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items[i]->isEnabled(), enabled[i]);
        for (const QAction* item : submenu(bar.menu(), "延迟录制").actions()) {
            if (!item->isSeparator() && !item->menu())
                QCOMPARE(item->isEnabled(), delayedEnabled);
        }
    }

    void recordingCommands() {
        MenuBarController& bar = menuBar();
        for (const char* title :
             {"开始录屏（全屏）", "开始录屏（区域）", "开始录音", "全屏录屏", "区域录屏", "录音"})
            itemTitled(bar.menu(), QString::fromUtf8(title))->trigger();
        QCOMPARE(recording_.calls, (QStringList{"screen(0)", "region(0)", "audio(0)", "screen(1)",
                                                "region(1)", "audio(1)"}));
        recording_.calls.clear();
        recording_.running = Kind::region;
        notifications_->post(QString::fromLatin1(notifications::recordingStateChanged));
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
        QTest::newRow("capture not offered") << capture << QVariant(7) << QList<int>{};
        QTest::newRow("capture 1") << capture << QVariant(1) << QList<int>{};
        // Read as the default, as the capture itself reads it.
        QTest::newRow("capture not a number")
            << capture << QVariant(QStringLiteral("soon")) << QList<int>{3};
        QTest::newRow("recording absent") << recording << QVariant() << QList<int>{3};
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
        if (stored.isValid())
            defaults_->setValue(key, stored);
        QMenu& list =
            key == QLatin1StringView("delaySeconds") ? bar.delayMenu() : bar.recordingDelayMenu();
        Q_EMIT list.aboutToShow();
        QCOMPARE(checkedDelays(list), checked);
    }

    void choosingADelayStoresIt() {
        MenuBarController& bar = menuBar();
        itemTitled(bar.delayMenu(), "10 秒")->trigger();
        QCOMPARE(defaults_->integer("delaySeconds"), 10);
        QCOMPARE(checkedDelays(bar.delayMenu()), QList<int>{10});
        // Choosing the checked item again keeps it checked.
        itemTitled(bar.delayMenu(), "10 秒")->trigger();
        QCOMPARE(checkedDelays(bar.delayMenu()), QList<int>{10});

        itemTitled(bar.recordingDelayMenu(), "5 秒")->trigger();
        QCOMPARE(defaults_->integer("recordingDelaySeconds"), 5);
        QCOMPARE(checkedDelays(bar.recordingDelayMenu()), QList<int>{5});
        QCOMPARE(checkedDelays(bar.delayMenu()), QList<int>{10});
    }

    void emptyHistory() {
        MenuBarController& bar = menuBar();
        Q_EMIT bar.recentMenu().aboutToShow();
        QCOMPARE(titles(bar.recentMenu()), QStringList{"暂无最近截图"});
        QVERIFY(!bar.recentMenu().actions().constFirst()->isEnabled());
    }

    // The list comes from the thumbnails kept beside each capture and never decodes a capture:
    // with the capture files gone every entry still shows its picture; with only the kept
    // thumbnails gone, the entries show the generic picture, not one decoded from the capture.
    void recentCapturesShowKeptThumbnails_data() {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("showsCaptures");
        QTest::newRow("capture files deleted") << "*.png" << true;
        QTest::newRow("kept thumbnails deleted") << "*.thumbnail" << false;
    }

    void recentCapturesShowKeptThumbnails() {
        QFETCH(QString, removed);
        QFETCH(bool, showsCaptures);
        const auto items = addCaptures({Qt::red, Qt::blue});
        QCOMPARE(items.size(), 2);
        const QDir folder(historyFolder());
        const QStringList files = folder.entryList({removed}, QDir::Files);
        QCOMPARE(files.size(), 2);
        for (const QString& file : files)
            QVERIFY(QFile::remove(folder.filePath(file)));
        MenuBarController& bar = menuBar();
        Q_EMIT bar.recentMenu().aboutToShow();
        QCOMPARE(
            titles(bar.recentMenu()),
            (QStringList{recentCaptureTitle(items[0].createdAt, {64, 48}),
                         recentCaptureTitle(items[1].createdAt, {64, 48}), "-", "清空最近截图"}));
        QVERIFY(titles(bar.recentMenu()).constFirst().endsWith("  64×48"));
        // Newest first: blue, then red, each in the middle of its thumbnail.
        const QList<QColor> colours{Qt::blue, Qt::red};
        for (int i = 0; i < 2; ++i) {
            const QImage icon = bar.recentMenu().actions()[i]->icon().pixmap(16).toImage();
            QVERIFY(!icon.isNull());
            QCOMPARE(icon.pixelColor(8, 8) == colours[i], showsCaptures);
        }
        QCOMPARE(titles(*bar.recentMenu().actions().constFirst()->menu()),
                 (QStringList{"重新复制", "在编辑器中打开", "Pin 到屏幕", "-", "删除"}));
    }

    void recentCaptureCommands() {
        const auto items = addCaptures({Qt::green});
        const QUuid id = items.constFirst().id;
        RecentCapturesMenu& recent = menuBar().recentCaptures();
        recent.reCopy(id);
        QTRY_COMPARE(copied_.size(), 1);
        QCOMPARE(copied_.constFirst().pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(toasts_, QStringList{"已复制到剪贴板"});
        recent.openInEditor(id);
        QTRY_COMPARE(opened_.size(), 1);
        QCOMPARE(opened_.constFirst().size(), QSize(64, 48));
        recent.pin(id);
        QTRY_COMPARE(pinned_.size(), 1);

        copySucceeds_ = false;
        recent.reCopy(id);
        QTRY_COMPARE(copied_.size(), 2);
        QTest::qWait(50);
        QCOMPARE(toasts_.size(), 1);
    }

    // A capture whose file went, or that the history no longer lists: nothing happens.
    void recentCaptureCommandsWithoutTheFile_data() {
        QTest::addColumn<bool>("listed");
        QTest::newRow("file deleted behind the program's back") << true;
        QTest::newRow("no longer listed") << false;
    }

    void recentCaptureCommandsWithoutTheFile() {
        QFETCH(bool, listed);
        const auto items = addCaptures({Qt::green});
        const QUuid id = items.constFirst().id;
        if (listed)
            QVERIFY(QFile::remove(items.constFirst().url.toLocalFile()));
        else
            history_->remove(id);
        RecentCapturesMenu& recent = menuBar().recentCaptures();
        recent.reCopy(id);
        recent.openInEditor(id);
        recent.pin(id);
        QTest::qWait(200);
        QVERIFY(copied_.isEmpty());
        QVERIFY(opened_.isEmpty());
        QVERIFY(pinned_.isEmpty());
        QVERIFY(toasts_.isEmpty());
    }

    void deletingAndClearing() {
        addCaptures({Qt::red, Qt::blue, Qt::green});
        MenuBarController& bar = menuBar();
        Q_EMIT bar.recentMenu().aboutToShow();
        // "删除" of the newest capture, through its submenu.
        itemTitled(*bar.recentMenu().actions().constFirst()->menu(), "删除")->trigger();
        QCOMPARE(history_->items().size(), 2);
        Q_EMIT bar.recentMenu().aboutToShow();
        QCOMPARE(titles(bar.recentMenu()).size(), 4);
        // Each opening makes the captures' submenus anew, in place of the old ones.
        Q_EMIT bar.recentMenu().aboutToShow();
        QCOMPARE(bar.recentMenu().findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(), 2);
        itemTitled(bar.recentMenu(), "清空最近截图")->trigger();
        QVERIFY(history_->items().isEmpty());
        Q_EMIT bar.recentMenu().aboutToShow();
        QCOMPARE(titles(bar.recentMenu()), QStringList{"暂无最近截图"});
    }

    void openingAnImageFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");

        const QImage picture = filled({40, 30}, Qt::magenta);
        const QByteArray png = *encodeImage(picture, SaveFormat::png, 1.0);
        const QByteArray heic = *encodeImage(picture, SaveFormat::heic, 0.9);
        QTest::newRow("png") << "a.png" << png << true;
        QTest::newRow("heic") << "b.heic" << heic << true;
        QTest::newRow("corrupt png") << "c.png" << png.left(8) + QByteArray(400, '\x5a') << false;
        QTest::newRow("truncated heic") << "d.heic" << heic.left(heic.size() / 3) << false;
    }

    void openingAnImageFile() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        const QString path = base_ + u'/' + name;
        writeFile(path, bytes);
        chosenFile_ = path;
        itemTitled(menuBar().menu(), "打开图片…")->trigger();
        if (opens) {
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
        QTest::qWait(50);
        QVERIFY(opened_.isEmpty());
        QVERIFY(openFailures_.isEmpty());
    }

    void recentCaptureTitles_data() {
        QTest::addColumn<QDateTime>("createdAt");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("title");

        const QDateTime local(QDate(2026, 3, 4), QTime(14, 3, 27));
        QTest::newRow("local time") << local << QSizeF(1280, 720) << "14:03:27  1280×720";
        QTest::newRow("stored in UTC, shown local")
            << local.toUTC() << QSizeF(3840, 2160) << "14:03:27  3840×2160";
        QTest::newRow("morning, zero-padded")
            << QDateTime(QDate(2026, 3, 4), QTime(7, 5, 9)) << QSizeF(1, 1) << "07:05:09  1×1";
    }

    void recentCaptureTitles() {
        QFETCH(QDateTime, createdAt);
        QFETCH(QSizeF, size);
        QFETCH(QString, title);
        QCOMPARE(recentCaptureTitle(createdAt, size), title);
    }

    // The dialog once started in the program's working folder, which means nothing to the user.
    void theOpenDialogStartsInPicturesThenTheLastFolder() {
        FakeSettings settings;
        const MenuBarServices services = menuBarSystemServices(
            [&settings]() -> SettingsEntries& { return settings; }, EditorEntries{});
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QVERIFY(QDir().mkpath(pictures));
        const QString elsewhere = QDir::home().filePath(QStringLiteral("shots"));
        QVERIFY(QDir().mkpath(elsewhere));
        writeFile(elsewhere + QStringLiteral("/a.png"),
                  encodeImage(filled({4, 4}, Qt::red), SaveFormat::png, 1.0).value());

        QStringList startedIn;
        // Answers each dialog as it opens: the first one picks the file, the second one cancels.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            startedIn << QDir(dialog->directory()).absolutePath();
            if (startedIn.size() == 1) {
                dialog->selectFile(elsewhere + QStringLiteral("/a.png"));
                static_cast<QDialog*>(dialog)->accept();
            } else {
                dialog->reject();
            }
        });
        answer.start(20);
        QCOMPARE(services.chooseImageFile(), std::optional(elsewhere + QStringLiteral("/a.png")));
        QCOMPARE(services.chooseImageFile(), std::nullopt);
        QCOMPARE(startedIn, (QStringList{QDir(pictures).absolutePath(), elsewhere}));
    }

    void bundledIconsDraw() {
        for (int symbol = 0; symbol <= int(MenuSymbol::clearAll); ++symbol) {
            const QIcon icon = bundledMenuIcon(MenuSymbol(symbol), Qt::black);
            QVERIFY2(!icon.isNull(), qPrintable(themeIconName(MenuSymbol(symbol))));
            QVERIFY(hasOpaquePixel(icon.pixmap(16).toImage()));
        }
    }
};

QTEST_MAIN(MenuBarTest)
#include "tst_menu_bar.moc"
