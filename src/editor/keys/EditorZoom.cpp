/*
 * Applies zoom commands to the canvas and translates the key commands that mean zoom, so that keys
 * can share applyZoomCommand with the toolbar.
 */
#include "editor/keys/EditorZoom.h"

#include "annotation/EditorCanvasView.h"

void applyZoomCommand(EditorCanvasView& canvas, ModernToolbarZoomCommand command) {
    switch (command) {
    case ModernToolbarZoomCommand::zoomOut:
        // From a scale of 1.0 this asks for 0.8; zooming in from there multiplies by 1.25 and asks
        // for 1.0 again.
        canvas.setZoom(canvas.currentScale() / editorZoomStep);
        return;
    case ModernToolbarZoomCommand::zoomIn:
        canvas.setZoom(canvas.currentScale() * editorZoomStep);
        return;
    case ModernToolbarZoomCommand::fit:
        canvas.zoomToFit();
        return;
    }
}

std::optional<ModernToolbarZoomCommand> zoomCommandOf(EditorKeyCommand command) {
    switch (command) {
    case EditorKeyCommand::zoomIn:
        return ModernToolbarZoomCommand::zoomIn;
    case EditorKeyCommand::zoomOut:
        return ModernToolbarZoomCommand::zoomOut;
    case EditorKeyCommand::zoomToFit:
        return ModernToolbarZoomCommand::fit;
    default:
        return std::nullopt;
    }
}
