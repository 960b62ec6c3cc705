// What the capture controller does with the choice the user made on the overlay: copy, save,
// pin, recognise, edit in place, or cancel. Everything runs synchronously inside the
// overlay's report, but for the copy's PNG, made on a worker after the clipboard is taken; the
// dialogs and alerts are modal.
#include "capture/CaptureController.h"

#include "app/AppSettings.h"
#include "app/FileNames.h"
#include "app/WhenFinished.h"
#include "capture/CaptureLog.h"
#include "capture/SelectionCrop.h"
#include "capture/SelectionOverlayController.h"
#include "imaging/ImageEncoding.h"
#include "imaging/ImageExportError.h"
#include "output/ImageSaveFlow.h"

#include <QCoreApplication>
#include <QScreen>

namespace {

// The selection on the desktop: the overlay reports it relative to its screen.
QRectF onDesktop(const QScreen& screen, const QRectF& rect) {
    return rect.translated(screen.geometry().topLeft());
}

} // namespace

void CaptureController::handleSelectionAction(const SelectionAction& action,
                                              const QImage& fullScreen, QScreen& screen,
                                              SelectionOverlayController& overlay) {
    // An overlay that is no longer ours (closed, replaced) reports nothing any more.
    if (selectionOverlay_.get() != &overlay)
        return;
    switch (action.kind) {
    case SelectionAction::Kind::edit:
        editInPlace(action, fullScreen, screen, overlay);
        return;
    case SelectionAction::Kind::check:
        confirmSelection(fullScreen, screen, action.rect);
        return;
    case SelectionAction::Kind::saveLocal:
        saveSelection(fullScreen, screen, action.rect, std::nullopt);
        return;
    case SelectionAction::Kind::ocr:
        recognizeSelection(fullScreen, screen, action.rect, false);
        return;
    case SelectionAction::Kind::translate:
        recognizeSelection(fullScreen, screen, action.rect, true);
        return;
    case SelectionAction::Kind::pin:
        pinSelection(fullScreen, screen, action.rect);
        return;
    case SelectionAction::Kind::doubleClick:
        performDoubleClickAction(fullScreen, screen, action.rect);
        return;
    case SelectionAction::Kind::cancel:
        closeOverlay();
        return;
    }
}

std::optional<QImage> CaptureController::cropSelection(const QImage& fullScreen, QScreen& screen,
                                                       const QRectF& rect) const {
    return ::cropSelection(fullScreen, QSizeF(screen.geometry().size()), rect);
}

void CaptureController::confirmSelection(const QImage& fullScreen, QScreen& screen,
                                         const QRectF& rect) {
    if (services_.settings().primarySaveAction() == PrimarySaveAction::local)
        saveSelection(fullScreen, screen, rect, std::nullopt);
    else
        copySelection(fullScreen, screen, rect);
}

QFuture<std::optional<QByteArray>> CaptureController::copyQuietly(const QImage& image) {
    return services_.copyImage(
        image, makeFileName(services_.settings(), QStringLiteral("png"), services_.now()));
}

void CaptureController::copySelection(const QImage& fullScreen, QScreen& screen,
                                      const QRectF& rect) {
    const auto cropped = cropSelection(fullScreen, screen, rect);
    if (!cropped)
        return;
    const QFuture<std::optional<QByteArray>> png = copyQuietly(*cropped);
    // A clipboard that refused the copy says nothing and keeps the overlay, so the user can
    // simply try again.
    if (png.isFinished() && (png.resultCount() == 0 || !png.result()))
        return;
    // The clipboard is ours already; the PNG is made on a worker and other programs get it
    // when it is. The history keeps the very bytes the clipboard got: no second encode.
    const QRectF anchor = onDesktop(screen, rect);
    whenFinished(png, this,
                 [this, image = *cropped, anchor](const std::optional<QByteArray>& made) {
                     if (made)
                         services_.addPngToHistory(*made, image);
                     else
                         services_.showToast(tr("复制失败"), anchor);
                 });
    services_.showToast(tr("已复制到剪贴板"), anchor);
    playCaptureSoundIfWanted();
    closeOverlay();
}

void CaptureController::saveSelection(const QImage& fullScreen, QScreen& screen, const QRectF& rect,
                                      std::optional<bool> alsoCopy) {
    const auto cropped = cropSelection(fullScreen, screen, rect);
    if (!cropped)
        return;
    AppSettings& settings = services_.settings();
    const double quality = settings.imageQuality();
    QPointer<SelectionOverlayController> overlay = selectionOverlay_.get();
    ImageSaveFlow flow;
    // The dialog would be hidden under the full-screen overlay: the overlay leaves first.
    flow.leaveScreen = [overlay] { overlay->orderOut(); };
    flow.askPath = [this](SaveFormat format, const QString& proposed,
                          std::function<void(std::optional<QString>)> chosen) {
        chosen(services_.askSavePath(format, proposed));
    };
    // Closed meanwhile (the program is quitting): nothing is left to act for.
    flow.stillWanted = [self = QPointer(this), overlay] {
        return self && overlay && overlay == self->selectionOverlay_.get();
    };
    flow.write = [this, image = *cropped,
                  quality](const QString& path, SaveFormat format,
                           std::function<void(const WrittenImage&)> written) {
        const auto data = encodeImage(image, format, quality);
        if (!data) {
            written(
                {ImageExportError::forFailedEncoding(format).localizedDescription(), image, {}});
            return;
        }
        written({services_.writeFile(path, *data), image,
                 format == SaveFormat::png ? data : std::nullopt});
    };
    flow.showFailure = [this](const QString& reason) {
        services_.showAlert(nullptr, tr("保存失败"), reason);
    };
    flow.comeBack = [overlay] { overlay->restore(); };
    flow.saved = [this, alsoCopy](const WrittenImage& written) {
        if (alsoCopy.value_or(services_.settings().alsoCopyOnSave()))
            (void)copyQuietly(written.image);
        // The history keeps the very PNG written: no second encode.
        if (written.png)
            services_.addPngToHistory(*written.png, written.image);
        else
            services_.addImageToHistory(written.image);
        playCaptureSoundIfWanted();
        closeOverlay();
    };
    flow.run(settings, services_.now());
}

void CaptureController::recognizeSelection(const QImage& fullScreen, QScreen& screen,
                                           const QRectF& rect, bool translate) {
    const auto cropped = cropSelection(fullScreen, screen, rect);
    if (!cropped)
        return;
    closeOverlay();
    services_.openEditor(*cropped, true, translate);
}

void CaptureController::pinSelection(const QImage& fullScreen, QScreen& screen,
                                     const QRectF& rect) {
    const auto cropped = cropSelection(fullScreen, screen, rect);
    if (!cropped)
        return;
    // The image's pixels per point, so the pin opens at the size the selection had on screen.
    const double scale = fullScreen.width() / std::max<double>(screen.geometry().width(), 1.0);
    // Closed first: a failure alert must not open under the full-screen overlay.
    closeOverlay();
    services_.pinImage(*cropped, scale);
}

void CaptureController::performDoubleClickAction(const QImage& fullScreen, QScreen& screen,
                                                 const QRectF& rect) {
    switch (services_.settings().doubleClickAction()) {
    case DoubleClickAction::clipboard:
        copySelection(fullScreen, screen, rect);
        return;
    case DoubleClickAction::saveFile:
        saveSelection(fullScreen, screen, rect, std::nullopt);
        return;
    case DoubleClickAction::clipboardAndFile:
        saveSelection(fullScreen, screen, rect, true);
        return;
    case DoubleClickAction::ocr:
        recognizeSelection(fullScreen, screen, rect, false);
        return;
    case DoubleClickAction::translate:
        recognizeSelection(fullScreen, screen, rect, true);
        return;
    case DoubleClickAction::none:
        return;
    }
}

void CaptureController::editInPlace(const SelectionAction& action, const QImage& fullScreen,
                                    QScreen& screen, SelectionOverlayController& overlay) {
    if (!services_.openInlineEditor) {
        // Without an in-place editor in this build the selection opens in the editor window.
        const auto cropped = cropSelection(fullScreen, screen, action.rect);
        if (!cropped)
            return;
        closeOverlay();
        services_.openEditor(*cropped, false, false);
        return;
    }
    overlay.makeDormant();
    InlineEditRequest request;
    request.host = overlay.window();
    request.overlay = &overlay;
    request.fullScreen = fullScreen;
    request.screen = &screen;
    request.selection = action.rect;
    request.tool = action.tool;
    // An editor that closes while it is still being opened is over before it is ours.
    const auto opening = std::make_shared<bool>(true);
    const auto closedEarly = std::make_shared<bool>(false);
    auto editor =
        services_.openInlineEditor(request, [self = QPointer(this), opening, closedEarly] {
            if (*opening)
                *closedEarly = true;
            else if (self)
                self->inlineEditorClosed();
        });
    *opening = false;
    if (!editor || *closedEarly) {
        if (!editor)
            qCWarning(lcCapture) << "the in-place editor did not open";
        if (editor)
            editor.release()->deleteLater();
        closeOverlay();
        return;
    }
    inlineEditor_.reset(editor.release());
}

void CaptureController::inlineEditorClosed() {
    inlineEditor_.reset();
    closeOverlay();
}

void CaptureController::playCaptureSoundIfWanted() {
    if (services_.settings().playCaptureSound())
        services_.playCaptureSound();
}
