#include "editor/window/EditorWindowController.h"

#include "annotation/EditorCanvasView.h"
#include "annotation/EditorDocument.h"
#include "app/AppInfo.h"
#include "app/AppSettings.h"
#include "app/HotKeyStore.h"
#include "app/UserDefaults.h"
#include "editor/CanvasDragExport.h"
#include "editor/emoji/EmojiPicker.h"
#include "editor/keys/EditorEscape.h"
#include "editor/keys/EditorKeyFilter.h"
#include "editor/keys/EditorZoom.h"
#include "editor/options/CanvasOptionsTarget.h"
#include "editor/options/ToolOptionsPanel.h"
#include "editor/toolbar/ModernToolButton.h"
#include "editor/toolbar/ModernToolbar.h"
#include "editor/window/EditorWindow.h"
#include "editor/window/EditorWindowGeometry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QList<EditorWindowController*>& registry() {
    static QList<EditorWindowController*> editors;
    return editors;
}

constexpr int minimumToolbarHeight = 44;

} // namespace

EditorWindowServices& EditorWindowController::services() {
    static EditorWindowServices shared = EditorWindowServices::defaults();
    return shared;
}

const QList<EditorWindowController*>& EditorWindowController::openEditors() {
    return registry();
}

EditorWindowController* EditorWindowController::show(const QImage& image,
                                                     const std::optional<QUuid>& pinId,
                                                     bool startOCR, bool translate) {
    EditorWindowController* editor = nullptr;
    if (pinId) {
        for (EditorWindowController* open : registry()) {
            if (open->editingPinID_ == pinId) {
                editor = open;
                break;
            }
        }
    }
    if (editor == nullptr) {
        editor = new EditorWindowController(image, pinId);
        registry().append(editor);
    }
    if (editor->window_->isMinimized())
        editor->window_->showNormal();
    else
        editor->window_->show();
    editor->window_->raise();
    editor->window_->activateWindow();
    if (startOCR)
        editor->startOCR(translate);
    return editor;
}

EditorWindowController::EditorWindowController(const QImage& image,
                                               const std::optional<QUuid>& pinId)
    : document_(std::make_unique<EditorDocument>(image))
    , window_(std::make_unique<EditorWindow>())
    , editingPinID_(pinId) {
    window_->setWindowTitle(appDisplayName());
    window_->canClose = [this] { return !exporting_; };
    window_->onClosed = [this] { windowWillClose(); };
    canvas_ = new EditorCanvasView(*document_, services().settings().defaults());
    canvas_->setDelegate(this, this);
    canvas_->setExportDragMaker(canvasExportDragMaker());
    optionsTarget_ = std::make_unique<CanvasOptionsTarget>(*canvas_);
    optionsTarget_->onRestyleTextEditor = [canvas = QPointer(canvas_)] {
        if (canvas)
            canvas->restyleTextEditor();
    };
    optionsPanel_ = new ToolOptionsPanel(*optionsTarget_, ToolOptionsPanel::Placement::toolWindow,
                                         window_.get());
    buildLayout();
    sizeAndPlaceWindow(QSizeF(image.size()));
    keyFilter_ = std::make_unique<EditorKeyFilter>(
        HotKeyStore::shared(), [this](const QWidget* window) { return ownsWindow(window); },
        [this](EditorKeyCommand command) { return handleKeyCommand(command); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    applicationResignedActive();
            });
}

EditorWindowController::~EditorWindowController() {
    registry().removeAll(this);
    keyFilter_.reset();
    emojiPicker_.reset();
}

QWidget* EditorWindowController::window() const {
    return window_.get();
}

void EditorWindowController::buildLayout() {
    auto* root = new QVBoxLayout(window_.get());
    root->setContentsMargins(margin, margin, margin, margin);
    root->setSpacing(margin);

    toolbar_ = new ModernToolbar(ModernToolbarMode::standaloneEditor, window_.get());
    toolbar_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    toolbar_->setFixedHeight(std::max(toolbar_->sizeHint().height(), minimumToolbarHeight));
    toolbar_->selectTool(EditorCanvasTool::select);
    root->addWidget(toolbar_, 0, Qt::AlignHCenter);

    auto* body = new QHBoxLayout;
    body->setSpacing(margin);
    canvas_->setParent(window_.get());
    body->addWidget(canvas_, 1);
    sidebarContainer_ = new QWidget(window_.get());
    sidebarContainer_->setObjectName(QStringLiteral("sidebarContainer"));
    sidebarContainer_->setFixedWidth(sidebarWidth);
    auto* sidebarLayout = new QVBoxLayout(sidebarContainer_);
    sidebarLayout->setContentsMargins(0, 0, 0, 0);
    sidebarContainer_->hide();
    body->addWidget(sidebarContainer_);
    root->addLayout(body, 1);

    const QPointer<EditorWindowController> self(this);
    toolbar_->onTool = [self](EditorCanvasTool tool) {
        if (self)
            self->chooseTool(tool);
    };
    toolbar_->onAction = [self](ModernToolbarAction action) {
        if (self)
            self->performToolbarAction(action);
    };
    toolbar_->onZoom = [self](ModernToolbarZoomCommand command) {
        if (self)
            self->zoom(command);
    };
    canvas_->onZoomChanged = [self](int percent) {
        if (self && self->toolbar_->zoomLabel())
            self->toolbar_->zoomLabel()->setText(QString::number(percent) + u'%');
    };

    optionsPanel_->showsMoreMenu = true;
    optionsPanel_->onChange = [self] {
        if (self)
            self->updateUndoRedoState();
    };
    optionsPanel_->onAction = [self](ToolOptionsAction action) {
        if (self)
            self->performOptionsAction(action);
    };
    optionsPanel_->onStructureChange = [self] {
        if (self)
            self->syncOptionsPanel();
    };

    canvas_->setTool(EditorCanvasTool::select);
    canvas_->setFocusPolicy(Qt::StrongFocus);
    canvas_->setFocus();
    updateUndoRedoState();
}

void EditorWindowController::sizeAndPlaceWindow(QSizeF imageSize) {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    const std::optional<QRect> area =
        screen ? std::optional(screen->availableGeometry()) : std::nullopt;
    const std::optional<QSizeF> available =
        area ? std::optional(QSizeF(area->size())) : std::nullopt;
    const double toolbarWidth = toolbar_->sizeHint().width();
    const QSize minimum = editorwindowgeometry::minimumSize(toolbarWidth, available).toSize();
    const QSize size =
        editorwindowgeometry::initialSize(imageSize, toolbarWidth, available).toSize();
    window_->setMinimumSize(minimum);
    window_->resize(size);
    if (area) {
        QList<QPoint> taken;
        for (const EditorWindowController* other : openEditors()) {
            if (other != this && other->window_)
                taken.append(other->window_->pos());
        }
        window_->move(editorwindowgeometry::openingOrigin(size, *area, taken));
    }
}

bool EditorWindowController::ownsWindow(const QWidget* window) const {
    return window != nullptr && !closed_ &&
           (window == window_.get() || window == static_cast<const QWidget*>(optionsPanel_));
}

bool EditorWindowController::isSidebarShown() const {
    return !sidebarContainer_->isHidden();
}

void EditorWindowController::showSidebar() {
    sidebarContainer_->show();
}

void EditorWindowController::hideSidebar(bool removeOverlays) {
    sidebarContainer_->hide();
    if (removeOverlays && !translationIDs_.isEmpty()) {
        const QList<QUuid> ids = std::exchange(translationIDs_, {});
        canvas_->removeAnnotations(ids);
    }
}

std::optional<QRectF> EditorWindowController::anchorFrame() const {
    if (!window_ || !window_->isVisible())
        return std::nullopt;
    return QRectF(window_->frameGeometry());
}

void EditorWindowController::chooseTool(EditorCanvasTool tool) {
    canvas_->setTool(tool);
    toolbar_->selectTool(tool);
    if (tool == EditorCanvasTool::emoji) {
        showEmojiPicker();
    } else {
        closeEmojiPicker();
        syncOptionsPanel();
    }
    canvas_->setFocus(Qt::OtherFocusReason);
}

void EditorWindowController::performToolbarAction(ModernToolbarAction action) {
    switch (action) {
    case ModernToolbarAction::undo:
        undo();
        return;
    case ModernToolbarAction::redo:
        redo();
        return;
    case ModernToolbarAction::saveLocal:
        saveImage(false);
        return;
    case ModernToolbarAction::pin:
        pinImage();
        return;
    case ModernToolbarAction::cancel:
        close();
        return;
    case ModernToolbarAction::check:
        done();
        return;
    case ModernToolbarAction::ocr:
        startOCR(false);
        return;
    case ModernToolbarAction::translate:
        startTranslate();
        return;
    case ModernToolbarAction::rotateLeft:
        rotateLeft();
        return;
    case ModernToolbarAction::rotateRight:
        rotateRight();
        return;
    }
}

void EditorWindowController::zoom(ModernToolbarZoomCommand command) {
    applyZoomCommand(*canvas_, command);
}

bool EditorWindowController::handleKeyCommand(EditorKeyCommand command) {
    if (const auto zoomCommand = zoomCommandOf(command)) {
        zoom(*zoomCommand);
        return true;
    }
    switch (command) {
    case EditorKeyCommand::none:
        return false;
    case EditorKeyCommand::cancel:
        if (!handleEscape({*canvas_, toolbar_, optionsPanel_, emojiPicker_}))
            close();
        return true;
    case EditorKeyCommand::done:
        done();
        return true;
    case EditorKeyCommand::save:
        saveImage(false);
        return true;
    case EditorKeyCommand::copy:
        copyImage();
        return true;
    case EditorKeyCommand::recognizeText:
        startOCR(false);
        return true;
    case EditorKeyCommand::translate:
        startTranslate();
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

void EditorWindowController::showEmojiPicker() {
    ModernToolButton* button = toolbar_->toolButton(EditorCanvasTool::emoji);
    if (button == nullptr)
        return;
    optionsPanel_->hide();
    closeEmojiPicker();
    emojiPicker_ = std::make_unique<EmojiPicker>();
    const QPointer<EditorWindowController> self(this);
    emojiPicker_->show(button, [self](const QString& emoji) {
        if (!self)
            return;
        self->canvas_->setCurrentEmoji(emoji);
        self->canvas_->setTool(EditorCanvasTool::emoji);
        self->toolbar_->selectTool(EditorCanvasTool::emoji);
        self->window_->activateWindow();
        self->canvas_->setFocus(Qt::OtherFocusReason);
    });
}

void EditorWindowController::closeEmojiPicker() {
    emojiPicker_.reset();
}

void EditorWindowController::syncOptionsPanel() {
    if (closed_ || canvas_->tool() == EditorCanvasTool::emoji) {
        optionsPanel_->hide();
        return;
    }
    const std::optional<Annotation> selected = canvas_->tool() == EditorCanvasTool::select
                                                   ? document_->selectedAnnotation()
                                                   : std::nullopt;
    if (canvas_->tool() != EditorCanvasTool::select || selected) {
        QWidget* anchor = toolbar_->toolButton(canvas_->tool());
        optionsPanel_->show(canvas_->tool(), selected, anchor ? anchor : toolbar_, window_.get());
    } else {
        optionsPanel_->hide();
    }
}

void EditorWindowController::updateUndoRedoState() {
    toolbar_->setUndoEnabled(!document_->undoStack().isEmpty());
    toolbar_->setRedoEnabled(!document_->redoStack().isEmpty());
}

void EditorWindowController::canvasDidChange(EditorCanvasView&) {
    toolbar_->selectTool(canvas_->tool());
    updateUndoRedoState();
    syncOptionsPanel();
}

void EditorWindowController::applicationResignedActive() {
    optionsPanel_->hide();
    closeEmojiPicker();
}

void EditorWindowController::close() {
    if (!closed_)
        window_->close();
}

void EditorWindowController::windowWillClose() {
    if (closed_)
        return;
    closed_ = true;
    if (services().cancelOCR)
        services().cancelOCR(*this);
    keyFilter_.reset();
    closeEmojiPicker();
    disconnect(qApp, nullptr, this, nullptr);
    optionsPanel_->hide();
    registry().removeAll(this);
    Q_EMIT closing();
    deleteLater();
}
