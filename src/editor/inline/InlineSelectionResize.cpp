// The selection after the capture: the handles resize it, the document is cropped anew from
// the frozen screenshot, and the editor window, the toolbar and the backdrop's hole follow;
// a whole drag is one undo step.
#include "editor/inline/InlineCaptureEditorController.h"

#include "annotation/EditorCanvasView.h"
#include "editor/inline/CaptureHandleGeometry.h"
#include "editor/inline/InlineEditorGeometry.h"

void InlineCaptureEditorController::handleSelectionResize(const QRectF& proposed) {
    if (m_closed || !m_editorWindow)
        return;
    const QRectF onScreen = proposed.intersected(m_request.screen);
    if (onScreen.width() < capturehandles::minimumSide ||
        onScreen.height() < capturehandles::minimumSide)
        return;
    if (!m_resizeUndoSnapshot) {
        // A text box being typed would stay where the old crop put it: it is kept first.
        if (m_canvas->isTextEditing())
            m_canvas->commitTextEditing();
        m_resizeUndoSnapshot = m_document.makeSnapshot();
        m_selectionBeforeResize = m_document.selectedID();
    } else {
        // Every step starts from the drag's first state, so a mark that one step cropped away
        // comes back when a later step of the same drag grows over it again.
        m_document.restore(*m_resizeUndoSnapshot);
        m_document.setSelectedID(m_selectionBeforeResize);
    }
    m_document.setCropRect(
        inlineeditor::cropRectForSelection(m_request.fullImage.size(), m_request.screen, onScreen),
        false);
    placeEditorWindow(onScreen);
    if (!m_canvas->rect().isEmpty())
        m_canvas->zoomToFit();
    updateUndoRedoState();
    positionToolbarWindow();
}

void InlineCaptureEditorController::finishSelectionResize() {
    if (m_resizeUndoSnapshot) {
        // A drag that came back to where it began changed nothing worth undoing.
        if (m_resizeUndoSnapshot->cropRect != m_document.cropRect())
            m_document.pushUndo(*m_resizeUndoSnapshot);
        m_resizeUndoSnapshot.reset();
        m_selectionBeforeResize.reset();
    }
    updateUndoRedoState();
    syncOptionsPanel();
}

void InlineCaptureEditorController::fitWindowToCrop() {
    if (m_closed || !m_editorWindow)
        return;
    placeEditorWindow(inlineeditor::selectionForCrop(m_request.fullImage.size(), m_request.screen,
                                                     m_document.cropRect()));
    if (!m_canvas->rect().isEmpty())
        m_canvas->zoomToFit();
    positionToolbarWindow();
}
