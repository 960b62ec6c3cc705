// The objects a settings page works on, over a settings file of its own, with a login item
// that records what it was asked and can be told to fail.
#pragma once

#include "app/AppSettings.h"
#include "app/HotKeyStore.h"
#include "app/LaunchAtLogin.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "ocr/translation/TranslationKeychain.h"
#include "settings/SettingsServices.h"
#include "support/FakeSecretStore.h"

#include <QList>
#include <QTemporaryDir>
#include <QThreadPool>

#include <atomic>

#include <optional>

class FakeLoginItem final : public LoginItem {
public:
    void setEnabled(bool enabled) override {
        requests.append(enabled);
        if (failure)
            throw LaunchAtLoginError(*failure);
        enabled_ = enabled;
    }
    [[nodiscard]] bool isEnabled() const override { return enabled_; }

    QList<bool> requests;
    std::optional<QString> failure;
    bool enabled_ = false;
};

struct SettingsFixture {
    // A page's slow checks run on the pool and call back into the fixture.
    ~SettingsFixture() { QThreadPool::globalInstance()->waitForDone(); }

    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("settings.json"))};
    AppSettings settings{defaults};
    NotificationCenter notifications;
    HotKeyStore hotKeys{defaults, notifications};
    FakeLoginItem loginItem;
    FakeSecretStore secrets;
    TranslationKeychain keychain{secrets};
    // Every address a page asked the desktop to open.
    QList<QUrl> openedUrls;
    std::atomic<bool> microphone = true;
    // How often a page applied the closed-pin limit to the library.
    int pinLimitApplications = 0;
    SettingsServices services{
        settings,
        hotKeys,
        notifications,
        loginItem,
        nullptr,
        nullptr,
        {},
        {},
        &keychain,
        [this](const QUrl& url, const std::function<void(bool)>& done) {
            openedUrls.append(url);
            done(true);
        },
        [this] { return microphone.load(); },
        [] { return std::optional<SoundSettingsProgram>(); },
        [this] { ++pinLimitApplications; },
        {},
    };
};
