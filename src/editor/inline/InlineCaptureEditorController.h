// Editing a fresh selection where it was taken: inside the capture's full-screen window, a
// canvas lies exactly over the selection on the screenshot cropped to it, with the resize
// handles around it, the toolbar floating below (or above) and the options panel under the
// toolbar. The editor ends with copy, save, pin, the hand-over to the editor window or cancel;
// closing it ends the capture. Main thread only.
//
// Selections and the screen are global points (y-down); the host's points are those minus the
// screen's origin.
#pragma once

#include "annotation/EditorCanvasDelegate.h"
#include "annotation/EditorCanvasTool.h"
#include "annotation/EditorDocument.h"
#include "editor/EditingSessionOwner.h"
#include "editor/inline/InlineEditorServices.h"
#include "editor/toolbar/ModernToolbarTypes.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class CaptureHandlesView;
class EditingSession;
class EditorCanvasView;
class EmojiPicker;
class InlineToolbarWindow;
class ModernToolbar;
class ToolOptionsPanel;
struct EditingSessionServices;

class InlineCaptureEditorController : public QObject,
                                      public EditorCanvasDelegate,
                                      private EditingSessionOwner {
    Q_OBJECT

public:
    // Builds everything as children of the request's host, hidden until show().
    InlineCaptureEditorController(InlineEditorRequest request, InlineEditorServices services);
    ~InlineCaptureEditorController() override;

    void show();

    [[nodiscard]] EditorDocument& document() { return document_; }
    [[nodiscard]] EditorCanvasView* canvas() const;
    [[nodiscard]] ModernToolbar* toolbar() const;
    [[nodiscard]] ToolOptionsPanel* optionsPanel() const;
    [[nodiscard]] EmojiPicker* emojiPicker() const;
    [[nodiscard]] CaptureHandlesView* handlesView() const;
    // The toolbar, panel, keys and outputs this editor shares with the editor window.
    [[nodiscard]] EditingSession& session() const { return *session_; }
    // The widget over the selection that holds the canvas and the handles.
    [[nodiscard]] QWidget* editorWindow() const;
    [[nodiscard]] QWidget* toolbarWindow() const;
    [[nodiscard]] QWidget* host() const { return request_.host; }
    [[nodiscard]] const QRectF& screenFrame() const { return request_.screen; }
    [[nodiscard]] const QRectF& selectionRect() const { return selectionRect_; }
    [[nodiscard]] bool isClosed() const { return closed_; }

    void canvasDidChange(EditorCanvasView& canvas) override;
    void positionToolbarWindow();
    // Every way out ends here; runs onClose once and deletes the controller later.
    void closeEditor() override;
    // Closes and opens the image in the editor window with text recognition (and translation).
    void openInEditorWindow(bool translate);
    // Closes; what was drawn goes on in the editor window, each mark still editable, when
    // anything was drawn. For a capture whose screen went away.
    void keepDrawingsInEditorWindow();

    // --- The selection under the handles
    // A frame the handles propose during a drag (global points).
    void handleSelectionResize(const QRectF& proposed);
    void finishSelectionResize();
    // The selection follows the document's crop (after undo, redo or an applied crop).
    void fitWindowToCrop();

private:
    void buildToolbarWindow();
    void wireHandles();
    [[nodiscard]] EditingSessionServices sessionServices() const;
    // The editor window, canvas and handles over `selection`, and the backdrop's hole with them.
    void placeEditorWindow(const QRectF& selection);
    [[nodiscard]] QRectF toHost(const QRectF& global) const;

    // What differs from the editor window.
    void recognizeText(bool translate) override { openInEditorWindow(translate); }
    [[nodiscard]] std::optional<QRectF> messageAnchor() const override;
    void cropDidChange() override { fitWindowToCrop(); }
    // The dialog would be hidden under the capture's full-screen window: everything leaves
    // the screen for it and comes back when nothing was saved.
    void saveDialogWillOpen() override;
    void saveDialogDidNotSave() override;

    InlineEditorRequest request_;
    InlineEditorServices services_;
    EditorDocument document_;
    QRectF selectionRect_;
    QPointer<QWidget> editorWindow_;
    QPointer<EditorCanvasView> canvas_;
    QPointer<CaptureHandlesView> handlesView_;
    QPointer<InlineToolbarWindow> toolbarWindow_;
    QPointer<ModernToolbar> toolbar_;
    std::unique_ptr<EditingSession> session_;
    // The document as the handle drag under way found it; empty between drags.
    std::optional<EditorDocument::Snapshot> resizeUndoSnapshot_;
    std::optional<QUuid> selectionBeforeResize_;
    bool closed_ = false;
};

// The one entry the capture controller calls: builds the editor in the request's host and
// shows it. The editor lives until it closes (then onClose runs) or its host goes.
InlineCaptureEditorController* openInlineCaptureEditor(InlineEditorRequest request,
                                                       InlineEditorServices services);
