// The canvas's editing tools. The raw values are stable: the toolbar tags its buttons with them
// and the capture flows carry them to the in-place editor.
#pragma once

#include <optional>

enum class EditorCanvasTool {
    select = 0,
    rectangle = 1,
    ellipse = 2,
    line = 3,
    arrow = 4,
    freehand = 5,
    text = 6,
    highlight = 7,
    spotlight = 8,
    mosaic = 9,
    step = 10,
    watermark = 11,
    crop = 12,
    emoji = 13,
};

[[nodiscard]] constexpr int toRaw(EditorCanvasTool tool) {
    return static_cast<int>(tool);
}

// Any number outside 0…13 names no tool.
[[nodiscard]] constexpr std::optional<EditorCanvasTool> editorCanvasToolFromRaw(int raw) {
    if (raw < toRaw(EditorCanvasTool::select) || raw > toRaw(EditorCanvasTool::emoji))
        return std::nullopt;
    return static_cast<EditorCanvasTool>(raw);
}
