// The settings window of the running program, made on first use over the shared preferences,
// shortcut table, history and the delegate's global keys.
#pragma once

#include "settings/SettingsWindowController.h"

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
