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

#include <QCoreApplication>
#include <QDateTime>
#include <QFuture>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// An output still running by then shows a progress message, so that quick ones do not flash
// one.
constexpr int progressDelayMs = 250;

struct WrittenImage {
    // Why the image was not written, in the user's words; none when it was.
    std::optional<QString> problem;
    QImage image;
};

// Flattens, encodes and writes on a worker thread.
WrittenImage flattenAndWrite(const FlatteningInput& input, SaveFormat format, double quality,
                             const QString& path) {
    const auto image = input.render();
    if (!image)
        return {ImageExportError::renderFailed().localizedDescription(), {}};
    return {writeEncodedImage(*image, format, quality, path), *image};
}

} // namespace

void EditorWindowController::beginExport(const QString& progressMessage) {
    exporting_ = true;
    const int generation = ++exportGeneration_;
    QTimer::singleShot(progressDelayMs, this, [this, generation, progressMessage] {
        if (exporting_ && generation == exportGeneration_ && !exportProgress_)
            exportProgress_ = services().showProgress(progressMessage, anchorFrame());
    });
}

void EditorWindowController::endExport() {
    exporting_ = false;
    if (exportProgress_)
        services().hideProgress(*std::exchange(exportProgress_, std::nullopt));
}

void EditorWindowController::showAlert(const QString& message, const QString& details) {
    window_->raise();
    window_->activateWindow();
    services().showAlert(window_.get(), message, details);
}

void EditorWindowController::done() {
    if (exporting_ || closed_)
        return;
    finishPendingEdits();
    if (editingPinID_) {
        replacePinImage();
        return;
    }
    if (services().settings().primarySaveAction() == PrimarySaveAction::local) {
        saveImage(true);
        return;
    }
    copyToClipboard(true);
}

void EditorWindowController::copyImage() {
    if (exporting_ || closed_)
        return;
    finishPendingEdits();
    copyToClipboard(false);
}

void EditorWindowController::copyToClipboard(bool closeAfterCopy) {
    const QString fileName =
        makeFileName(services().settings(), QStringLiteral("png"), QDateTime::currentDateTime());
    beginExport(tr("正在复制…"));
    QtConcurrent::run([input = FlatteningInput::of(*document_)] {
        return input.render();
    }).then(this, [this, fileName, closeAfterCopy](const std::optional<QImage>& image) {
        if (!image) {
            finishCopy(ImageExportError::renderFailed().localizedDescription(), closeAfterCopy);
            return;
        }
        services().copyImage(*image, fileName).then(this, [this, closeAfterCopy](bool taken) {
            finishCopy(taken ? std::nullopt : std::optional(tr("无法把图片放到剪贴板。")),
                       closeAfterCopy);
        });
    });
}

void EditorWindowController::finishCopy(const std::optional<QString>& problem,
                                        bool closeAfterCopy) {
    endExport();
    if (closed_)
        return;
    Q_EMIT copyFinished(!problem);
    if (problem) {
        // The edits stay: closing now would lose them with nothing on the clipboard.
        if (closeAfterCopy)
            showAlert(tr("复制失败"), *problem);
        return;
    }
    services().showToast(tr("已复制到剪贴板"), anchorFrame());
    if (services().settings().playCaptureSound())
        services().playSound();
    if (closeAfterCopy)
        close();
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
    if (exporting_ || closed_)
        return;
    finishPendingEdits();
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
    if (exporting_ || closed_)
        return;
    finishPendingEdits();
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
    beginExport(tr("正在保存…"));
    const double quality = services().settings().imageQuality();
    QtConcurrent::run(&flattenAndWrite, FlatteningInput::of(*document_), format, quality, path)
        .then(this, [this, closeAfterSave](const WrittenImage& written) {
            finishSave(written.problem, written.image, closeAfterSave);
        });
}

void EditorWindowController::finishSave(const std::optional<QString>& problem, const QImage& image,
                                        bool closeAfterSave) {
    endExport();
    if (closed_)
        return;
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

void EditorWindowController::finishPendingEdits() {
    if (canvas_->pendingCrop()) {
        Q_EMIT displayImageChanged();
        hideSidebar(true);
    }
    canvas_->commitPendingEdits();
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
