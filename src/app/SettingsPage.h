// The pages of the settings window, in the order the window lists them.
#pragma once

#include "app/StoredEnum.h"

// Gives each settings page a text that toRaw produces and fromRaw turns back into the page.
// allCases takes its order from the table, not from the enum, so a page moved in one must move in
// both.
enum class SettingsPage {
    general,
    captureToolbar,
    save,
    hotkeys,
    translation,
    recording,
    sponsor,
    about,
};
template <> struct StoredEnumTable<SettingsPage> {
    static constexpr std::array entries{
        std::pair{SettingsPage::general, "general"},
        std::pair{SettingsPage::captureToolbar, "captureToolbar"},
        std::pair{SettingsPage::save, "save"},
        std::pair{SettingsPage::hotkeys, "hotkeys"},
        std::pair{SettingsPage::translation, "translation"},
        std::pair{SettingsPage::recording, "recording"},
        std::pair{SettingsPage::sponsor, "sponsor"},
        std::pair{SettingsPage::about, "about"},
    };
};
