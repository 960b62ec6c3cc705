// What the hot keys, the menu and the command line ask of the settings window.
#pragma once

#include "app/SettingsPage.h"

class SettingsEntries {
public:
    virtual ~SettingsEntries() = default;

    // Shows the settings window on the page, creating it when needed.
    virtual void show(SettingsPage page) = 0;
};
