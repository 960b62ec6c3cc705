// The settings window of the running program, made on first use over the shared preferences,
// shortcut table, history and the delegate's global keys.
#pragma once

#include "app/SettingsPage.h"
#include "settings/SettingsWindowController.h"

#include <QColor>
#include <QIcon>

#include <functional>
#include <memory>

class SingleInstance;

class SettingsWiring {
public:
    explicit SettingsWiring(SingleInstance& instance);
    ~SettingsWiring();

    SettingsEntries& settings();
    [[nodiscard]] std::function<SettingsEntries&()> entry() {
        return [this]() -> SettingsEntries& { return settings(); };
    }

private:
    SingleInstance& instance_;
    AutostartLoginItem loginItem_;
    std::unique_ptr<SettingsWindowController> controller_;
};

// The settings sidebar's icon of the page: the icon theme's where it has one, else our own
// drawing, so no row stands without one on a bare desktop.
[[nodiscard]] QIcon settingsPageIcon(SettingsPage page, const QColor& ink);
