// The toolbar's modes and the commands its action and zoom buttons report. The raw values
// are the buttons' tags.
#pragma once

#include <optional>

enum class ModernToolbarMode {
    capture = 0,          // the selection overlay and the settings preview
    inlineEditor = 1,     // the in-place editor over a fresh selection
    standaloneEditor = 2, // the editor window
};

enum class ModernToolbarAction {
    undo = 0,
    redo = 1,
    saveLocal = 2,
    pin = 3,
    cancel = 4,
    check = 5,
    ocr = 6,
    translate = 7,
    rotateLeft = 8,
    rotateRight = 9,
};

enum class ModernToolbarZoomCommand {
    zoomOut = 0,
    zoomIn = 1,
    fit = 2,
};

[[nodiscard]] constexpr int toRaw(ModernToolbarAction action) {
    return static_cast<int>(action);
}
[[nodiscard]] constexpr int toRaw(ModernToolbarZoomCommand command) {
    return static_cast<int>(command);
}

// Any number outside 0…9 is no action.
[[nodiscard]] constexpr std::optional<ModernToolbarAction> modernToolbarActionFromRaw(int raw) {
    if (raw < toRaw(ModernToolbarAction::undo) || raw > toRaw(ModernToolbarAction::rotateRight))
        return std::nullopt;
    return static_cast<ModernToolbarAction>(raw);
}

// Any number outside 0…2 is no zoom command.
[[nodiscard]] constexpr std::optional<ModernToolbarZoomCommand>
modernToolbarZoomCommandFromRaw(int raw) {
    if (raw < toRaw(ModernToolbarZoomCommand::zoomOut) ||
        raw > toRaw(ModernToolbarZoomCommand::fit))
        return std::nullopt;
    return static_cast<ModernToolbarZoomCommand>(raw);
}
