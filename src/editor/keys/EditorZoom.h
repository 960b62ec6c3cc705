// The zoom commands of both editors (toolbar buttons and Ctrl with + - 0): a step is a factor
// of 1.25 about the view's centre, from the zoom in force (the fit until one was chosen).
#pragma once

#include "editor/keys/EditorKeyCommand.h"
#include "editor/toolbar/ModernToolbarTypes.h"

#include <optional>

class EditorCanvasView;

inline constexpr double editorZoomStep = 1.25;

void applyZoomCommand(EditorCanvasView& canvas, ModernToolbarZoomCommand command);

// The zoom command a key command stands for, if it is one.
[[nodiscard]] std::optional<ModernToolbarZoomCommand> zoomCommandOf(EditorKeyCommand command);
