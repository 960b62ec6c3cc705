// What each toolbar entry stands for and what it is called: the configurable items, the
// canvas tools, the actions and the zoom commands. Titles are the localized texts used as
// tooltip and accessible name.
#pragma once

#include "app/ScreenshotToolbarItem.h"
#include "editor/toolbar/ModernToolbarTypes.h"
#include "editor/toolbar/ToolbarIcon.h"

#include <QString>

#include <optional>
#include <variant>

// Red for cancel, green for confirm; resolved for light or dark when drawn.
enum class ToolbarTint { red, green };

// A configurable item is either a canvas tool or an action.
using ToolbarItemRole = std::variant<EditorCanvasTool, ModernToolbarAction>;

[[nodiscard]] ToolbarItemRole toolbarItemRole(ScreenshotToolbarItem item);
// The item's name to the user (tooltip, label on the settings page).
[[nodiscard]] QString toolbarItemTitle(ScreenshotToolbarItem item);
// The glyph the toolbar and the settings page draw for the item.
[[nodiscard]] ToolbarIcon toolbarItemIcon(ScreenshotToolbarItem item);

[[nodiscard]] QString toolTitle(EditorCanvasTool tool);
// The select tool's tooltip, which also says how to select while another tool is active.
[[nodiscard]] QString selectToolTooltip();

[[nodiscard]] QString actionTitle(ModernToolbarAction action);
[[nodiscard]] ActionIcon actionIcon(ModernToolbarAction action);
[[nodiscard]] std::optional<ToolbarTint> actionTint(ModernToolbarAction action);

[[nodiscard]] QString zoomCommandTitle(ModernToolbarZoomCommand command);
[[nodiscard]] ActionIcon zoomCommandIcon(ModernToolbarZoomCommand command);
