/*
 * Joins a canvas, its document and a toolbar into one editing session. Buttons, options panel and
 * keys arrive as callbacks, are turned into calls on the canvas or the document, and the toolbar
 * and panel are then brought back in line by updateUndoRedoState and syncOptionsPanel. The owner
 * is told before the displayed picture changes and again after a crop may have changed, and that
 * order has to hold in each new operation. Once end has run, ended_ keeps late keys and emoji
 * choices from acting.
 */
#include "editor/EditingSession.h"

#include "annotation/EditorCanvasView.h"
#include "annotation/EditorDocument.h"
#include "editor/emoji/EmojiPicker.h"
#include "editor/keys/EditorEscape.h"
#include "editor/keys/EditorKeyFilter.h"
#include "editor/keys/EditorZoom.h"
#include "editor/toolbar/ModernToolButton.h"
#include "editor/toolbar/ModernToolbar.h"

#include <QLabel>

#include <algorithm>

// The canvas, document, toolbar and owner are used by reference, so they have to outlive the
// session's use of them. The panel is built first and the toolbar's buttons are set last, from the
// document as it stands.
EditingSession::EditingSession(EditingSessionParts parts, EditingSessionServices services,
                               EditingSessionOwner& owner, QObject* parent)
    : QObject(parent)
    , document_(parts.document)
    , canvas_(parts.canvas)
    , toolbar_(parts.toolbar)
    , panelHost_(&parts.panelHost)
    , canTurn_(parts.canTurn)
    , closesAfterOutput_(parts.closesAfterOutput)
    , services_(std::move(services))
    , owner_(owner) {
    buildOptionsPanel(parts);
    wireToolbar();
    updateUndoRedoState();
}

EditingSession::~EditingSession() {
    // The key filter goes first, since its callback leads into the session; then the picker, then
    // the panel.
    keyFilter_.reset();
    emojiPicker_.reset();
    // The panel reads and writes the canvas: it must not outlive the session in its host.
    delete optionsPanel_;
}

void EditingSession::buildOptionsPanel(const EditingSessionParts& parts) {
    optionsPanel_ = new ToolOptionsPanel(canvas_, parts.panelPlacement, &parts.panelHost);
    optionsPanel_->hide();
    optionsPanel_->showsMoreMenu = parts.showsMoreMenu;
    // The callbacks hold a QPointer rather than this, so one that fires after the session is gone
    // finds null and does nothing.
    const QPointer<EditingSession> self(this);
    optionsPanel_->onChange = [self] {
        if (self)
            self->updateUndoRedoState();
    };
    optionsPanel_->onStructureChange = [self] {
        if (self)
            self->syncOptionsPanel();
    };
    optionsPanel_->onAction = [self](ToolOptionsAction action) {
        if (self)
            self->performOptionsAction(action);
    };
}

void EditingSession::wireToolbar() {
    // The toolbar is not owned here and keeps these callbacks after the session is destroyed; the
    // guarded pointer turns them into no-ops.
    const QPointer<EditingSession> self(this);
    toolbar_.onTool = [self](EditorCanvasTool tool) {
        if (self)
            self->chooseTool(tool);
    };
    toolbar_.onAction = [self](ModernToolbarAction action) {
        if (self)
            self->performToolbarAction(action);
    };
    toolbar_.onZoom = [self](ModernToolbarZoomCommand command) {
        if (self)
            self->zoom(command);
    };
    // Captures the toolbar instead of the session, since the label needs nothing else. A toolbar
    // without a zoom label is allowed. A percent of 150 shows as "150%".
    canvas_.onZoomChanged = [toolbar = QPointer(&toolbar_)](int percent) {
        if (toolbar && toolbar->zoomLabel())
            toolbar->zoomLabel()->setText(QString::number(percent) + u'%');
    };
    toolbar_.selectTool(canvas_.tool());
}

void EditingSession::installKeys(std::function<bool(const QWidget* window)> ownsWindow) {
    const QPointer<EditingSession> self(this);
    // hotKeys is dereferenced here, so the services must carry one before keys are installed. The
    // callback returns whether the command was handled, which is false once the session has ended.
    keyFilter_ = std::make_unique<EditorKeyFilter>(
        *services_.hotKeys, std::move(ownsWindow), [self](EditorKeyCommand command) {
            return self && !self->ended_ && self->handleKeyCommand(command);
        });
}

void EditingSession::end() {
    if (ended_)
        return;
    // Set before anything is torn down, so that a call coming back in during the teardown finds
    // the session ended and a second end returns at once.
    ended_ = true;
    // The monitor may be the very caller (a key closes the editor): it goes once that returned.
    if (keyFilter_)
        keyFilter_.release()->deleteLater();
    closeEmojiPicker();
    if (optionsPanel_)
        optionsPanel_->hide();
}

void EditingSession::chooseTool(EditorCanvasTool tool) {
    // The canvas takes the tool first because syncOptionsPanel reads it back from there. The emoji
    // tool has a picker in place of the panel, so only one of the two is opened.
    canvas_.setTool(tool);
    toolbar_.selectTool(tool);
    if (tool == EditorCanvasTool::emoji) {
        showEmojiPicker();
    } else {
        closeEmojiPicker();
        syncOptionsPanel();
    }
    // A clicked button must not keep the keys the canvas answers (Delete, the arrows).
    canvas_.setFocus(Qt::OtherFocusReason);
}

void EditingSession::zoom(ModernToolbarZoomCommand command) {
    // A canvas not laid out yet has nothing to fit into.
    if (command == ModernToolbarZoomCommand::fit && canvas_.rect().isEmpty())
        return;
    applyZoomCommand(canvas_, command);
}

bool EditingSession::handleEscape() {
    // The leading :: selects the free function; without it the name would resolve to this member,
    // which takes no arguments.
    return ::handleEscape({canvas_, &toolbar_, optionsPanel_, emojiPicker_});
}

bool EditingSession::handleKeyCommand(EditorKeyCommand command) {
    // Zoom keys are translated and answered here, ahead of the switch; the zoom cases at its end
    // only complete the list of commands.
    if (const auto zoomCommand = zoomCommandOf(command)) {
        zoom(*zoomCommand);
        return true;
    }
    switch (command) {
    case EditorKeyCommand::none:
        return false;
    case EditorKeyCommand::cancel:
        // Escape is first offered to whatever handleEscape can dismiss, and only when that
        // declines is the editor asked to close. The key counts as handled either way, even when a
        // running export keeps the editor open.
        if (!handleEscape())
            closeUnlessExporting();
        return true;
    case EditorKeyCommand::done:
        done();
        return true;
    case EditorKeyCommand::save:
        saveImage(closesAfterOutput_);
        return true;
    case EditorKeyCommand::copy:
        copyImage(closesAfterOutput_);
        return true;
    case EditorKeyCommand::recognizeText:
        owner_.recognizeText(false);
        return true;
    case EditorKeyCommand::translate:
        owner_.recognizeText(true);
        return true;
    case EditorKeyCommand::redo:
        redo();
        return true;
    case EditorKeyCommand::undo:
        undo();
        return true;
    case EditorKeyCommand::pin:
        pinImage();
        return true;
    case EditorKeyCommand::zoomIn:
    case EditorKeyCommand::zoomOut:
    case EditorKeyCommand::zoomToFit:
        break;
    }
    return true;
}

void EditingSession::performToolbarAction(ModernToolbarAction action) {
    switch (action) {
    case ModernToolbarAction::undo:
        undo();
        return;
    case ModernToolbarAction::redo:
        redo();
        return;
    case ModernToolbarAction::saveLocal:
        saveImage(closesAfterOutput_);
        return;
    case ModernToolbarAction::pin:
        pinImage();
        return;
    case ModernToolbarAction::cancel:
        closeUnlessExporting();
        return;
    case ModernToolbarAction::check:
        done();
        return;
    case ModernToolbarAction::ocr:
        owner_.recognizeText(false);
        return;
    case ModernToolbarAction::translate:
        owner_.recognizeText(true);
        return;
    case ModernToolbarAction::rotateLeft:
        rotate(false);
        return;
    case ModernToolbarAction::rotateRight:
        rotate(true);
        return;
    }
}

void EditingSession::closeUnlessExporting() {
    // The editor stays until the output under way has reached the clipboard or the file.
    if (!exporting_)
        owner_.closeEditor();
}

void EditingSession::performOptionsAction(ToolOptionsAction action) {
    switch (action) {
    // The layer actions work on the canvas's selected mark, one step up for 1 and one step down
    // for -1. Undo and redo are read again after each, as the buttons do not follow the document
    // by themselves.
    case ToolOptionsAction::layerFront:
        canvas_.bringSelectedToFront();
        updateUndoRedoState();
        return;
    case ToolOptionsAction::layerForward:
        canvas_.moveSelectedLayer(1);
        updateUndoRedoState();
        return;
    case ToolOptionsAction::layerBackward:
        canvas_.moveSelectedLayer(-1);
        updateUndoRedoState();
        return;
    case ToolOptionsAction::layerBack:
        canvas_.sendSelectedToBack();
        updateUndoRedoState();
        return;
    case ToolOptionsAction::deleteSelected:
        deleteSelectedAnnotation();
        return;
    case ToolOptionsAction::cropApply:
        applyCrop();
        return;
    case ToolOptionsAction::cropCancel:
        cancelCrop();
        return;
    case ToolOptionsAction::watermarkAdd:
        canvas_.addWatermark();
        return;
    case ToolOptionsAction::watermarkClear:
        canvas_.removeAllWatermarks();
        return;
    case ToolOptionsAction::privacyCheck:
        startPrivacyCheck();
        return;
    }
}

void EditingSession::showEmojiPicker() {
    // The picker is anchored to the emoji button, so a toolbar without that button gets no picker
    // and the panel stays as it was.
    ModernToolButton* button = toolbar_.toolButton(EditorCanvasTool::emoji);
    if (button == nullptr)
        return;
    if (optionsPanel_)
        optionsPanel_->hide();
    closeEmojiPicker();
    emojiPicker_ = std::make_unique<EmojiPicker>();
    const QPointer<EditingSession> self(this);
    emojiPicker_->show(button, [self](const QString& emoji) {
        // The picker can answer after the session has ended or gone, so both are checked before
        // the canvas is touched.
        if (!self || self->ended_)
            return;
        self->canvas_.setCurrentEmoji(emoji);
        // The tool is set again with the emoji, so canvas and toolbar agree on it whatever
        // happened while the picker was open. Window and focus follow, so that the next keys reach
        // the canvas.
        self->canvas_.setTool(EditorCanvasTool::emoji);
        self->toolbar_.selectTool(EditorCanvasTool::emoji);
        self->canvas_.window()->activateWindow();
        self->canvas_.setFocus(Qt::OtherFocusReason);
    });
}

void EditingSession::closeEmojiPicker() {
    emojiPicker_.reset();
}

void EditingSession::syncOptionsPanel() {
    if (!optionsPanel_)
        return;
    const EditorCanvasTool tool = canvas_.tool();
    // An ended session keeps the panel hidden, even if a late callback asks for a sync.
    if (ended_ || tool == EditorCanvasTool::emoji) {
        optionsPanel_->hide();
        return;
    }
    // Only the select tool edits an existing mark, so for other tools the selection is withheld
    // and the panel is shown for the tool alone. Select with nothing selected has no options to
    // offer and hides the panel.
    const std::optional<Annotation> selected =
        tool == EditorCanvasTool::select ? document_.selectedAnnotation() : std::nullopt;
    if (tool == EditorCanvasTool::select && !selected) {
        optionsPanel_->hide();
        return;
    }
    // A tool without a button of its own has its panel anchored to the whole toolbar.
    QWidget* anchor = toolbar_.toolButton(tool);
    optionsPanel_->show(tool, selected, anchor ? anchor : &toolbar_, panelHost_);
}

void EditingSession::updateUndoRedoState() {
    toolbar_.setUndoEnabled(document_.canUndo());
    toolbar_.setRedoEnabled(document_.canRedo());
}

// Works in one direction, from canvas and document to toolbar and panel, so it can be called after
// a change made on the canvas without setting the tool there again.
void EditingSession::refreshFromCanvas() {
    if (ended_)
        return;
    toolbar_.selectTool(canvas_.tool());
    updateUndoRedoState();
    syncOptionsPanel();
}

void EditingSession::undo() {
    stepHistory(false);
}

void EditingSession::redo() {
    stepHistory(true);
}

void EditingSession::stepHistory(bool forward) {
    // Has to come before the step, while the old picture is still the one displayed.
    owner_.displayWillChange(false);
    if (forward)
        document_.redo();
    else
        document_.undo();
    // A crop still being drawn belongs to the state just left, so it is dropped before the
    // repaint.
    canvas_.clearCropState();
    canvas_.update();
    // The step may have brought back the crop of before (a handle drag, an applied crop).
    owner_.cropDidChange();
    updateUndoRedoState();
    syncOptionsPanel();
}

void EditingSession::rotate(bool clockwise) {
    if (!canTurn_)
        return;
    owner_.displayWillChange(true);
    document_.rotate(clockwise);
    canvas_.clearCropState();
    canvas_.update();
    // The view is fitted after the turn, so the zoom is worked out from the turned picture.
    canvas_.zoomToFit();
    updateUndoRedoState();
    syncOptionsPanel();
}

void EditingSession::deleteSelectedAnnotation() {
    const std::optional<QUuid> id = document_.selectedID();
    if (!id)
        return;
    // The mark is removed from a copy of the list, so the document stays unchanged until the new
    // list is set. An id with no matching mark returns before the snapshot and leaves no empty
    // undo step.
    QList<Annotation> annotations = document_.annotations();
    const auto found = std::find_if(annotations.begin(), annotations.end(),
                                    [&](const Annotation& mark) { return mark.id() == *id; });
    if (found == annotations.end())
        return;
    // Taken before the first change and pushed after the last, so one undo step brings back the
    // state that still had the mark.
    const EditorDocument::Snapshot before = document_.makeSnapshot();
    annotations.erase(found);
    document_.setAnnotations(annotations);
    document_.setSelectedID(std::nullopt);
    document_.pushUndo(before);
    canvas_.update();
    syncOptionsPanel();
    updateUndoRedoState();
}

void EditingSession::applyCrop() {
    owner_.displayWillChange(true);
    canvas_.applyPendingCrop();
    owner_.cropDidChange();
    syncOptionsPanel();
}

// Only the canvas's crop state is dropped; the document is not touched here, so there is no undo
// step to add and no crop change to tell the owner of.
void EditingSession::cancelCrop() {
    canvas_.clearCropState();
    canvas_.update();
    syncOptionsPanel();
}

void EditingSession::startPrivacyCheck() {
    // The privacy check is an optional service; when none was supplied the action does nothing.
    if (services_.startPrivacyCheck)
        services_.startPrivacyCheck(canvas_, owner_.messageAnchor());
}

void EditingSession::finishPendingEdits() {
    // The pending crop has to be looked for before the commit, which uses it up, and the owner
    // needs its notice while the old picture still shows. cropDidChange then depends on what the
    // commit reports, not on this check.
    if (canvas_.pendingCrop())
        owner_.displayWillChange(true);
    if (canvas_.commitPendingEdits())
        owner_.cropDidChange();
}
