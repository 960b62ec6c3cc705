/*
 * Assembles the in-place editor inside the host and takes it through showing, hand-over and
 * closing. The constructor builds the document, canvas, handles and toolbar in that order, then
 * the session that ties them together; show() reveals them and installs the keys. Handle drags
 * come back through callbacks, canvas changes through a deferred refresh. Both hand-overs to the
 * editor window take what they need from the document first, then call closeEditor(), and only
 * then the service. closed_ guards these paths, because the object lives on for a while after
 * closing.
 */
#include "editor/inline/InlineCaptureEditorController.h"

#include "annotation/EditorCanvasView.h"
#include "app/AppSettings.h"
#include "app/HotKeyStore.h"
#include "editor/CanvasDragExport.h"
#include "editor/EditingSession.h"
#include "editor/FlattenedImage.h"
#include "editor/inline/CaptureHandlesView.h"
#include "editor/inline/InlineEditorGeometry.h"
#include "editor/inline/InlineToolbarWindow.h"
#include "editor/toolbar/ModernToolbar.h"

#include <QTimer>

#include <algorithm>

// The host is read for the QObject base before the request is moved from. The document and
// selection are then initialised from request_, not from the emptied parameter, which relies on
// request_ being declared before them.
InlineCaptureEditorController::InlineCaptureEditorController(InlineEditorRequest request,
                                                             InlineEditorServices services)
    : QObject(request.host)
    , request_(std::move(request))
    , services_(std::move(services))
    , document_(request_.fullImage)
    , selectionRect_(request_.selection) {
    // A caller may leave settings and hot keys null; the shared ones stand in, and the code below
    // dereferences settings without another check.
    if (!services_.settings)
        services_.settings = &AppSettings::shared();
    if (!services_.hotKeys)
        services_.hotKeys = &HotKeyStore::shared();
    // The document starts cropped to the selection, with no undo step for it.
    document_.setCropRect(InlineEditor::cropRectForSelection(request_.fullImage.size(),
                                                             request_.screen, request_.selection),
                          false);

    editorWindow_ = new QWidget(request_.host);
    editorWindow_->hide();
    canvas_ = new EditorCanvasView(document_, services_.settings->defaults(), editorWindow_);
    canvas_->setDelegate(this, this);
    canvas_->setExportDragMaker(canvasExportDragMaker(*canvas_));
    canvas_->setTool(request_.initialTool);
    // Created after the canvas under the same parent, so it is stacked above it and its handles
    // are drawn on top.
    handlesView_ = new CaptureHandlesView(request_.screen, *canvas_, editorWindow_);
    wireHandles();
    placeEditorWindow(selectionRect_);
    // The session takes a reference to the toolbar, so the toolbar has to exist before the session
    // is made.
    buildToolbarWindow();

    // EditingSessionOwner is a private base, so the conversion is made here, where it is
    // accessible; inside make_unique it would not compile.
    EditingSessionOwner& owner = *this;
    session_ = std::make_unique<EditingSession>(
        EditingSessionParts{.document = document_,
                            .canvas = *canvas_,
                            .toolbar = *toolbar_,
                            .panelHost = *request_.host,
                            .panelPlacement = ToolOptionsPanel::Placement::childWidget,
                            .showsMoreMenu = false,
                            .canTurn = false,
                            .closesAfterOutput = true},
        sessionServices(), owner);
    canvas_->setFocus(Qt::OtherFocusReason);
}

InlineCaptureEditorController::~InlineCaptureEditorController() {
    // The session's panel reads the canvas, and the canvas reads the document: both go before
    // the members they lean on.
    session_.reset();
    // Both are QPointers: if the host has already deleted these widgets they are null, and
    // deleting null does nothing. The canvas and handles go with the editor window, their parent.
    delete toolbarWindow_;
    delete editorWindow_;
}

// Most services pass straight through; pinning and the save path are wrapped because the session
// expects another signature. The wrappers capture copies of the services rather than this, so they
// do not depend on the controller being alive.
EditingSessionServices InlineCaptureEditorController::sessionServices() const {
    EditingSessionServices session;
    session.settings = services_.settings;
    session.hotKeys = services_.hotKeys;
    session.copyImage = services_.copyImage;
    // The image's pixels per point, so the pin opens at the size the selection had on screen.
    const double scale = request_.fullImage.width() / std::max(request_.screen.width(), 1.0);
    session.pinImage = [pin = services_.pinImage, scale](const QImage& image) {
        return pin(image, scale);
    };
    session.addToHistory = services_.addToHistory;
    session.removeFromHistory = services_.removeFromHistory;
    session.startPrivacyCheck = services_.startPrivacyCheck;
    // The service answers at once while the session expects a callback, so chosen runs before this
    // call returns. An empty answer is passed on like any other.
    session.askSavePath =
        [ask = services_.askSavePath](SaveFormat format, const QString& proposed,
                                      std::function<void(std::optional<QString>)> chosen) {
            chosen(ask(format, proposed));
        };
    session.showSaveFailure = services_.showSaveFailure;
    // A copy the clipboard refused says nothing and keeps the editor, drawing and all.
    session.showToast = services_.showToast;
    session.showProgress = services_.showProgress;
    session.hideProgress = services_.hideProgress;
    session.playSound = services_.playCaptureSound;
    session.now = services_.now;
    return session;
}

// The callbacks are stored in the handles view, so they hold a QPointer to the controller and do
// nothing once it is gone.
void InlineCaptureEditorController::wireHandles() {
    const QPointer<InlineCaptureEditorController> self(this);
    // A text box being typed is kept at once, so the press that finishes it also starts the
    // drag.
    handlesView_->onResizeStart = [self] {
        if (self && self->canvas_)
            self->canvas_->commitTextEditing();
    };
    handlesView_->onResize = [self](const QRectF& frame) {
        if (self)
            self->handleSelectionResize(frame);
    };
    handlesView_->onResizeEnd = [self] {
        if (self)
            self->finishSelectionResize();
    };
}

EditorCanvasView* InlineCaptureEditorController::canvas() const {
    return canvas_;
}
ModernToolbar* InlineCaptureEditorController::toolbar() const {
    return toolbar_;
}
ToolOptionsPanel* InlineCaptureEditorController::optionsPanel() const {
    return session_->optionsPanel();
}
EmojiPicker* InlineCaptureEditorController::emojiPicker() const {
    return session_->emojiPicker();
}
CaptureHandlesView* InlineCaptureEditorController::handlesView() const {
    return handlesView_;
}
QWidget* InlineCaptureEditorController::editorWindow() const {
    return editorWindow_;
}
QWidget* InlineCaptureEditorController::toolbarWindow() const {
    return toolbarWindow_;
}

// Without a host or an image nothing is built and onClose is not run, so the caller has to check
// for null. Otherwise the host is the editor's parent and the editor deletes itself after closing:
// the caller must not delete it.
InlineCaptureEditorController* openInlineCaptureEditor(InlineEditorRequest request,
                                                       InlineEditorServices services) {
    if (!request.host || request.fullImage.isNull())
        return nullptr;
    auto* editor = new InlineCaptureEditorController(std::move(request), std::move(services));
    editor->show();
    return editor;
}

void InlineCaptureEditorController::buildToolbarWindow() {
    toolbarWindow_ = new InlineToolbarWindow(request_.host);
    toolbarWindow_->hide();
    toolbar_ =
        new ModernToolbar(ModernToolbarMode::inlineEditor, *services_.settings, toolbarWindow_);
    // The toolbar keeps its preferred size, and the window around it adds the padding on both
    // sides. With a padding of 10, a toolbar of 500 by 40 sits at (10, 10) in a window of 520 by
    // 60.
    const QSize size = toolbar_->sizeHint();
    const int padding = static_cast<int>(InlineEditor::toolbarPadding);
    toolbar_->setGeometry(padding, padding, size.width(), size.height());
    toolbarWindow_->resize(size.width() + 2 * padding, size.height() + 2 * padding);
    positionToolbarWindow();
}

// The widgets are shown before the canvas takes the focus, and the host is the window activated,
// since the canvas lies inside it. After closing, this does nothing.
void InlineCaptureEditorController::show() {
    if (closed_ || !request_.host)
        return;
    editorWindow_->show();
    editorWindow_->raise();
    toolbarWindow_->show();
    toolbarWindow_->raise();
    request_.host->activateWindow();
    canvas_->setFocus(Qt::ActiveWindowFocusReason);
    // Accepts only the host as the window. The test of host comes first because a null window
    // would otherwise equal a null host.
    session_->installKeys(
        [host = request_.host](const QWidget* window) { return host && window == host; });
    session_->syncOptionsPanel();
    if (canvas_->tool() == EditorCanvasTool::emoji)
        session_->showEmojiPicker();
}

std::optional<QRectF> InlineCaptureEditorController::messageAnchor() const {
    if (!editorWindow_ || closed_)
        return std::nullopt;
    return selectionRect_;
}

void InlineCaptureEditorController::canvasDidChange(EditorCanvasView&) {
    // The canvas is still inside its gesture: refresh once it has returned.
    const QPointer<InlineCaptureEditorController> self(this);
    // The editor can close before the timer fires and still exist until its deferred deletion, so
    // closed_ is tested as well as the pointer.
    QTimer::singleShot(0, this, [self] {
        if (self && !self->closed_)
            self->session_->refreshFromCanvas();
    });
}

// The image is rendered before anything closes, so a failed render is reported and leaves the
// editor open with its drawings. A call during an export is ignored.
void InlineCaptureEditorController::openInEditorWindow(bool translate) {
    if (closed_ || session_->isExporting())
        return;
    // Has to come before rendering, or a text still being typed would be missing from the image.
    session_->finishPendingEdits();
    const std::optional<QImage> image = renderFlattenedImage(document_);
    if (!image) {
        session_->reportRenderFailure();
        return;
    }
    // Closing may take the controller with its host: keep what the hand-over needs.
    const auto open = services_.openInEditorWindow;
    closeEditor();
    if (open)
        open(*image, translate);
}

// The marks and the picture are copied out before closing, and the service runs afterwards from a
// local copy. With no marks the editor just closes and nothing is handed over.
void InlineCaptureEditorController::keepDrawingsInEditorWindow() {
    if (closed_)
        return;
    // A text still being typed is a drawing too.
    session_->finishPendingEdits();
    const QList<Annotation> marks = document_.annotations();
    // The picture the marks lie on, without them: the editor window draws them itself.
    const QImage picture = marks.isEmpty() ? QImage() : document_.displayImage();
    const auto keep = services_.keepDrawingsInEditorWindow;
    closeEditor();
    if (!marks.isEmpty() && keep)
        keep(picture, marks);
}

// closed_ is set before anything else, so a call that comes back here while the session ends or
// onClose runs returns at once. The widgets are only hidden; the destructor deletes them.
void InlineCaptureEditorController::closeEditor() {
    if (closed_)
        return;
    closed_ = true;
    session_->end();
    if (canvas_)
        canvas_->closeTextEditor();
    if (toolbarWindow_)
        toolbarWindow_->hide();
    if (editorWindow_)
        editorWindow_->hide();
    // The widgets may be inside the very click that closes us: they go with the controller,
    // after it has returned.
    deleteLater();
    // The callback is moved out of the request first: it cannot run twice, and it stays alive in
    // the local even if it destroys the controller. It comes last, so no member is touched after
    // it.
    if (auto onClose = std::exchange(request_.onClose, nullptr))
        onClose();
}
