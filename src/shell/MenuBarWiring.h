// The tray menu over the program's real objects.
#pragma once

#include "shell/MenuBarController.h"

#include <functional>
#include <memory>

// What the menu asks of the editor window.
struct EditorEntries {
    std::function<void(const QImage& image)> openImage;
    std::function<void()> openClipboardImage;
};

[[nodiscard]] MenuBarServices menuBarSystemServices(std::function<SettingsEntries&()> settings,
                                                    EditorEntries editor);

// The controller over the system services, shown in the tray.
[[nodiscard]] std::unique_ptr<MenuBarController>
makeSystemMenuBar(CaptureEntries& capture, std::function<SettingsEntries&()> settings,
                  EditorEntries editor);
