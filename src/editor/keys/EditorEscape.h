// What Escape does in both editors before it closes anything: it dismisses the emoji popover
// and the options panel, drops a crop being drawn and the selection, and goes back to the
// select tool. Only an Escape with none of that to undo closes the editor.
#pragma once

#include <memory>

class EditorCanvasView;
class EmojiPicker;
class ModernToolbar;
class ToolOptionsPanel;

struct EditorEscapeParts {
    EditorCanvasView& canvas;
    ModernToolbar* toolbar = nullptr;
    ToolOptionsPanel* optionsPanel = nullptr;
    // The picker whose popover may be open; dropped when Escape closes it.
    std::unique_ptr<EmojiPicker>& emojiPicker;
};

// Returns whether there was something to dismiss; false means the caller closes the editor.
bool handleEscape(const EditorEscapeParts& parts);
