#include "shell/AppDelegate.h"

#include "app/GlobalHotKeys.h"
#include "app/HotKeyManager.h"
#include "app/NotificationCenter.h"
#include "platform/GlobalKeyGrabber.h"
#include "shell/RecordingToggle.h"

#include <QPointer>

namespace {

QPointer<AppDelegate>& sharedDelegate() {
    static QPointer<AppDelegate> delegate;
    return delegate;
}

} // namespace

AppDelegate::AppDelegate(HotKeyStore& store, std::unique_ptr<GlobalKeyGrabber> grabber,
                         UserDefaults& defaults, NotificationCenter& notifications,
                         AppControllers controllers, QObject* parent)
    : QObject(parent)
    , notifications_(notifications)
    , controllers_(std::move(controllers))
    , hotKeys_(std::make_unique<HotKeyManager>(std::move(grabber), defaults))
    , globalHotKeys_(std::make_unique<GlobalHotKeys>(store, *hotKeys_)) {
    // Queued: a press starts its action after the key event has been handled, and a press
    // that arrives after the delegate is gone does nothing.
    connect(globalHotKeys_.get(), &GlobalHotKeys::triggered, this,
            &AppDelegate::performHotKeyAction, Qt::QueuedConnection);
}

AppDelegate::~AppDelegate() = default;

AppDelegate* AppDelegate::shared() {
    return sharedDelegate();
}

void AppDelegate::applicationDidFinishLaunching() {
    sharedDelegate() = this;
    capture_ = controllers_.makeCapture();
    // Queued before the tray icon can announce the program, so any request that reaches the
    // program after it has appeared is handled with the keys already taken.
    QMetaObject::invokeMethod(this, &AppDelegate::registerHotKeys, Qt::QueuedConnection);
    menuBar_ = controllers_.makeMenuBar(*capture_);
    disconnect(hotKeyObserver_);
    hotKeyObserver_ = notifications_.observe(
        QString::fromLatin1(Notifications::hotKeySettingsChanged), this, [this](const QVariant&) {
            QMetaObject::invokeMethod(this, &AppDelegate::registerHotKeys, Qt::QueuedConnection);
        });
}

void AppDelegate::applicationWillTerminate() {
    disconnect(hotKeyObserver_);
    globalHotKeys_->unregisterAll();
}

void AppDelegate::registerHotKeys() {
    globalHotKeys_->registerAll();
}

void AppDelegate::performHotKeyAction(HotKeyAction action) {
    switch (action) {
    case HotKeyAction::areaCapture:
    case HotKeyAction::windowCapture:
        if (capture_)
            capture_->startSelectionCapture();
        return;
    case HotKeyAction::fullScreenCapture:
        if (capture_)
            capture_->captureFullScreen();
        return;
    case HotKeyAction::delayedWindowCapture:
        if (capture_)
            capture_->captureDelayedWindow();
        return;
    case HotKeyAction::delayedFullScreenCapture:
        if (capture_)
            capture_->captureDelayedFullScreen();
        return;
    case HotKeyAction::screenRecording:
        performRecordingAction(RecordingEntries::Kind::fullScreen);
        return;
    case HotKeyAction::regionRecording:
        performRecordingAction(RecordingEntries::Kind::region);
        return;
    case HotKeyAction::audioRecording:
        performRecordingAction(RecordingEntries::Kind::audio);
        return;
    case HotKeyAction::editorSave:
    case HotKeyAction::editorCopy:
    case HotKeyAction::editorOCR:
    case HotKeyAction::editorTranslate:
    case HotKeyAction::editorUndo:
    case HotKeyAction::editorRedo:
    case HotKeyAction::editorPin:
    case HotKeyAction::editorDone:
    case HotKeyAction::editorCancel:
        // The editors match these keys themselves; they are never bound globally.
        return;
    case HotKeyAction::openSettings:
        controllers_.settings().show(SettingsPage::general);
        return;
    case HotKeyAction::clipboardCapture:
        if (menuBar_)
            menuBar_->openClipboardImage();
        return;
    }
}

// The recording keys start and stop: the key of the running recording's kind stops it, the
// keys of the other kinds leave it alone.
void AppDelegate::performRecordingAction(RecordingEntries::Kind kind) {
    toggleRecording(controllers_.recording(), kind);
}
