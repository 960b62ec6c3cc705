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
#include "editor/inline/InlineEditorServices.h"
#include "editor/keys/EditorKeyCommand.h"
#include "editor/options/ToolOptionsAction.h"
#include "editor/toolbar/ModernToolbarTypes.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class CanvasOptionsTarget;
class CaptureHandlesView;
class EditorCanvasView;
class EditorKeyFilter;
class EmojiPicker;
class InlineToolbarWindow;
class ModernToolbar;
class ToolOptionsPanel;

class InlineCaptureEditorController : public QObject, public EditorCanvasDelegate {
    Q_OBJECT

public:
    // Builds everything as children of the request's host, hidden until show().
    InlineCaptureEditorController(InlineEditorRequest request, InlineEditorServices services);
    ~InlineCaptureEditorController() override;

    void show();

    [[nodiscard]] EditorDocument& document() { return m_document; }
    [[nodiscard]] EditorCanvasView* canvas() const;
    [[nodiscard]] ModernToolbar* toolbar() const;
    [[nodiscard]] ToolOptionsPanel* optionsPanel() const;
    [[nodiscard]] CaptureHandlesView* handlesView() const;
    // The widget over the selection that holds the canvas and the handles.
    [[nodiscard]] QWidget* editorWindow() const;
    [[nodiscard]] QWidget* toolbarWindow() const;
    [[nodiscard]] QWidget* host() const { return m_request.host; }
    [[nodiscard]] const QRectF& screenFrame() const { return m_request.screen; }
    [[nodiscard]] const QRectF& selectionRect() const { return m_selectionRect; }
    [[nodiscard]] bool isClosed() const { return m_closed; }

    void canvasDidChange(EditorCanvasView& canvas) override;

    // --- The editor's own upkeep
    void syncOptionsPanel();
    void updateUndoRedoState();
    void positionToolbarWindow();
    // Every way out ends here; runs onClose once and deletes the controller later.
    void closeEditor();

    // --- Tools, zoom and keys
    void chooseTool(EditorCanvasTool tool);
    void zoom(ModernToolbarZoomCommand command);
    // Steps back towards the bare select tool; false when there was nothing to step back from.
    bool handleEscape();
    // The popover of emoji at the toolbar's emoji button; nothing without that button.
    void showEmojiPicker();
    [[nodiscard]] EmojiPicker* emojiPicker() const { return m_emojiPicker.get(); }
    // A key command of the editor's keys; whether it was taken.
    bool handleKeyCommand(EditorKeyCommand command);

    // --- Actions
    void performToolbarAction(ModernToolbarAction action);
    void done();
    // Each returns whether it produced its output (and so closed the editor).
    bool copyImage();
    bool saveImage();
    void pinImage();
    void openInEditorWindow(bool translate);
    void performOptionsCommand(ToolOptionsAction command);
    void startPrivacyCheck();

    // --- The selection under the handles
    // A frame the handles propose during a drag (global points).
    void handleSelectionResize(const QRectF& proposed);
    void finishSelectionResize();
    // The selection follows the document's crop (after undo, redo or an applied crop).
    void fitWindowToCrop();

private:
    void buildToolbarWindow();
    void closeEmojiPicker();
    void wireToolbar();
    void wireOptionsPanel();
    // The editor window, canvas and handles over `selection`, and the backdrop's hole with them.
    void placeEditorWindow(const QRectF& selection);
    [[nodiscard]] QRectF toHost(const QRectF& global) const;
    [[nodiscard]] std::optional<QRectF> editorAnchor() const;
    void refreshAfterHistoryStep();
    void clearScreenForSavePanel();
    void restoreAfterSavePanel();
    // Output paths shared by copy and save.
    void finishPendingEdits();
    [[nodiscard]] std::optional<QImage> flattened() const;
    // The edited image could not be made (no memory for the crop): the user hears why.
    void reportRenderFailure();
    void addToHistory(const QImage& image, std::optional<QByteArray> png = std::nullopt);
    void playSoundIfWanted();
    [[nodiscard]] QString proposedFileName(const QString& extension) const;

    InlineEditorRequest m_request;
    InlineEditorServices m_services;
    EditorDocument m_document;
    QRectF m_selectionRect;
    QPointer<QWidget> m_editorWindow;
    QPointer<EditorCanvasView> m_canvas;
    QPointer<CaptureHandlesView> m_handlesView;
    QPointer<InlineToolbarWindow> m_toolbarWindow;
    QPointer<ModernToolbar> m_toolbar;
    std::unique_ptr<CanvasOptionsTarget> m_optionsTarget;
    QPointer<ToolOptionsPanel> m_optionsPanel;
    // The key monitor; installed by show, gone with the editor.
    std::unique_ptr<EditorKeyFilter> m_keyFilter;
    // The picker whose popover is open, if any.
    std::unique_ptr<EmojiPicker> m_emojiPicker;
    // The document as the handle drag under way found it; empty between drags.
    std::optional<EditorDocument::Snapshot> m_resizeUndoSnapshot;
    std::optional<QUuid> m_selectionBeforeResize;
    bool m_closed = false;
};

// The one entry the capture controller calls: builds the editor in the request's host and
// shows it. The editor lives until it closes (then onClose runs) or its host goes.
InlineCaptureEditorController* openInlineCaptureEditor(InlineEditorRequest request,
                                                       InlineEditorServices services);
