// What the editor window does with its image: finish, save, pin, copy, turn, undo and redo, the
// options panel's commands and the privacy check. Every output is the flattened image.
#include "editor/window/EditorWindowController.h"

#include "annotation/EditorCanvasView.h"
#include "annotation/EditorDocument.h"
#include "app/AppSettings.h"
#include "app/FileNames.h"
#include "app/SaveDirectories.h"
#include "app/SettingKeys.h"
#include "editor/DragTempFiles.h"
#include "editor/EditorLog.h"
#include "editor/FlattenedImage.h"
#include "editor/ImageEncoding.h"
#include "editor/ImageExportError.h"
#include "editor/options/ToolOptionsPanel.h"
#include "editor/window/EditorWindow.h"
#include "editor/window/SavePath.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFuture>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// A save that has not finished by then shows a progress message, so that quick saves do not
// flash one.
constexpr int progressDelayMs = 250;

// Encodes and writes on a worker thread; the reason in the user's words when either failed.
std::optional<QString> encodeAndWrite(const QImage& image, SaveFormat format, double quality,
                                      const QString& path) {
    const auto data = encodeImage(image, format, quality);
    if (!data)
        return ImageExportError::forFailedEncoding(format).localizedDescription();
    return writePrivateFile(path, *data);
}

} // namespace

void EditorWindowController::showAlert(const QString& message, const QString& details) {
    window_->raise();
    window_->activateWindow();
    services().showAlert(window_.get(), message, details);
}

void EditorWindowController::done() {
    if (saving_ || closed_)
        return;
    canvas_->commitTextEditing();
    if (editingPinID_) {
        replacePinImage();
        return;
    }
    if (services().settings().primarySaveAction() == PrimarySaveAction::local) {
        saveImage(true);
        return;
    }
    if (const auto failure = copyToClipboard()) {
        // The edits stay: closing now would lose them with nothing on the clipboard.
        showAlert(tr("复制失败"), *failure);
        return;
    }
    close();
}

bool EditorWindowController::copyImage() {
    return !closed_ && !copyToClipboard();
}

std::optional<QString> EditorWindowController::copyToClipboard() {
    canvas_->commitTextEditing();
    AppSettings& settings = services().settings();
    const QString fileName =
        makeFileName(settings, QStringLiteral("png"), QDateTime::currentDateTime());
    const auto image = renderFlattenedImage(*document_);
    if (!image)
        return ImageExportError::renderFailed().localizedDescription();
    if (!services().copyImage(*image, fileName))
        return tr("无法把图片放到剪贴板。");
    services().showToast(tr("已复制到剪贴板"), anchorFrame());
    if (settings.playCaptureSound())
        services().playSound();
    return std::nullopt;
}

void EditorWindowController::replacePinImage() {
    const auto image = renderFlattenedImage(*document_);
    if (!image)
        return;
    if (const auto problem = services().replacePinImage(*editingPinID_, *image)) {
        showAlert(tr("保存失败"), *problem);
        return;
    }
    close();
}

void EditorWindowController::pinImage() {
    if (saving_ || closed_)
        return;
    canvas_->commitTextEditing();
    if (editingPinID_) {
        replacePinImage();
        return;
    }
    const auto image = renderFlattenedImage(*document_);
    if (!image)
        return;
    // A refused image keeps the window and its edits, whatever the preference says.
    if (services().pinImage(*image) && services().settings().pinClosesEditor())
        close();
}

void EditorWindowController::saveImage(bool closeAfterSave) {
    if (saving_ || closed_)
        return;
    canvas_->commitTextEditing();
    AppSettings& settings = services().settings();
    const SaveFormat format = settings.saveFormat();
    const QString folder = resolveSaveDirectory(
        settings.defaults(), QString::fromLatin1(settingkeys::saveDirectoryBookmark));
    const QString proposed =
        folder + u'/' + makeFileName(settings, toRaw(format), QDateTime::currentDateTime());
    optionsPanel_->hide();
    const QPointer<EditorWindowController> self(this);
    services().askSavePath(window_.get(), format, proposed,
                           [self, format, closeAfterSave](std::optional<QString> path) {
                               if (!self || self->closed_ || !path || path->isEmpty())
                                   return;
                               self->writeImage(pathWithFormatExtension(*path, format), format,
                                                closeAfterSave);
                           });
}

void EditorWindowController::writeImage(const QString& path, SaveFormat format,
                                        bool closeAfterSave) {
    const auto image = renderFlattenedImage(*document_);
    if (!image) {
        finishSave(ImageExportError::renderFailed().localizedDescription(), {}, closeAfterSave);
        return;
    }
    saving_ = true;
    const double quality = services().settings().imageQuality();
    const QPointer<EditorWindowController> self(this);
    QTimer::singleShot(progressDelayMs, this, [self] {
        if (self && self->saving_ && !self->saveProgress_)
            self->saveProgress_ = services().showProgress(tr("正在保存…"), self->anchorFrame());
    });
    QtConcurrent::run(&encodeAndWrite, *image, format, quality, path)
        .then(this, [this, image = *image, closeAfterSave](std::optional<QString> problem) {
            finishSave(problem, image, closeAfterSave);
        });
}

void EditorWindowController::finishSave(const std::optional<QString>& problem, const QImage& image,
                                        bool closeAfterSave) {
    saving_ = false;
    if (saveProgress_)
        services().hideProgress(*std::exchange(saveProgress_, std::nullopt));
    if (problem) {
        qCInfo(lcEditor) << "saving the edited image failed";
        showAlert(tr("保存失败"), *problem);
        Q_EMIT saveFinished(false);
        return;
    }
    AppSettings& settings = services().settings();
    if (settings.alsoCopyOnSave())
        services().copyImage(image, defaultImageFileName());
    if (settings.playCaptureSound())
        services().playSound();
    Q_EMIT saveFinished(true);
    if (closeAfterSave)
        close();
    else
        syncOptionsPanel();
}

void EditorWindowController::rotateLeft() {
    rotate(false);
}

void EditorWindowController::rotateRight() {
    rotate(true);
}

void EditorWindowController::rotate(bool clockwise) {
    Q_EMIT displayImageChanged();
    hideSidebar(true);
    document_->rotate(clockwise);
    canvas_->clearCropState();
    canvas_->update();
    canvas_->zoomToFit();
    updateUndoRedoState();
    syncOptionsPanel();
}

void EditorWindowController::undo() {
    Q_EMIT displayImageChanged();
    document_->undo();
    canvas_->clearCropState();
    canvas_->update();
    updateUndoRedoState();
    syncOptionsPanel();
}

void EditorWindowController::redo() {
    Q_EMIT displayImageChanged();
    document_->redo();
    canvas_->clearCropState();
    canvas_->update();
    updateUndoRedoState();
    syncOptionsPanel();
}

void EditorWindowController::performOptionsAction(ToolOptionsAction action) {
    switch (action) {
    case ToolOptionsAction::layerFront:
        canvas_->bringSelectedToFront();
        updateUndoRedoState();
        return;
    case ToolOptionsAction::layerForward:
        canvas_->moveSelectedLayer(1);
        updateUndoRedoState();
        return;
    case ToolOptionsAction::layerBackward:
        canvas_->moveSelectedLayer(-1);
        updateUndoRedoState();
        return;
    case ToolOptionsAction::layerBack:
        canvas_->sendSelectedToBack();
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
        canvas_->addWatermark();
        return;
    case ToolOptionsAction::watermarkClear:
        canvas_->removeAllWatermarks();
        return;
    case ToolOptionsAction::privacyCheck:
        startPrivacyCheck();
        return;
    }
}

void EditorWindowController::deleteSelectedAnnotation() {
    const std::optional<QUuid> id = document_->selectedID();
    if (!id)
        return;
    QList<Annotation> annotations = document_->annotations();
    const auto found = std::find_if(annotations.begin(), annotations.end(),
                                    [&](const Annotation& mark) { return mark.id() == *id; });
    if (found == annotations.end())
        return;
    const EditorDocument::Snapshot before = document_->makeSnapshot();
    annotations.erase(found);
    document_->setAnnotations(annotations);
    document_->setSelectedID(std::nullopt);
    document_->pushUndo(before);
    canvas_->update();
    syncOptionsPanel();
    updateUndoRedoState();
}

void EditorWindowController::applyCrop() {
    Q_EMIT displayImageChanged();
    hideSidebar(true);
    canvas_->applyPendingCrop();
}

void EditorWindowController::cancelCrop() {
    canvas_->clearCropState();
    canvas_->update();
}

void EditorWindowController::startPrivacyCheck() {
    services().startPrivacyReview(*canvas_, anchorFrame());
}

void EditorWindowController::startOCR(bool translate) {
    if (closed_)
        return;
    services().startOCR(*this, translate);
}
