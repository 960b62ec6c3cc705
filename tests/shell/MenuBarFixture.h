// Every test gets its own settings file, shortcut table, history folder and fakes of the
// controllers and services the menu reaches.
#pragma once

#include "app/HotKeyStore.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "capture/CaptureHistoryStore.h"
#include "imaging/ImageEncoding.h"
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

// Notes each entry by name in the order called, so a test can compare the whole list and also
// catch an extra call.
class FakeCapture final : public CaptureEntries {
public:
    QStringList calls;
    void startSelectionCapture() override { calls << "selection"; }
    void captureFullScreen() override { calls << "fullScreen"; }
    void captureDelayedWindow() override { calls << "delayedWindow"; }
    void captureDelayedFullScreen() override { calls << "delayedFullScreen"; }
};

// Only a test changes the running kind: starting a recording doesn't set it and stopping doesn't
// clear it, so a test puts the menu in front of a running recording by assigning the field.
class FakeRecording final : public RecordingEntries {
public:
    QStringList calls;
    std::optional<Kind> running;
    std::optional<Kind> runningKind() const override { return running; }
    // The overlay and the countdown are reported as closed throughout, so the running kind is the
    // one recording state a test can vary.
    bool isRegionOverlayOpen() const override { return false; }
    bool isCountdownShown() const override { return false; }
    void cancelCountdown() override { calls << "cancelCountdown"; }
    // The rectangle is dropped and only the delay flag is kept: a forced delay is noted as
    // screen(1), otherwise screen(0).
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

// RGB32 stores no transparency, so each pixel comes out opaque whatever alpha the colour has.
inline QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Replaces existing content. The folder must already exist, since opening a file doesn't create
// it, and the file is closed when the function returns.
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The title a menu shows for an item, a submenu or a separator ("-").
inline QStringList titles(const QMenu& menu) {
    QStringList result;
    for (const QAction* item : menu.actions())
        result << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return result;
}

// Searches depth first and returns the first match, so a title used twice gives the earlier one. A
// submenu's own title is tested before its contents, and nullptr means no match.
inline QAction* itemTitled(const QMenu& menu, const QString& title) {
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

// The title must belong to an item that opens a submenu, at any depth; a plain item or an unknown
// title trips the assertion.
inline QMenu& submenu(const QMenu& menu, const QString& title) {
    QAction* item = itemTitled(menu, title);
    Q_ASSERT(item && item->menu());
    return *item->menu();
}

// Returns a list instead of one number, so that a test can also see no check mark or two at once.
// Only the menu's direct items are looked at.
inline QList<int> checkedDelays(const QMenu& menu) {
    QList<int> result;
    for (const QAction* item : menu.actions()) {
        if (item->isChecked())
            result << item->data().toInt();
    }
    return result;
}

// Every title of the menu and its submenus, depth first.
inline QStringList allTitles(const QMenu& menu) {
    // A submenu's title comes just before its contents: items A, B holding B1, and C give A, B,
    // B1, C.
    QStringList result;
    for (const QAction* item : menu.actions()) {
        if (!item->isSeparator())
            result << item->text();
        if (item->menu())
            result << allTitles(*item->menu());
    }
    return result;
}

// Any alpha above 0 counts, even a faint one, so false means an image that is fully transparent or
// has no pixels.
inline bool hasOpaquePixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

// Holds the state shared by the menu tests. Call resetFixture() first, since the stores are null
// until then, set up the fakes, and then ask for menuBar(). The controller is declared last so
// that it is destroyed before the objects it was given.
class MenuBarFixture : public QObject {
protected:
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
    // The answer the copy service gives; a test sets it to false to see how the menu handles a
    // failed copy.
    bool copySucceeds_ = true;
    QStringList toasts_;
    QStringList openFailures_;
    // Handed out when the menu asks for a file, and read at that moment, so a test may set it
    // after the menu exists.
    std::optional<QString> chosenFile_;
    int clipboardOpenings_ = 0;
    int quits_ = 0;
    std::unique_ptr<MenuBarController> menuBar_;

    QString historyFolder() const { return base_ + QStringLiteral("/history"); }

    // Destroys the previous store, so references to it or its items must not be kept across this
    // call.
    void makeHistory() {
        history_ = std::make_unique<CaptureHistoryStore>(historyFolder(), *settings_);
    }

    // The values are matched to the fields by position. Several callbacks have the same signature,
    // so swapping two would still compile but record into the wrong list. The history is looked up
    // on each call, which lets makeHistory() replace it under a live menu.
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
                // Recorded before the answer is given, so a copy that is made to fail still shows
                // which image was offered.
                copied_ << image;
                return copySucceeds_;
            },
            [this](const QString& message, const std::optional<QRectF>&) { toasts_ << message; },
            [this] { return chosenFile_; },
            [this](const QString& reason) { openFailures_ << reason; },
            [this] { ++quits_; },
        };
    }

    // Built on first use, so settings and captures can be prepared before the controller sees
    // them.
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

    void resetFixture() {
        // The counter gives run1, run2 and so on, so a test never reads files left in the folder
        // of an earlier one.
        ++run_;
        base_ = QDir::homePath() + QStringLiteral("/run%1").arg(run_);
        QDir().mkpath(base_);
        // Follows the dependencies: the settings need the defaults, the shortcuts need the
        // defaults and the notifications, and the history needs the settings.
        defaults_ = std::make_unique<UserDefaults>(base_ + QStringLiteral("/settings.json"));
        settings_ = std::make_unique<AppSettings>(*defaults_);
        notifications_ = std::make_unique<NotificationCenter>();
        hotKeys_ = std::make_unique<HotKeyStore>(*defaults_, *notifications_);
        makeHistory();
        capture_.calls.clear();
        // Assigning a new object clears the running kind along with the calls.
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
};
