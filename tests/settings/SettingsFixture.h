// The objects a settings page works on, over a settings file of its own, with a login item
// that records what it was asked and can be told to fail.
#pragma once

#include "app/AppSettings.h"
#include "app/HotKeyStore.h"
#include "app/LaunchAtLogin.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "settings/SettingsServices.h"

#include <QList>
#include <QTemporaryDir>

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
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("settings.json"))};
    AppSettings settings{defaults};
    NotificationCenter notifications;
    HotKeyStore hotKeys{defaults, notifications};
    FakeLoginItem loginItem;
    SettingsServices services{settings, hotKeys, notifications, loginItem, nullptr, nullptr,
                              {},       {}};
};
