// The controllers that the hot keys, the command line and the menu reach, as the delegate gets
// them: capture and the menu bar are made once launching has finished; recording and settings
// are shared objects, made on first use.
#pragma once

#include "app/CaptureEntries.h"
#include "app/ClipboardEntries.h"
#include "app/RecordingEntries.h"
#include "app/SettingsEntries.h"

#include <functional>
#include <memory>

struct AppControllers {
    std::function<std::unique_ptr<CaptureEntries>()> makeCapture;
    // The menu bar works on the same capture controller.
    std::function<std::unique_ptr<ClipboardEntries>(CaptureEntries& capture)> makeMenuBar;
    std::function<RecordingEntries&()> recording;
    std::function<SettingsEntries&()> settings;
};

// The capture controller, the recording controller, the settings window, and the tray menu
// over the editor window.
[[nodiscard]] AppControllers pendingControllers(std::function<SettingsEntries&()> settings);
