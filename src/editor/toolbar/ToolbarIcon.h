// Which glyph a toolbar button shows: the icon of a canvas tool, or one of the thirteen
// action glyphs (numbered as they are listed here).
#pragma once

#include "annotation/EditorCanvasTool.h"

#include <variant>

enum class ActionIcon {
    ocr = 0,
    translate = 1,
    zoomOut = 2,
    zoomIn = 3,
    fit = 4,
    rotateLeft = 5,
    rotateRight = 6,
    saveLocal = 7,
    pin = 8,
    undo = 9,
    redo = 10,
    cancel = 11,
    check = 12,
};

inline constexpr int actionIconCount = 13;

using ToolbarIcon = std::variant<EditorCanvasTool, ActionIcon>;
