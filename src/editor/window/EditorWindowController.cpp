/*
 * Creates, finds and tears down standalone editor windows. show() reuses the editor of a pin or
 * builds a new one: document, window, canvas and toolbar first, then the session that joins them,
 * and only then the registry entry. Closing runs from close() through the window's canClose and
 * onClosed callbacks to windowWillClose(), which ends the session and defers deletion. The
 * registry holds plain pointers and owns nothing.
 */
#include "editor/window/EditorWindowController.h"

#include "annotation/EditorCanvasView.h"
#include "annotation/EditorDocument.h"
#include "app/AppInfo.h"
#include "app/AppSettings.h"
#include "app/HotKeyStore.h"
#include "app/UserDefaults.h"
#include "editor/CanvasDragExport.h"
#include "editor/EditingSession.h"
#include "editor/toolbar/ModernToolbar.h"
#include "editor/window/EditorWindow.h"
#include "editor/window/EditorWindowGeometry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTime>
#include <QVBoxLayout>

namespace {

QList<EditorWindowController*>& registry() {
    static QList<EditorWindowController*> editors;
    return editors;
}

constexpr int minimumToolbarHeight = 44;

// Task bars and window lists show the title: two editors must be told apart there.
QString captureTitle(const QTime& opened) {
    return EditorWindowController::tr("截图 %1").arg(opened.toString(QStringLiteral("HH:mm:ss"))) +
           QStringLiteral(" — ") + appDisplayName();
}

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
            // pinId is set here, so editors without a pin cannot match. Without a pin id each call
            // opens a new window.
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
    window_->setWindowTitle(captureTitle(QTime::currentTime()));
    window_->canClose = [this] { return !isExporting(); };
    window_->onClosed = [this] { windowWillClose(); };
    // Made without a parent; buildLayout hands it to the window, which then deletes it. The canvas
    // refers to *document_, which is declared before window_ and so is destroyed after it.
    canvas_ = new EditorCanvasView(*document_, services().settings().defaults());
    canvas_->setDelegate(this, this);
    canvas_->setExportDragMaker(canvasExportDragMaker(*canvas_));
    canvas_->setTool(EditorCanvasTool::select);
    buildLayout();
    sizeAndPlaceWindow(QSizeF(image.size()));

    // The base is private, so the conversion has to happen here inside the class; make_unique
    // could not do it.
    EditingSessionOwner& owner = *this;
    session_ = std::make_unique<EditingSession>(
        EditingSessionParts{.document = *document_,
                            .canvas = *canvas_,
                            .toolbar = *toolbar_,
                            .panelHost = *window_,
                            .panelPlacement = ToolOptionsPanel::Placement::toolWindow,
                            .showsMoreMenu = true,
                            .canTurn = true,
                            .closesAfterOutput = false},
        sessionServices(), owner);
    connect(session_.get(), &EditingSession::copyFinished, this,
            &EditorWindowController::copyFinished);
    connect(session_.get(), &EditingSession::saveFinished, this,
            &EditorWindowController::saveFinished);
    // ownsWindow tells the session which windows belong to this editor, so that several open
    // editors can be told apart.
    session_->installKeys([this](const QWidget* window) { return ownsWindow(window); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    applicationResignedActive();
            });
}

EditorWindowController::~EditorWindowController() {
    // Finds nothing after a normal close, where windowWillClose has removed the entry; it matters
    // when the controller is deleted directly.
    registry().removeAll(this);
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
    root->addWidget(toolbar_, 0, Qt::AlignHCenter);

    auto* body = new QHBoxLayout;
    body->setSpacing(margin);
    canvas_->setParent(window_.get());
    // The canvas has stretch 1 and the sidebar a fixed width, so the canvas gives up the space
    // when the sidebar appears.
    body->addWidget(canvas_, 1);
    sidebarContainer_ = new QWidget(window_.get());
    sidebarContainer_->setObjectName(QStringLiteral("sidebarContainer"));
    sidebarContainer_->setFixedWidth(sidebarWidth);
    auto* sidebarLayout = new QVBoxLayout(sidebarContainer_);
    sidebarLayout->setContentsMargins(0, 0, 0, 0);
    sidebarContainer_->hide();
    body->addWidget(sidebarContainer_);
    root->addLayout(body, 1);

    canvas_->setFocusPolicy(Qt::StrongFocus);
    canvas_->setFocus();
}

void EditorWindowController::sizeAndPlaceWindow(QSizeF imageSize) {
    // The window opens on the screen under the cursor, else on the primary one. With no screen at
    // all the geometry helpers get no area and the window is not moved.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    const std::optional<QRect> area =
        screen ? std::optional(screen->availableGeometry()) : std::nullopt;
    const std::optional<QSizeF> available =
        area ? std::optional(QSizeF(area->size())) : std::nullopt;
    // One row is set first so that the width measured next is the single-row one; height and width
    // are then read again for the arrangement chosen.
    toolbar_->setTwoRows(false);
    toolbar_->setTwoRows(
        EditorWindowGeometry::toolbarNeedsTwoRows(toolbar_->sizeHint().width(), available));
    toolbar_->setFixedHeight(std::max(toolbar_->sizeHint().height(), minimumToolbarHeight));
    const double toolbarWidth = toolbar_->sizeHint().width();
    const QSize minimum = EditorWindowGeometry::minimumSize(toolbarWidth, available).toSize();
    const QSize size =
        EditorWindowGeometry::initialSize(imageSize, toolbarWidth, available).toSize();
    window_->setMinimumSize(minimum);
    window_->resize(size);
    if (area) {
        QList<QPoint> taken;
        for (const EditorWindowController* other : openEditors()) {
            if (other != this && other->window_)
                taken.append(other->window_->pos());
        }
        window_->move(EditorWindowGeometry::openingOrigin(size, *area, taken));
    }
}

// closed_ is tested before optionsPanel(), so an ended session is not asked. The null test keeps a
// missing panel from matching a null window.
bool EditorWindowController::ownsWindow(const QWidget* window) const {
    return window != nullptr && !closed_ &&
           (window == window_.get() || window == static_cast<const QWidget*>(optionsPanel()));
}

bool EditorWindowController::isSidebarShown() const {
    // isHidden reads the column's own flag, so the answer holds even while the window itself is
    // not shown.
    return !sidebarContainer_->isHidden();
}

void EditorWindowController::showSidebar() {
    sidebarContainer_->show();
}

void EditorWindowController::hideSidebar(bool removeOverlays) {
    sidebarContainer_->hide();
    if (removeOverlays && !translationIDs_.isEmpty()) {
        // The list is emptied before the marks are removed, so code triggered by the removal finds
        // no ids of marks already going.
        const QList<QUuid> ids = std::exchange(translationIDs_, {});
        canvas_->removeAnnotations(ids);
    }
}

std::optional<QRectF> EditorWindowController::anchorFrame() const {
    if (!window_ || !window_->isVisible())
        return std::nullopt;
    return QRectF(window_->frameGeometry());
}

void EditorWindowController::canvasDidChange(EditorCanvasView&) {
    session_->refreshFromCanvas();
}

void EditorWindowController::applicationResignedActive() {
    if (ToolOptionsPanel* panel = optionsPanel())
        panel->hide();
    session_->closeEmojiPicker();
}

void EditorWindowController::close() {
    // The window refuses while an export runs; closed_ then stays false and close() can be called
    // again.
    if (!closed_)
        window_->close();
}

void EditorWindowController::windowWillClose() {
    if (closed_)
        return;
    // Set first: the calls below may lead back here or to ownsWindow, and both must see the editor
    // as closed.
    closed_ = true;
    if (services().cancelOCR)
        services().cancelOCR(*this);
    session_->end();
    // The session has ended, so a later change of application state must not reach
    // applicationResignedActive.
    disconnect(qApp, nullptr, this, nullptr);
    registry().removeAll(this);
    Q_EMIT closing();
    // This runs inside the window's closeEvent, and deleting now would destroy that window under
    // its own handler. It also lets receivers of closing() still use the controller.
    deleteLater();
}
