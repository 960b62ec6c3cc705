// The editing both editors share: the canvas with its toolbar, options panel, emoji popover and
// keys, the history steps, and the outputs (copy, save, pin) with their progress message. The
// editor window and the in-place editor each build the widgets where they belong, hand them
// over, and keep only their own placement and ways out. Main thread only.
#pragma once

#include "annotation/EditorCanvasTool.h"
#include "editor/EditingSessionOwner.h"
#include "editor/EditingSessionServices.h"
#include "editor/keys/EditorKeyCommand.h"
#include "editor/options/ToolOptionsAction.h"
#include "editor/options/ToolOptionsPanel.h"
#include "editor/toolbar/ModernToolbarTypes.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class EditorCanvasView;
class EditorDocument;
class EditorKeyFilter;
class EmojiPicker;
class ModernToolbar;
struct WrittenImage;

// The widgets an editor built for the session; they must outlive it.
struct EditingSessionParts {
    EditorDocument& document;
    EditorCanvasView& canvas;
    ModernToolbar& toolbar;
    // Where the options panel belongs and is shown over.
    QWidget& panelHost;
    ToolOptionsPanel::Placement panelPlacement = ToolOptionsPanel::Placement::childWidget;
    bool showsMoreMenu = false;
    // A capture edited where it was taken keeps its place on the screen: it never turns.
    bool canTurn = false;
    // Copy and save end the editor (a capture is done once it is out); else only Done does.
    bool closesAfterOutput = false;
};

class EditingSession : public QObject {
    Q_OBJECT

public:
    EditingSession(EditingSessionParts parts, EditingSessionServices services,
                   EditingSessionOwner& owner, QObject* parent = nullptr);
    ~EditingSession() override;

    [[nodiscard]] ToolOptionsPanel* optionsPanel() const { return optionsPanel_; }
    [[nodiscard]] EmojiPicker* emojiPicker() const { return emojiPicker_.get(); }
    [[nodiscard]] const EditingSessionServices& services() const { return services_; }
    // While an image is being flattened and encoded for a copy or a save; other outputs wait.
    [[nodiscard]] bool isExporting() const { return exporting_; }
    [[nodiscard]] bool isEnded() const { return ended_; }

    // The editor's keys, for presses in the windows the test accepts.
    void installKeys(std::function<bool(const QWidget* window)> ownsWindow);
    // The editor is closing: the keys, the popover and the panel go, and no output finishes.
    void end();

    // --- Tools, keys and the panel
    void chooseTool(EditorCanvasTool tool);
    void zoom(ModernToolbarZoomCommand command);
    // Steps back towards the bare select tool; false when there was nothing to step back from.
    bool handleEscape();
    // A key command of the editor's keys; whether it was taken.
    bool handleKeyCommand(EditorKeyCommand command);
    void performToolbarAction(ModernToolbarAction action);
    void performOptionsAction(ToolOptionsAction action);
    // The popover of emoji at the toolbar's emoji button; nothing without that button.
    void showEmojiPicker();
    void closeEmojiPicker();
    void syncOptionsPanel();
    void updateUndoRedoState();
    // After the canvas reported a change: the toolbar, the history buttons and the panel.
    void refreshFromCanvas();

    // --- History and edits
    void undo();
    void redo();
    void rotate(bool clockwise);
    void deleteSelectedAnnotation();
    void applyCrop();
    void cancelCrop();
    void startPrivacyCheck();
    // The typing and the drawn crop on screen become part of the document before any output.
    void finishPendingEdits();
    // The edited image could not be made (no memory for it): the user hears why.
    void reportRenderFailure();

    // --- Outputs: the flattened image, made on a worker
    // Finishes: the edited pin, else saves when the primary action is local, else copies; the
    // editor closes only when that worked.
    void done();
    void copyImage(bool closeAfterCopy);
    void saveImage(bool closeAfterSave);
    void pinImage();

Q_SIGNALS:
    // A copy finished; false when it failed.
    void copyFinished(bool succeeded);
    // A save finished; false when it failed (and the alert was shown).
    void saveFinished(bool succeeded);

private:
    void buildOptionsPanel(const EditingSessionParts& parts);
    void wireToolbar();
    void stepHistory(bool forward);
    void closeUnlessExporting();
    // Whether an output may start now; the pending edits are then part of the document.
    [[nodiscard]] bool beginOutput();
    // The progress message shows when the output takes longer than a moment.
    void beginExport(const QString& progressMessage);
    void endExport();
    void finishCopy(const std::optional<QImage>& image, const std::optional<ClipboardCopy>& copy,
                    bool closeAfterCopy);
    // The copy's file is one of this capture's, to go once masks cover the capture.
    void noteCopy(const std::optional<ClipboardCopy>& copy);
    // Adds the copied or saved picture to the recent captures, to go once masks cover it.
    void keepInHistory(const QByteArray& png, const QImage& image);
    // Flattens, encodes and writes on a worker, then hands the outcome to `written`.
    void writeImage(const QString& path, SaveFormat format,
                    std::function<void(const WrittenImage&)> written);
    void finishSave(const WrittenImage& written, bool closeAfterSave);
    void playSoundIfWanted();
    [[nodiscard]] QString copyFileName() const;

    EditorDocument& document_;
    EditorCanvasView& canvas_;
    ModernToolbar& toolbar_;
    QPointer<QWidget> panelHost_;
    const bool canTurn_;
    const bool closesAfterOutput_;
    EditingSessionServices services_;
    EditingSessionOwner& owner_;
    QPointer<ToolOptionsPanel> optionsPanel_;
    // The picker whose popover is open, if any.
    std::unique_ptr<EmojiPicker> emojiPicker_;
    std::unique_ptr<EditorKeyFilter> keyFilter_;
    std::optional<QUuid> exportProgress_;
    int exportGeneration_ = 0;
    bool exporting_ = false;
    bool ended_ = false;
};
