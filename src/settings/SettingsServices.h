// What the settings window works on, handed in by whoever opens it: the shared objects in the
// program, fakes in the tests.
#pragma once

#include "app/SettingsPage.h"
#include "platform/SoundSettings.h"

#include <QColor>
#include <QIcon>

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class AppSettings;
class CaptureHistoryStore;
class GlobalHotKeys;
class HotKeyStore;
class NotificationCenter;
class QWidget;
class TranslationKeychain;

// The autostart entry as the general page sees it.
class LoginItem {
public:
    virtual ~LoginItem() = default;
    // Throws LaunchAtLoginError with the system's reason when the change fails.
    virtual void setEnabled(bool enabled) = 0;
    [[nodiscard]] virtual bool isEnabled() const = 0;
};

// The autostart entry of this program.
class AutostartLoginItem final : public LoginItem {
public:
    void setEnabled(bool enabled) override;
    [[nodiscard]] bool isEnabled() const override;
};

struct SettingsServices {
    AppSettings& settings;
    HotKeyStore& hotKeys;
    NotificationCenter& notifications;
    LoginItem& loginItem;
    // None where the program keeps no history or binds no keys (some tests).
    CaptureHistoryStore* history = nullptr;
    GlobalHotKeys* globalHotKeys = nullptr;
    // Starts a new instance of the program and ends this one; false when the new one could
    // not be started (this one then keeps running).
    std::function<bool()> relaunch;
    // The folder the user picked, starting in the given one; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& start)> chooseFolder;
    // Where the online translation services' credentials are kept; with none the translation
    // page cannot read or save them.
    TranslationKeychain* keychain = nullptr;
    // Hands a web or mail address to the desktop's handler and tells the callback later whether
    // it opened.
    std::function<void(const QUrl&, std::function<void(bool opened)>)> openUrl;
    // Whether a microphone can be recorded now. Slow (it asks the sound server): called off the
    // interface thread.
    std::function<bool()> microphoneAvailable;
    // The desktop's sound settings program, when one is installed.
    std::function<std::optional<SoundSettingsProgram>()> soundSettingsProgram;
    // Applies a changed closed-pin limit to the pin library at once; none in some tests.
    std::function<void()> applyPinLibraryLimit;
    // The sidebar's icon of a page, drawn in the colour given; none leaves the icon theme's.
    std::function<QIcon(SettingsPage, const QColor&)> pageIcon;
};

// A non-native folder dialog, so the tests can drive it.
[[nodiscard]] QString chooseFolderWithDialog(QWidget* parent, const QString& start);
