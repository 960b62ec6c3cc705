// What the editor window adds to its editing session: the services the session reaches through
// the window's own, the edited pin, the sidebar that a changed image drops, and the window's
// alerts. Everything else the toolbar, keys and panel do is the session's.
#include "editor/window/EditorWindowController.h"

#include "annotation/EditorCanvasView.h"
#include "annotation/EditorDocument.h"
#include "app/HotKeyStore.h"
#include "editor/EditingSession.h"
#include "editor/FlattenedImage.h"
#include "editor/window/EditorWindow.h"

#include <QCoreApplication>

// Called from the constructor. The settings and hot key pointers are taken at that moment and must
// outlive the session; the lambdas call services() afresh on each use, so a field replaced later
// still takes effect there.
EditingSessionServices EditorWindowController::sessionServices() {
    EditingSessionServices session;
    session.settings = &services().settings();
    session.hotKeys = &HotKeyStore::shared();
    session.copyImage = [](QFuture<std::optional<QImage>> image, const QString& fileName) {
        return services().copyImage(std::move(image), fileName);
    };
    session.pinImage = [](const QImage& image) { return services().pinImage(image); };
    session.startPrivacyCheck = [](EditorCanvasView& canvas, const std::optional<QRectF>& anchor) {
        services().startPrivacyReview(canvas, anchor);
    };
    // Dialogs and alerts may be asked for after this object is deleted, so those lambdas hold a
    // guarded pointer and do nothing once it is null. The others capture nothing.
    const QPointer<EditorWindowController> self(this);
    session.askSavePath = [self](SaveFormat format, const QString& proposed,
                                 std::function<void(std::optional<QString>)> chosen) {
        // With the editor gone, chosen is dropped without being called.
        if (self)
            services().askSavePath(self->window(), format, proposed, std::move(chosen));
    };
    session.showSaveFailure = [self](const QString& reason) {
        if (self)
            self->showAlert(tr("保存失败"), reason);
    };
    session.showCopyFailure = [self](const QString& reason) {
        if (self)
            self->showAlert(tr("复制失败"), reason);
    };
    session.showToast = [](const QString& message, const std::optional<QRectF>& anchor) {
        services().showToast(message, anchor);
    };
    session.showProgress = [](const QString& message, const std::optional<QRectF>& anchor) {
        return services().showProgress(message, anchor);
    };
    session.hideProgress = [](const QUuid& token) { services().hideProgress(token); };
    session.playSound = [] { services().playSound(); };
    session.now = &QDateTime::currentDateTime;
    return session;
}

ToolOptionsPanel* EditorWindowController::optionsPanel() const {
    return session_->optionsPanel();
}

EmojiPicker* EditorWindowController::emojiPicker() const {
    return session_->emojiPicker();
}

bool EditorWindowController::isExporting() const {
    return session_->isExporting();
}

// The window is raised first so that an alert about it does not appear while the window is buried
// behind others.
void EditorWindowController::showAlert(const QString& message, const QString& details) {
    window_->raise();
    window_->activateWindow();
    services().showAlert(window_.get(), message, details);
}

// Listeners hear of the change before the overlays go. Without dropsOverlays the sidebar and the
// translation marks stay.
void EditorWindowController::displayWillChange(bool dropsOverlays) {
    Q_EMIT displayImageChanged();
    if (dropsOverlays)
        hideSidebar(true);
}

// False means no pin is being edited, so the caller has to deliver the image another way. True
// means the pin case was taken, whether or not the replacement worked; the window closes only on
// success.
bool EditorWindowController::updateEditedPin() {
    if (!editingPinID_)
        return false;
    const auto image = renderFlattenedImage(*document_);
    if (!image)
        return true;
    if (const auto problem = services().replacePinImage(*editingPinID_, *image)) {
        showAlert(tr("保存失败"), *problem);
        return true;
    }
    // close() ends in deleteLater, so this object survives the return to the caller.
    close();
    return true;
}

void EditorWindowController::saveDialogWillOpen() {
    // The panel is a separate tool window, so it has to be hidden explicitly; the pointer may be
    // null.
    if (ToolOptionsPanel* panel = optionsPanel())
        panel->hide();
}

// This and the plain forwards below keep no state of their own. They need session_, which exists
// from the end of the constructor on.
void EditorWindowController::chooseTool(EditorCanvasTool tool) {
    session_->chooseTool(tool);
}

void EditorWindowController::performToolbarAction(ModernToolbarAction action) {
    session_->performToolbarAction(action);
}

void EditorWindowController::zoom(ModernToolbarZoomCommand command) {
    session_->zoom(command);
}

void EditorWindowController::performOptionsAction(ToolOptionsAction action) {
    session_->performOptionsAction(action);
}

void EditorWindowController::done() {
    session_->done();
}

void EditorWindowController::saveImage(bool closeAfterSave) {
    session_->saveImage(closeAfterSave);
}

void EditorWindowController::pinImage() {
    session_->pinImage();
}

void EditorWindowController::copyImage() {
    session_->copyImage(false);
}

void EditorWindowController::rotateLeft() {
    session_->rotate(false);
}

void EditorWindowController::rotateRight() {
    session_->rotate(true);
}

void EditorWindowController::undo() {
    session_->undo();
}

void EditorWindowController::redo() {
    session_->redo();
}

void EditorWindowController::startOCR(bool translate) {
    // Between closing and the deferred deletion this object still exists; starting recognition
    // then would undo the cancelOCR of windowWillClose.
    if (closed_)
        return;
    services().startOCR(*this, translate);
}
