// What an editing session makes of its image: copy, save and pin, and Done that picks one. The
// flattening and the encoding run on a worker, so that a large image does not stop the
// interface; a progress message shows when that takes longer than a moment.
#include "editor/EditingSession.h"

#include "annotation/EditorCanvasView.h"
#include "annotation/EditorDocument.h"
#include "app/AppSettings.h"
#include "app/FileNames.h"
#include "app/WhenFinished.h"
#include "editor/CaptureCopies.h"
#include "editor/EditorLog.h"
#include "editor/FlattenedImage.h"
#include "imaging/ImageEncoding.h"
#include "imaging/ImageExportError.h"
#include "output/ImageSaveFlow.h"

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

bool EditingSession::beginOutput() {
    if (exporting_ || ended_)
        return false;
    finishPendingEdits();
    return true;
}

QString EditingSession::copyFileName() const {
    return makeFileName(*services_.settings, QStringLiteral("png"), services_.now());
}

void EditingSession::done() {
    if (!beginOutput())
        return;
    if (owner_.updateEditedPin())
        return;
    if (services_.settings->primarySaveAction() == PrimarySaveAction::local)
        saveImage(true);
    else
        copyImage(true);
}

void EditingSession::copyImage(bool closeAfterCopy) {
    if (!beginOutput())
        return;
    const QString fileName = copyFileName();
    beginExport(Texts::tr("正在复制…"));
    FlatteningInput input = FlatteningInput::of(document_);
    // Known before the clipboard is taken: a copy that cannot be made leaves it alone.
    if (input.displayImage.isNull()) {
        finishCopy(std::nullopt, std::nullopt, closeAfterCopy);
        return;
    }
    // The clipboard is taken before the flattening, so that another program's paste right
    // after Ctrl+C waits for this image rather than getting the one before.
    const QFuture<std::optional<QImage>> image =
        QtConcurrent::run([input = std::move(input)] { return input.render(); });
    // A copy given up on its way (cancelled, its promise dropped) is a failed one: the export
    // ends either way, or the editor would never take another output.
    QFuture<std::optional<ClipboardCopy>> copied =
        services_.copyImage(image, fileName).onCanceled([] {
            return std::optional<ClipboardCopy>();
        });
    thenWhileAlive(
        copied, this, [this, image, closeAfterCopy](const std::optional<ClipboardCopy>& copy) {
            // The PNG is made from the image, which is there by then; only a copy
            // refused at once comes before it.
            QFuture<std::optional<QImage>> made = image;
            made.waitForFinished();
            finishCopy(made.resultCount() > 0 ? made.result() : std::nullopt, copy, closeAfterCopy);
        });
}

void EditingSession::noteCopy(const std::optional<ClipboardCopy>& copy) {
    if (copy)
        CaptureCopies::of(canvas_).add(copy->file);
}

void EditingSession::keepInHistory(const QByteArray& png, const QImage& image) {
    if (!services_.addToHistory)
        return;
    const QUuid id = services_.addToHistory(png, image);
    // A picture the user masks afterwards must not stay readable among the recent captures.
    if (!id.isNull() && services_.removeFromHistory)
        CaptureCopies::of(canvas_).addHistoryEntry(
            [remove = services_.removeFromHistory, id] { remove(id); });
}

void EditingSession::finishCopy(const std::optional<QImage>& image,
                                const std::optional<ClipboardCopy>& copy, bool closeAfterCopy) {
    endExport();
    // Noted even when the editor has gone: the canvas, and with it the note, goes with it.
    noteCopy(copy);
    if (ended_)
        return;
    Q_EMIT copyFinished(copy.has_value());
    if (!copy) {
        // The edits stay: closing now would lose them with nothing on the clipboard.
        const QString problem = image ? Texts::tr("无法把图片放到剪贴板。")
                                      : ImageExportError::renderFailed().localizedDescription();
        if (closeAfterCopy && services_.showCopyFailure)
            services_.showCopyFailure(problem);
        else if (!image)
            reportRenderFailure();
        else
            services_.showToast(Texts::tr("复制失败"), owner_.messageAnchor());
        return;
    }
    // The history keeps the very bytes the clipboard got: no second encode.
    keepInHistory(copy->png, *image);
    services_.showToast(Texts::tr("已复制到剪贴板"), owner_.messageAnchor());
    playSoundIfWanted();
    if (closeAfterCopy)
        owner_.closeEditor();
}

void EditingSession::saveImage(bool closeAfterSave) {
    if (!beginOutput())
        return;
    const QPointer<EditingSession> self(this);
    ImageSaveFlow flow;
    flow.leaveScreen = [this] { owner_.saveDialogWillOpen(); };
    flow.askPath = services_.askSavePath;
    // The editor may have gone while the dialog or the alert was up.
    flow.stillWanted = [self] { return self && !self->ended_; };
    flow.write = [this](const QString& path, SaveFormat format,
                        std::function<void(const WrittenImage&)> written) {
        writeImage(path, format, std::move(written));
    };
    flow.showFailure = [this, self](const QString& reason) {
        qCInfo(lcEditor) << "saving the edited image failed";
        services_.showSaveFailure(reason);
        if (self && !ended_)
            Q_EMIT saveFinished(false);
    };
    flow.comeBack = [this] { owner_.saveDialogDidNotSave(); };
    flow.saved = [this, closeAfterSave](const WrittenImage& written) {
        finishSave(written, closeAfterSave);
    };
    flow.run(*services_.settings, services_.now());
}

void EditingSession::writeImage(const QString& path, SaveFormat format,
                                std::function<void(const WrittenImage&)> written) {
    beginExport(Texts::tr("正在保存…"));
    const double quality = services_.settings->imageQuality();
    const bool wantsPng = bool(services_.addToHistory);
    thenWhileAlive(QtConcurrent::run(&flattenAndWrite, FlatteningInput::of(document_), format,
                                     quality, path, wantsPng),
                   this, [this, written = std::move(written)](const WrittenImage& result) {
                       endExport();
                       written(result);
                   });
}

void EditingSession::finishSave(const WrittenImage& written, bool closeAfterSave) {
    // The editor may close before the copy is on the clipboard; the copy goes on without it.
    if (services_.settings->alsoCopyOnSave())
        thenWhileAlive(services_.copyImage(QtFuture::makeReadyFuture(std::optional(written.image)),
                                           copyFileName()),
                       this, [this](const std::optional<ClipboardCopy>& copy) { noteCopy(copy); });
    if (written.png)
        keepInHistory(*written.png, written.image);
    playSoundIfWanted();
    Q_EMIT saveFinished(true);
    if (closeAfterSave)
        owner_.closeEditor();
    else
        syncOptionsPanel();
}

void EditingSession::pinImage() {
    if (!beginOutput())
        return;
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
