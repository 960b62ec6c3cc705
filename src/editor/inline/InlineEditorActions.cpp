// What the in-place editor does with its capture: copy, save, pin, the hand-over to the editor
// window, undo and redo, and the options panel's commands. Every output is the flattened
// image of the document at the screenshot's own resolution.
#include "editor/inline/InlineCaptureEditorController.h"

#include "annotation/EditorCanvasView.h"
#include "app/AppSettings.h"
#include "app/FileNames.h"
#include "app/SaveDirectories.h"
#include "app/SettingKeys.h"
#include "editor/FlattenedImage.h"
#include "editor/ImageEncoding.h"
#include "editor/ImageExportError.h"
#include "editor/inline/InlineToolbarWindow.h"
#include "editor/options/ToolOptionsPanel.h"

#include <algorithm>

// Undo and redo change the document first and then share one refresh. The ocr and translate
// buttons share one hand-over and differ only in its flag. Several cases end in closeEditor(),
// which may destroy the controller, so no member is touched after the switch.
void InlineCaptureEditorController::performToolbarAction(ModernToolbarAction action) {
    switch (action) {
    case ModernToolbarAction::undo:
        m_document.undo();
        refreshAfterHistoryStep();
        break;
    case ModernToolbarAction::redo:
        m_document.redo();
        refreshAfterHistoryStep();
        break;
    case ModernToolbarAction::saveLocal:
        saveImage();
        break;
    case ModernToolbarAction::pin:
        pinImage();
        break;
    case ModernToolbarAction::cancel:
        closeEditor();
        break;
    case ModernToolbarAction::check:
        done();
        break;
    case ModernToolbarAction::ocr:
        openInEditorWindow(false);
        break;
    case ModernToolbarAction::translate:
        openInEditorWindow(true);
        break;
    case ModernToolbarAction::rotateLeft:
    case ModernToolbarAction::rotateRight:
        // A capture edited in place keeps its place on the screen: it never turns.
        break;
    }
}

void InlineCaptureEditorController::refreshAfterHistoryStep() {
    m_canvas->update();
    // The step may have brought back the selection of before a handle drag.
    fitWindowToCrop();
    // The undo and redo states and the options panel both depend on the step just taken, so they
    // are brought up to date after it, not before.
    updateUndoRedoState();
    syncOptionsPanel();
}

// The check button follows the user's primary save action: a file when it is local, the clipboard
// for any other value.
void InlineCaptureEditorController::done() {
    if (m_services.settings->primarySaveAction() == PrimarySaveAction::local)
        saveImage();
    else
        copyImage();
}

// Runs before each export, so that an edit still open on the canvas is in the flattened image.
// When the canvas reports that it committed something, the window is fitted to the document's crop
// again.
void InlineCaptureEditorController::finishPendingEdits() {
    if (m_canvas->commitPendingEdits())
        fitWindowToCrop();
}

// Gives none when the document cannot be rendered; each caller tests for that before using the
// image.
std::optional<QImage> InlineCaptureEditorController::flattened() const {
    return renderFlattenedImage(m_document);
}

void InlineCaptureEditorController::reportRenderFailure() {
    m_services.showToast(ImageExportError::renderFailed().localizedDescription(), editorAnchor());
}

// The time comes from the services and not straight from the system clock, so a caller can set it.
// Each call asks for it again.
QString InlineCaptureEditorController::proposedFileName(const QString& extension) const {
    return makeFileName(*m_services.settings, extension, m_services.now());
}

// Bytes the caller already has are reused; without them the image is encoded as PNG here. If that
// encoding fails, the history is skipped silently and the copy or save still counts as done.
void InlineCaptureEditorController::addToHistory(const QImage& image,
                                                 std::optional<QByteArray> png) {
    if (!png)
        png = encodeImage(image, SaveFormat::png, 1.0);
    if (png && m_services.addToHistory)
        m_services.addToHistory(*png, image);
}

// The function is tested as well as the setting, because calling an empty std::function throws.
void InlineCaptureEditorController::playSoundIfWanted() {
    if (m_services.settings->playCaptureSound() && m_services.playCaptureSound)
        m_services.playCaptureSound();
}

bool InlineCaptureEditorController::copyImage() {
    if (m_closed)
        return false;
    // Pending edits must be committed before flattening, or the copy would lack them.
    finishPendingEdits();
    const std::optional<QImage> image = flattened();
    if (!image) {
        reportRenderFailure();
        return false;
    }
    const std::optional<QByteArray> png = m_services.copyImage(*image, proposedFileName("png"));
    // A refused copy says nothing and keeps the editor, drawing and all.
    if (!png)
        return false;
    // The history gets the same bytes the clipboard took, so the image is not encoded a second
    // time. The toast is placed by the editor's anchor and therefore comes before closeEditor().
    addToHistory(*image, png);
    m_services.showToast(tr("已复制到剪贴板"), editorAnchor());
    playSoundIfWanted();
    closeEditor();
    return true;
}

// Paired with restoreAfterSavePanel(): a path that leaves the editor open after this call has to
// run the other one, or the editor stays hidden.
void InlineCaptureEditorController::clearScreenForSavePanel() {
    m_optionsPanel->hide();
    m_toolbarWindow->hide();
    m_editorWindow->hide();
    if (m_request.backdrop.orderOut)
        m_request.backdrop.orderOut();
}

void InlineCaptureEditorController::restoreAfterSavePanel() {
    if (m_request.backdrop.restore)
        m_request.backdrop.restore();
    // The backdrop returns first and the editor is raised next, then the toolbar, which so ends up
    // above both. The canvas takes the focus last, once it is visible again.
    m_editorWindow->show();
    m_editorWindow->raise();
    m_toolbarWindow->show();
    m_toolbarWindow->raise();
    m_canvas->setFocus(Qt::OtherFocusReason);
    syncOptionsPanel();
}

bool InlineCaptureEditorController::saveImage() {
    if (m_closed)
        return false;
    finishPendingEdits();
    const AppSettings& settings = *m_services.settings;
    const SaveFormat format = settings.saveFormat();
    const QString folder = resolveSaveDirectory(
        settings.defaults(), QString::fromLatin1(settingkeys::saveDirectoryBookmark));
    const QString proposed = folder + u'/' + proposedFileName(toRaw(format));

    clearScreenForSavePanel();
    // A nested event loop may delete this controller. The QPointer then turns null, and it is
    // tested before m_closed because reading a member of a deleted object is undefined.
    QPointer<InlineCaptureEditorController> self = this;
    const std::optional<QString> path = m_services.askSavePath(format, proposed);
    // The capture may have gone while the dialog was up.
    if (!self || m_closed)
        return false;
    // Cancelling, or an empty path, brings the editor back with its drawing. Nothing has been
    // rendered or written by then.
    if (!path || path->isEmpty()) {
        restoreAfterSavePanel();
        return false;
    }

    // Stays empty only if rendering, encoding and writing all succeed; each step runs only when
    // the one before it worked. The first reason found is the one shown.
    std::optional<QString> failure;
    const std::optional<QImage> image = flattened();
    std::optional<QByteArray> data;
    if (!image)
        failure = ImageExportError::renderFailed().localizedDescription();
    else if (!(data = encodeImage(*image, format, settings.imageQuality())))
        failure = ImageExportError::forFailedEncoding(format).localizedDescription();
    else
        failure = m_services.writeFile(*path, *data);
    if (failure) {
        m_services.showSaveFailure(*failure);
        // The alert can outlast the capture just as the dialog can, so the same test comes before
        // the windows are shown again.
        if (!self || m_closed)
            return false;
        restoreAfterSavePanel();
        return false;
    }

    // A PNG save hands its file bytes on to the history. With another format png starts empty, and
    // addToHistory() encodes the image unless the copy below supplies the bytes.
    std::optional<QByteArray> png = format == SaveFormat::png ? data : std::nullopt;
    if (settings.alsoCopyOnSave()) {
        // A refused copy does not undo the save: png keeps its value and the editor still closes.
        if (auto copied = m_services.copyImage(*image, proposedFileName("png")))
            png = std::move(copied);
    }
    addToHistory(*image, png);
    playSoundIfWanted();
    closeEditor();
    return true;
}

void InlineCaptureEditorController::pinImage() {
    if (m_closed)
        return;
    finishPendingEdits();
    const std::optional<QImage> image = flattened();
    if (!image) {
        reportRenderFailure();
        return;
    }
    // Pixels per point: a screenshot 2880 pixels wide on a screen 1440 points wide gives 2.0. The
    // lower bound of 1.0 prevents a division by zero for a screen without width.
    const double scale = m_request.fullImage.width() / std::max(m_request.screen.width(), 1.0);
    QPointer<InlineCaptureEditorController> self = this;
    const bool accepted = m_services.pinImage(*image, scale);
    if (!self || m_closed)
        return;
    // A refused pin keeps the editor, so the drawing is not lost with it.
    if (accepted && m_services.settings->pinClosesEditor())
        closeEditor();
}

void InlineCaptureEditorController::openInEditorWindow(bool translate) {
    if (m_closed)
        return;
    // The image is made while the document is still there; the local copy then outlives the
    // editor.
    finishPendingEdits();
    const std::optional<QImage> image = flattened();
    if (!image) {
        reportRenderFailure();
        return;
    }
    // Closing may take the controller with its host: keep what the hand-over needs.
    const auto open = m_services.openInEditorWindow;
    // From here on only locals are used. The editor is closed first, so it is gone by the time the
    // other window opens.
    closeEditor();
    if (open)
        open(*image, translate);
}

void InlineCaptureEditorController::performOptionsCommand(ToolOptionsAction command) {
    switch (command) {
    case ToolOptionsAction::privacyCheck:
        startPrivacyCheck();
        break;
    case ToolOptionsAction::cropCancel:
        // Cancelling needs a redraw but no refit; only applying a crop fits the window again.
        m_canvas->clearCropState();
        m_canvas->update();
        syncOptionsPanel();
        break;
    case ToolOptionsAction::cropApply:
        m_canvas->applyPendingCrop();
        fitWindowToCrop();
        syncOptionsPanel();
        break;
    case ToolOptionsAction::layerFront:
    case ToolOptionsAction::layerForward:
    case ToolOptionsAction::layerBackward:
    case ToolOptionsAction::layerBack:
    case ToolOptionsAction::deleteSelected:
    case ToolOptionsAction::watermarkAdd:
    case ToolOptionsAction::watermarkClear:
        break;
    }
}

void InlineCaptureEditorController::startPrivacyCheck() {
    // Without a provided check the command does nothing. The canvas is passed by reference, so the
    // check works on the live one.
    if (m_services.startPrivacyCheck)
        m_services.startPrivacyCheck(*m_canvas, editorAnchor());
}
