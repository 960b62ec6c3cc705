// What an editing session makes of its image: copy, save and pin, and Done that picks one. The
// flattening and the encoding run on a worker, so that a large image does not stop the
// interface; a progress message shows when that takes longer than a moment.
#include "editor/EditingSession.h"

#include "annotation/EditorCanvasView.h"
#include "annotation/EditorDocument.h"
#include "app/AppSettings.h"
#include "app/FileNames.h"
#include "editor/EditorLog.h"
#include "editor/FlattenedImage.h"
#include "editor/ImageEncoding.h"
#include "editor/ImageExportError.h"
#include "editor/SavePath.h"

#include <QCoreApplication>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Gives lupdate the context of the texts below, the one they have always been translated in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EditorWindowController)
};

// An output still running by then shows a progress message, so that quick ones do not flash
// one.
constexpr int progressDelayMs = 250;

struct WrittenImage {
    // Why the image was not written, in the user's words; none when it was.
    std::optional<QString> problem;
    QImage image;
    // The image as PNG, when asked for: the very bytes written when the format is PNG.
    std::optional<QByteArray> png;
};

WrittenImage flattenAndWrite(const FlatteningInput& input, SaveFormat format, double quality,
                             const QString& path, bool wantsPng) {
    const auto image = input.render();
    if (!image)
        return {ImageExportError::renderFailed().localizedDescription(), {}, {}};
    QByteArray written;
    WrittenImage result{writeEncodedImage(*image, format, quality, path, &written), *image, {}};
    if (!result.problem && wantsPng)
        result.png = format == SaveFormat::png ? std::optional(written)
                                               : encodeImage(*image, SaveFormat::png, 1.0);
    return result;
}

} // namespace

void EditingSession::beginExport(const QString& progressMessage) {
    exporting_ = true;
    const int generation = ++exportGeneration_;
    QTimer::singleShot(progressDelayMs, this, [this, generation, progressMessage] {
        if (exporting_ && generation == exportGeneration_ && !exportProgress_)
            exportProgress_ = services_.showProgress(progressMessage, owner_.messageAnchor());
    });
}

void EditingSession::endExport() {
    exporting_ = false;
    if (exportProgress_)
        services_.hideProgress(*std::exchange(exportProgress_, std::nullopt));
}

void EditingSession::reportRenderFailure() {
    services_.showToast(ImageExportError::renderFailed().localizedDescription(),
                        owner_.messageAnchor());
}

void EditingSession::playSoundIfWanted() {
    if (services_.settings->playCaptureSound() && services_.playSound)
        services_.playSound();
}

QString EditingSession::copyFileName() const {
    return makeFileName(*services_.settings, QStringLiteral("png"), services_.now());
}

void EditingSession::done() {
    if (!mayStartOutput())
        return;
    finishPendingEdits();
    if (owner_.updateEditedPin())
        return;
    if (services_.settings->primarySaveAction() == PrimarySaveAction::local)
        saveImage(true);
    else
        copyImage(true);
}

void EditingSession::copyImage(bool closeAfterCopy) {
    if (!mayStartOutput())
        return;
    finishPendingEdits();
    const QString fileName = copyFileName();
    beginExport(Texts::tr("正在复制…"));
    QtConcurrent::run([input = FlatteningInput::of(document_)] {
        return input.render();
    }).then(this, [this, fileName, closeAfterCopy](const std::optional<QImage>& image) {
        if (!image) {
            finishCopy(std::nullopt, std::nullopt, closeAfterCopy);
            return;
        }
        services_.copyImage(*image, fileName)
            .then(this, [this, image, closeAfterCopy](const std::optional<QByteArray>& png) {
                finishCopy(image, png, closeAfterCopy);
            });
    });
}

void EditingSession::finishCopy(const std::optional<QImage>& image,
                                const std::optional<QByteArray>& png, bool closeAfterCopy) {
    endExport();
    if (ended_)
        return;
    Q_EMIT copyFinished(png.has_value());
    if (!png) {
        // The edits stay: closing now would lose them with nothing on the clipboard.
        const QString problem = image ? Texts::tr("无法把图片放到剪贴板。")
                                      : ImageExportError::renderFailed().localizedDescription();
        if (closeAfterCopy && services_.showCopyFailure)
            services_.showCopyFailure(problem);
        else if (!image)
            reportRenderFailure();
        return;
    }
    // The history keeps the very bytes the clipboard got: no second encode.
    if (services_.addToHistory)
        services_.addToHistory(*png, *image);
    services_.showToast(Texts::tr("已复制到剪贴板"), owner_.messageAnchor());
    playSoundIfWanted();
    if (closeAfterCopy)
        owner_.closeEditor();
}

void EditingSession::saveImage(bool closeAfterSave) {
    if (!mayStartOutput())
        return;
    finishPendingEdits();
    const SaveFormat format = services_.settings->saveFormat();
    const QString proposed = proposedSavePath(*services_.settings, format, services_.now());
    owner_.saveDialogWillOpen();
    const QPointer<EditingSession> self(this);
    services_.askSavePath(
        format, proposed, [self, format, closeAfterSave](std::optional<QString> path) {
            // The editor may have gone while the dialog was up.
            if (!self || self->ended_)
                return;
            if (!path || path->isEmpty()) {
                self->owner_.saveDialogDidNotSave();
                return;
            }
            self->writeImage(pathWithFormatExtension(*path, format), format, closeAfterSave);
        });
}

void EditingSession::writeImage(const QString& path, SaveFormat format, bool closeAfterSave) {
    beginExport(Texts::tr("正在保存…"));
    const double quality = services_.settings->imageQuality();
    const bool wantsPng = bool(services_.addToHistory);
    QtConcurrent::run(&flattenAndWrite, FlatteningInput::of(document_), format, quality, path,
                      wantsPng)
        .then(this, [this, closeAfterSave](const WrittenImage& written) {
            finishSave(written.problem, written.image, written.png, closeAfterSave);
        });
}

void EditingSession::finishSave(const std::optional<QString>& problem, const QImage& image,
                                const std::optional<QByteArray>& png, bool closeAfterSave) {
    endExport();
    if (ended_)
        return;
    if (problem) {
        qCInfo(lcEditor) << "saving the edited image failed";
        const QPointer<EditingSession> self(this);
        services_.showSaveFailure(*problem);
        // The alert is modal: the editor may have gone meanwhile.
        if (!self || ended_)
            return;
        owner_.saveDialogDidNotSave();
        Q_EMIT saveFinished(false);
        return;
    }
    if (services_.settings->alsoCopyOnSave())
        (void)services_.copyImage(image, copyFileName());
    if (png && services_.addToHistory)
        services_.addToHistory(*png, image);
    playSoundIfWanted();
    Q_EMIT saveFinished(true);
    if (closeAfterSave)
        owner_.closeEditor();
    else
        syncOptionsPanel();
}

void EditingSession::pinImage() {
    if (!mayStartOutput())
        return;
    finishPendingEdits();
    if (owner_.updateEditedPin())
        return;
    const std::optional<QImage> image = renderFlattenedImage(document_);
    if (!image) {
        reportRenderFailure();
        return;
    }
    const QPointer<EditingSession> self(this);
    const bool accepted = services_.pinImage(*image);
    if (!self || ended_)
        return;
    // A refused pin keeps the editor, so the drawing is not lost with it.
    if (accepted && services_.settings->pinClosesEditor())
        owner_.closeEditor();
}
