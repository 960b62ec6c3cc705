// How a toolbar button looks in a given state under a given palette: its background, the
// colour of its glyph and its overall opacity.
#pragma once

#include "editor/toolbar/ToolbarItems.h"

#include <QColor>
#include <QPalette>

#include <optional>

struct ToolButtonState {
    bool active = false; // the button stands for the current tool
    bool hovered = false;
    bool enabled = true;
    std::optional<ToolbarTint> baseTint;
};

struct ToolButtonLook {
    QColor background; // transparent when the button shows no background
    QColor tint;
    qreal opacity = 1.0;
};

// The current tool stays filled with the highlight colour whatever the pointer does; a
// disabled button ignores the pointer and is drawn at reduced opacity.
[[nodiscard]] ToolButtonLook toolButtonLook(const ToolButtonState& state, const QPalette& palette);
