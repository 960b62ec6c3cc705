// The in-place editor on the frozen screen: the canvas and handles over the selection, the
// toolbar beside it and the backdrop's hole with them. The handles resize the selection, the
// document is cropped anew from the screenshot, and a whole drag is one undo step.
#include "editor/inline/InlineCaptureEditorController.h"

#include "annotation/EditorCanvasView.h"
#include "editor/EditingSession.h"
#include "editor/ToolbarPlacement.h"
#include "editor/inline/CaptureHandleGeometry.h"
#include "editor/inline/CaptureHandlesView.h"
#include "editor/inline/InlineEditorGeometry.h"
#include "editor/inline/InlineToolbarWindow.h"
#include "editor/toolbar/ModernToolbar.h"

QRectF InlineCaptureEditorController::toHost(const QRectF& global) const {
    return global.translated(-request_.screen.topLeft());
}

void InlineCaptureEditorController::placeEditorWindow(const QRectF& selection) {
    selectionRect_ = selection;
    const QRect local = toHost(selection).toRect();
    editorWindow_->setGeometry(local);
    canvas_->setGeometry(0, 0, local.width(), local.height());
    handlesView_->setGeometry(canvas_->geometry());
    canvas_->update();
    handlesView_->update();
    if (request_.backdrop.setSelection)
        request_.backdrop.setSelection(toHost(selection));
}

void InlineCaptureEditorController::positionToolbarWindow() {
    if (!toolbarWindow_ || !toolbar_)
        return;
    const QPointF origin =
        toolbarFrame(selectionRect_, QSizeF(toolbar_->size()), request_.screen).topLeft();
    const QPointF local = origin - request_.screen.topLeft() -
                          QPointF(InlineEditor::toolbarPadding, InlineEditor::toolbarPadding);
    toolbarWindow_->move(local.toPoint());
}

void InlineCaptureEditorController::saveDialogWillOpen() {
    if (ToolOptionsPanel* panel = optionsPanel())
        panel->hide();
    toolbarWindow_->hide();
    editorWindow_->hide();
    if (request_.backdrop.orderOut)
        request_.backdrop.orderOut();
}

void InlineCaptureEditorController::saveDialogDidNotSave() {
    if (closed_)
        return;
    if (request_.backdrop.restore)
        request_.backdrop.restore();
    editorWindow_->show();
    editorWindow_->raise();
    toolbarWindow_->show();
    toolbarWindow_->raise();
    canvas_->setFocus(Qt::OtherFocusReason);
    session_->syncOptionsPanel();
}

void InlineCaptureEditorController::handleSelectionResize(const QRectF& proposed) {
    if (closed_ || !editorWindow_)
        return;
    const QRectF onScreen = proposed.intersected(request_.screen);
    if (onScreen.width() < CaptureHandles::minimumSide ||
        onScreen.height() < CaptureHandles::minimumSide)
        return;
    if (!resizeUndoSnapshot_) {
        // A text box being typed would stay where the old crop put it: it is kept first.
        if (canvas_->isTextEditing())
            canvas_->commitTextEditing();
        resizeUndoSnapshot_ = document_.makeSnapshot();
        selectionBeforeResize_ = document_.selectedID();
    } else {
        // Every step starts from the drag's first state, so a mark that one step cropped away
        // comes back when a later step of the same drag grows over it again.
        document_.restore(*resizeUndoSnapshot_);
        document_.setSelectedID(selectionBeforeResize_);
    }
    document_.setCropRect(
        InlineEditor::cropRectForSelection(request_.fullImage.size(), request_.screen, onScreen),
        false);
    placeEditorWindow(onScreen);
    if (!canvas_->rect().isEmpty())
        canvas_->zoomToFit();
    session_->updateUndoRedoState();
    positionToolbarWindow();
}

void InlineCaptureEditorController::finishSelectionResize() {
    if (resizeUndoSnapshot_) {
        // A drag that came back to where it began changed nothing worth undoing.
        if (resizeUndoSnapshot_->cropRect != document_.cropRect())
            document_.pushUndo(*resizeUndoSnapshot_);
        resizeUndoSnapshot_.reset();
        selectionBeforeResize_.reset();
    }
    session_->updateUndoRedoState();
    session_->syncOptionsPanel();
}

void InlineCaptureEditorController::fitWindowToCrop() {
    if (closed_ || !editorWindow_)
        return;
    placeEditorWindow(InlineEditor::selectionForCrop(request_.fullImage.size(), request_.screen,
                                                     document_.cropRect()));
    if (!canvas_->rect().isEmpty())
        canvas_->zoomToFit();
    positionToolbarWindow();
}
