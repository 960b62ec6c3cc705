// The pages of the settings window, in the order the window lists them.
#pragma once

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
