// The application's delegate: makes the long-lived controllers when launching has finished,
// binds the global hot keys from the shortcut table (again after every change of it), starts
// what a pressed hot key names, and releases the keys when the program ends. Main thread only.
#pragma once

#include "app/HotKeyAction.h"
#include "shell/AppControllers.h"

#include <QMetaObject>
#include <QObject>

#include <memory>

class GlobalHotKeys;
class GlobalKeyGrabber;
class HotKeyManager;
class HotKeyStore;
class NotificationCenter;
class UserDefaults;

class AppDelegate : public QObject {
    Q_OBJECT
public:
    // The grabber becomes the delegate's hot-key manager's; defaults keep its debug log.
    AppDelegate(HotKeyStore& store, std::unique_ptr<GlobalKeyGrabber> grabber,
                UserDefaults& defaults, NotificationCenter& notifications,
                AppControllers controllers, QObject* parent = nullptr);
    ~AppDelegate() override;

    // The running delegate; none until launching has finished and after it is gone.
    [[nodiscard]] static AppDelegate* shared();

    void applicationDidFinishLaunching();
    void applicationWillTerminate();

    // Drops every global hot key, then binds each global action that has a shortcut.
    void registerHotKeys();
    // Starts what the action names; the editor actions do nothing here.
    void performHotKeyAction(HotKeyAction action);

    // None until launching has finished.
    [[nodiscard]] CaptureEntries* capture() const { return capture_.get(); }
    [[nodiscard]] HotKeyManager& hotKeys() const { return *hotKeys_; }
    [[nodiscard]] GlobalHotKeys& globalHotKeys() const { return *globalHotKeys_; }

private:
    void performRecordingAction(RecordingEntries::Kind kind);

    NotificationCenter& notifications_;
    AppControllers controllers_;
    // The menu bar uses the capture controller, so it is declared after it and goes first.
    std::unique_ptr<CaptureEntries> capture_;
    std::unique_ptr<ClipboardEntries> menuBar_;
    std::unique_ptr<HotKeyManager> hotKeys_;
    std::unique_ptr<GlobalHotKeys> globalHotKeys_;
    QMetaObject::Connection hotKeyObserver_;
};
