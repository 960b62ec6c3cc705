// What an editor hears from its canvas: one call after every committed change of the document
// or the selection, on which it refreshes its toolbar, undo and redo buttons and options.
#pragma once

class EditorCanvasView;

class EditorCanvasDelegate {
public:
    virtual void canvasDidChange(EditorCanvasView& canvas) = 0;

protected:
    ~EditorCanvasDelegate() = default;
};
