// The toolbar's colours, all taken from the palette it is shown with so that light and dark
// palettes (and a switch between them) recolour it.
#pragma once

#include "app/hud/ColorWithAlpha.h"
#include "editor/toolbar/ToolbarItems.h"

#include <QColor>
#include <QPalette>

// Dark when the window colour is darker than its text.
[[nodiscard]] bool isDarkPalette(const QPalette& palette);

// The red or green of the cancel and confirm buttons, a shade lighter on dark palettes.
[[nodiscard]] QColor toolbarTintColor(ToolbarTint tint, const QPalette& palette);

// Text that matters less than the label text: the label colour, partly transparent.
[[nodiscard]] QColor secondaryLabelColor(const QPalette& palette);

[[nodiscard]] QColor toolbarBackgroundColor(const QPalette& palette);
[[nodiscard]] QColor toolbarBorderColor(const QPalette& palette);
[[nodiscard]] QColor toolbarSeparatorColor(const QPalette& palette);
