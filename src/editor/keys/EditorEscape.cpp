/*
 * Checks first whether Escape has anything to undo and, if not, returns false with everything
 * untouched; otherwise it resets the picker, panel, crop and selection in one press and gives the
 * canvas the keyboard.
 */
#include "editor/keys/EditorEscape.h"

#include "annotation/EditorCanvasView.h"
#include "editor/emoji/EmojiPicker.h"
#include "editor/options/ToolOptionsPanel.h"
#include "editor/toolbar/ModernToolbar.h"

bool handleEscape(const EditorEscapeParts& parts) {
    EditorCanvasView& canvas = parts.canvas;
    const bool popoverShown = parts.emojiPicker && parts.emojiPicker->isShown();
    const bool panelVisible = parts.optionsPanel && !parts.optionsPanel->isHidden();
    const bool hasContext =
        canvas.tool() != EditorCanvasTool::select || canvas.document().selectedID().has_value();
    if (!hasContext && !popoverShown && !panelVisible)
        return false;

    if (popoverShown)
        parts.emojiPicker->close();
    // Runs even when the popover was already closed, so the owner's pointer is null after a
    // handled Escape.
    parts.emojiPicker.reset();
    if (parts.optionsPanel)
        parts.optionsPanel->hide();
    // Has to come before setTool below, after which the tool is no longer crop.
    if (canvas.tool() == EditorCanvasTool::crop) {
        canvas.clearCropState();
        canvas.update();
    }
    canvas.document().setSelectedID(std::nullopt);
    canvas.setTool(EditorCanvasTool::select);
    if (parts.toolbar)
        parts.toolbar->selectTool(EditorCanvasTool::select);
    canvas.update();
    canvas.activateWindow();
    canvas.setFocus(Qt::ShortcutFocusReason);
    return true;
}
