#include "editor/inline/InlineCaptureEditorController.h"

#include "annotation/EditorCanvasView.h"
#include "app/AppSettings.h"
#include "app/HotKeyStore.h"
#include "editor/CanvasDragExport.h"
#include "editor/emoji/EmojiPicker.h"
#include "editor/inline/CaptureHandlesView.h"
#include "editor/inline/InlineEditorGeometry.h"
#include "editor/inline/InlineToolbarWindow.h"
#include "editor/keys/EditorEscape.h"
#include "editor/keys/EditorKeyFilter.h"
#include "editor/keys/EditorZoom.h"
#include "editor/options/CanvasOptionsTarget.h"
#include "editor/options/ToolOptionsPanel.h"
#include "editor/toolbar/ModernToolButton.h"
#include "editor/toolbar/ModernToolbar.h"

#include <QLabel>
#include <QTimer>

InlineCaptureEditorController::InlineCaptureEditorController(InlineEditorRequest request,
                                                             InlineEditorServices services)
    : QObject(request.host)
    , m_request(std::move(request))
    , m_services(std::move(services))
    , m_document(m_request.fullImage)
    , m_selectionRect(m_request.selection) {
    if (!m_services.settings)
        m_services.settings = &AppSettings::shared();
    if (!m_services.hotKeys)
        m_services.hotKeys = &HotKeyStore::shared();
    // The document starts cropped to the selection, with no undo step for it.
    m_document.setCropRect(inlineeditor::cropRectForSelection(
                               m_request.fullImage.size(), m_request.screen, m_request.selection),
                           false);

    m_editorWindow = new QWidget(m_request.host);
    m_editorWindow->hide();
    m_canvas = new EditorCanvasView(m_document, m_services.settings->defaults(), m_editorWindow);
    m_canvas->setDelegate(this, this);
    m_canvas->setExportDragMaker(canvasExportDragMaker());
    m_canvas->setTool(m_request.initialTool);
    m_handlesView = new CaptureHandlesView(m_request.screen, *m_canvas, m_editorWindow);
    QPointer<InlineCaptureEditorController> self = this;
    // A text box being typed is kept at once, so the press that finishes it also starts the
    // drag.
    m_handlesView->onResizeStart = [self] {
        if (self && self->m_canvas)
            self->m_canvas->commitTextEditing();
    };
    m_handlesView->onResize = [self](const QRectF& frame) {
        if (self)
            self->handleSelectionResize(frame);
    };
    m_handlesView->onResizeEnd = [self] {
        if (self)
            self->finishSelectionResize();
    };
    placeEditorWindow(m_selectionRect);

    wireOptionsPanel();
    buildToolbarWindow();
    wireToolbar();
    m_canvas->setFocus(Qt::OtherFocusReason);
    updateUndoRedoState();
}

InlineCaptureEditorController::~InlineCaptureEditorController() {
    m_keyFilter.reset();
    m_emojiPicker.reset();
    // The panel reads the canvas through its target, and the canvas reads the document: both
    // go before the members they lean on.
    delete m_optionsPanel;
    delete m_toolbarWindow;
    delete m_editorWindow;
}

EditorCanvasView* InlineCaptureEditorController::canvas() const {
    return m_canvas;
}
ModernToolbar* InlineCaptureEditorController::toolbar() const {
    return m_toolbar;
}
ToolOptionsPanel* InlineCaptureEditorController::optionsPanel() const {
    return m_optionsPanel;
}
CaptureHandlesView* InlineCaptureEditorController::handlesView() const {
    return m_handlesView;
}
QWidget* InlineCaptureEditorController::editorWindow() const {
    return m_editorWindow;
}
QWidget* InlineCaptureEditorController::toolbarWindow() const {
    return m_toolbarWindow;
}

InlineCaptureEditorController* openInlineCaptureEditor(InlineEditorRequest request,
                                                       InlineEditorServices services) {
    if (!request.host || request.fullImage.isNull())
        return nullptr;
    auto* editor = new InlineCaptureEditorController(std::move(request), std::move(services));
    editor->show();
    return editor;
}

void InlineCaptureEditorController::wireOptionsPanel() {
    m_optionsTarget = std::make_unique<CanvasOptionsTarget>(*m_canvas);
    QPointer<EditorCanvasView> canvas = m_canvas;
    m_optionsTarget->onRestyleTextEditor = [canvas] {
        if (canvas)
            canvas->restyleTextEditor();
    };
    m_optionsPanel = new ToolOptionsPanel(*m_optionsTarget,
                                          ToolOptionsPanel::Placement::childWidget, m_request.host);
    m_optionsPanel->hide();
    m_optionsPanel->showsMoreMenu = false;
    QPointer<InlineCaptureEditorController> self = this;
    m_optionsPanel->onChange = [self] {
        if (self)
            self->updateUndoRedoState();
    };
    m_optionsPanel->onStructureChange = [self] {
        if (self)
            self->syncOptionsPanel();
    };
    m_optionsPanel->onAction = [self](ToolOptionsAction action) {
        if (self)
            self->performOptionsCommand(action);
    };
}

void InlineCaptureEditorController::buildToolbarWindow() {
    m_toolbarWindow = new InlineToolbarWindow(m_request.host);
    m_toolbarWindow->hide();
    m_toolbar =
        new ModernToolbar(ModernToolbarMode::inlineEditor, *m_services.settings, m_toolbarWindow);
    const QSize size = m_toolbar->sizeHint();
    const int padding = static_cast<int>(inlineeditor::toolbarPadding);
    m_toolbar->setGeometry(padding, padding, size.width(), size.height());
    m_toolbarWindow->resize(size.width() + 2 * padding, size.height() + 2 * padding);
    positionToolbarWindow();
}

void InlineCaptureEditorController::wireToolbar() {
    QPointer<InlineCaptureEditorController> self = this;
    m_toolbar->onTool = [self](EditorCanvasTool tool) {
        if (self)
            self->chooseTool(tool);
    };
    m_toolbar->onAction = [self](ModernToolbarAction action) {
        if (self)
            self->performToolbarAction(action);
    };
    m_toolbar->onZoom = [self](ModernToolbarZoomCommand command) {
        if (self)
            self->zoom(command);
    };
    QPointer<ModernToolbar> toolbar = m_toolbar;
    m_canvas->onZoomChanged = [toolbar](int percent) {
        if (toolbar && toolbar->zoomLabel())
            toolbar->zoomLabel()->setText(QString::number(percent) + u'%');
    };
    m_toolbar->selectTool(m_request.initialTool);
}

void InlineCaptureEditorController::show() {
    if (m_closed || !m_request.host)
        return;
    m_editorWindow->show();
    m_editorWindow->raise();
    m_toolbarWindow->show();
    m_toolbarWindow->raise();
    m_request.host->activateWindow();
    m_canvas->setFocus(Qt::ActiveWindowFocusReason);
    QPointer<InlineCaptureEditorController> self = this;
    QPointer<QWidget> host = m_request.host;
    m_keyFilter = std::make_unique<EditorKeyFilter>(
        *m_services.hotKeys, [host](const QWidget* window) { return host && window == host; },
        [self](EditorKeyCommand command) {
            return self && !self->m_closed && self->handleKeyCommand(command);
        });
    syncOptionsPanel();
    if (m_canvas->tool() == EditorCanvasTool::emoji)
        showEmojiPicker();
}

QRectF InlineCaptureEditorController::toHost(const QRectF& global) const {
    return global.translated(-m_request.screen.topLeft());
}

std::optional<QRectF> InlineCaptureEditorController::editorAnchor() const {
    if (!m_editorWindow || m_closed)
        return std::nullopt;
    return m_selectionRect;
}

void InlineCaptureEditorController::placeEditorWindow(const QRectF& selection) {
    m_selectionRect = selection;
    const QRect local = toHost(selection).toRect();
    m_editorWindow->setGeometry(local);
    m_canvas->setGeometry(0, 0, local.width(), local.height());
    m_handlesView->setGeometry(m_canvas->geometry());
    m_canvas->update();
    m_handlesView->update();
    if (m_request.backdrop.setSelection)
        m_request.backdrop.setSelection(toHost(selection));
}

void InlineCaptureEditorController::positionToolbarWindow() {
    if (!m_toolbarWindow || !m_toolbar)
        return;
    const QPointF origin =
        inlineeditor::toolbarOrigin(QSizeF(m_toolbar->size()), m_selectionRect, m_request.screen);
    const QPointF local = origin - m_request.screen.topLeft() -
                          QPointF(inlineeditor::toolbarPadding, inlineeditor::toolbarPadding);
    m_toolbarWindow->move(local.toPoint());
}

void InlineCaptureEditorController::updateUndoRedoState() {
    if (!m_toolbar)
        return;
    m_toolbar->setUndoEnabled(m_document.canUndo());
    m_toolbar->setRedoEnabled(m_document.canRedo());
}

void InlineCaptureEditorController::syncOptionsPanel() {
    if (!m_optionsPanel || !m_canvas)
        return;
    const EditorCanvasTool tool = m_canvas->tool();
    if (tool == EditorCanvasTool::emoji || !m_toolbarWindow || m_closed) {
        m_optionsPanel->hide();
        return;
    }
    const std::optional<Annotation> selected =
        tool == EditorCanvasTool::select ? m_document.selectedAnnotation() : std::nullopt;
    if (tool == EditorCanvasTool::select && !selected) {
        m_optionsPanel->hide();
        return;
    }
    QWidget* anchor = m_toolbar->toolButton(tool);
    m_optionsPanel->show(tool, selected, anchor ? anchor : m_toolbar.data(), m_request.host);
}

void InlineCaptureEditorController::canvasDidChange(EditorCanvasView&) {
    // The canvas is still inside its gesture: refresh once it has returned.
    QPointer<InlineCaptureEditorController> self = this;
    QTimer::singleShot(0, this, [self] {
        if (!self || self->m_closed)
            return;
        self->m_toolbar->selectTool(self->m_canvas->tool());
        self->updateUndoRedoState();
        self->syncOptionsPanel();
    });
}

void InlineCaptureEditorController::chooseTool(EditorCanvasTool tool) {
    m_canvas->setTool(tool);
    m_toolbar->selectTool(tool);
    if (tool == EditorCanvasTool::emoji) {
        showEmojiPicker();
    } else {
        closeEmojiPicker();
        syncOptionsPanel();
    }
    // A clicked button must not keep the keys the canvas answers (Delete, the arrows).
    m_canvas->setFocus(Qt::OtherFocusReason);
}

void InlineCaptureEditorController::showEmojiPicker() {
    QWidget* button = m_toolbar->toolButton(EditorCanvasTool::emoji);
    if (!button)
        return;
    m_optionsPanel->hide();
    closeEmojiPicker();
    m_emojiPicker = std::make_unique<EmojiPicker>();
    QPointer<InlineCaptureEditorController> self = this;
    m_emojiPicker->show(button, [self](const QString& emoji) {
        if (!self || self->m_closed)
            return;
        self->m_canvas->setCurrentEmoji(emoji);
        self->m_canvas->setTool(EditorCanvasTool::emoji);
        self->m_toolbar->selectTool(EditorCanvasTool::emoji);
        self->m_canvas->setFocus(Qt::OtherFocusReason);
    });
}

void InlineCaptureEditorController::closeEmojiPicker() {
    m_emojiPicker.reset();
}

void InlineCaptureEditorController::zoom(ModernToolbarZoomCommand command) {
    if (command == ModernToolbarZoomCommand::fit && m_canvas->rect().isEmpty())
        return;
    applyZoomCommand(*m_canvas, command);
}

bool InlineCaptureEditorController::handleEscape() {
    return ::handleEscape({*m_canvas, m_toolbar, m_optionsPanel, m_emojiPicker});
}

bool InlineCaptureEditorController::handleKeyCommand(EditorKeyCommand command) {
    switch (command) {
    case EditorKeyCommand::none:
        return false;
    case EditorKeyCommand::cancel:
        if (!handleEscape())
            closeEditor();
        return true;
    case EditorKeyCommand::zoomIn:
    case EditorKeyCommand::zoomOut:
    case EditorKeyCommand::zoomToFit:
        zoom(*zoomCommandOf(command));
        return true;
    case EditorKeyCommand::done:
        done();
        return true;
    case EditorKeyCommand::save:
        saveImage();
        return true;
    case EditorKeyCommand::copy:
        copyImage();
        return true;
    case EditorKeyCommand::recognizeText:
        openInEditorWindow(false);
        return true;
    case EditorKeyCommand::translate:
        openInEditorWindow(true);
        return true;
    case EditorKeyCommand::redo:
        performToolbarAction(ModernToolbarAction::redo);
        return true;
    case EditorKeyCommand::undo:
        performToolbarAction(ModernToolbarAction::undo);
        return true;
    case EditorKeyCommand::pin:
        pinImage();
        return true;
    }
    return false;
}

void InlineCaptureEditorController::closeEditor() {
    if (m_closed)
        return;
    m_closed = true;
    // The monitor may be the very caller (a key closes the editor): it goes once that returned.
    if (m_keyFilter)
        m_keyFilter.release()->deleteLater();
    closeEmojiPicker();
    if (m_canvas)
        m_canvas->closeTextEditor();
    if (m_optionsPanel)
        m_optionsPanel->hide();
    if (m_toolbarWindow)
        m_toolbarWindow->hide();
    if (m_editorWindow)
        m_editorWindow->hide();
    // The widgets may be inside the very click that closes us: they go with the controller,
    // after it has returned.
    deleteLater();
    if (auto onClose = std::exchange(m_request.onClose, nullptr))
        onClose();
}
