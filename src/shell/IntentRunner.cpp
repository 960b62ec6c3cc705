/*
 * Turns an intent into calls on the capture, recording and clipboard services and hands one
 * outcome to the caller's callback. Captures and recordings are answered from the state found
 * before the call, not from how the work ends. Recognition is a chain instead: the clipboard's
 * bytes are read on the calling thread, decoded on a worker, recognised and copied back as text,
 * and a failure on the way ends it with that step's reason.
 */
#include "shell/IntentRunner.h"

#include "app/CaptureEntries.h"
#include "app/RecordingEntries.h"
#include "app/WhenFinished.h"
#include "editor/window/ClipboardImage.h"
#include "ocr/RecognitionWatch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtConcurrentRun>

IntentRunner::IntentRunner(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services)) {}

QString IntentRunner::unavailableMessage() {
    return tr("Vistrel 尚未准备好，请先打开一次 App。");
}

// The callback is called in place for every branch but recognition, which takes it over because
// its answer usually comes after run() has returned.
void IntentRunner::run(Intent intent, Done done) {
    switch (intent) {
    case Intent::captureArea:
    case Intent::captureWindow:
    case Intent::captureFullScreen:
    case Intent::captureDelayedWindow:
    case Intent::captureDelayedFullScreen:
        done(capture(intent));
        return;
    case Intent::annotateClipboard:
        done(annotateClipboard());
        return;
    case Intent::ocrClipboard:
        recognizeClipboard(std::move(done));
        return;
    case Intent::startRecording:
        done(startRecording());
        return;
    case Intent::stopRecording:
        done(stopRecording());
        return;
    }
}

IntentOutcome IntentRunner::capture(Intent intent) {
    CaptureEntries* capture = services_.capture();
    if (!capture)
        return IntentOutcome::failure(unavailableMessage());
    // Read before an entry is called: the entry itself may cancel the countdown, and the answer
    // further down depends on whether one was shown at this moment.
    const CaptureEntries::Readiness readiness = capture->readiness();
    if (readiness == CaptureEntries::Readiness::busy)
        return IntentOutcome::failure(tr("截图正在进行中，没有开始新的截图。"));
    // A running countdown is cancelled by the very entry that would start.
    switch (intent) {
    case Intent::captureFullScreen:
        capture->captureFullScreen();
        break;
    case Intent::captureDelayedWindow:
        capture->captureDelayedWindow();
        break;
    case Intent::captureDelayedFullScreen:
        capture->captureDelayedFullScreen();
        break;
    // Area and window capture both land here and start the same selection; only the answer below
    // tells them apart.
    default:
        capture->startSelectionCapture();
        break;
    }
    if (readiness == CaptureEntries::Readiness::countdownShown)
        return IntentOutcome::success(tr("已取消截图倒计时，没有开始新的截图。"));
    switch (intent) {
    case Intent::captureWindow:
        return IntentOutcome::success(tr("已开始窗口截图。"));
    case Intent::captureFullScreen:
        return IntentOutcome::success(tr("已开始全屏截图。"));
    case Intent::captureDelayedWindow:
        return IntentOutcome::success(tr("已开始延迟窗口截图。"));
    case Intent::captureDelayedFullScreen:
        return IntentOutcome::success(tr("已开始延迟全屏截图。"));
    default:
        return IntentOutcome::success(tr("已开始区域截图。"));
    }
}

IntentOutcome IntentRunner::annotateClipboard() {
    // The pointer serves only as the sign that launching has finished; the window is opened by
    // openClipboardImage().
    if (!services_.capture())
        return IntentOutcome::failure(unavailableMessage());
    if (!services_.openClipboardImage)
        return IntentOutcome::failure(tr("剪贴板里没有可识别的图片。"));
    if (const std::optional<QString> problem = services_.openClipboardImage())
        return IntentOutcome::failure(*problem);
    return IntentOutcome::success(tr("已在编辑器中打开剪贴板图片。"));
}

IntentOutcome IntentRunner::startRecording() {
    RecordingEntries& recording = services_.recording();
    if (recording.runningKind())
        return IntentOutcome::failure(tr("已有录制正在进行。"));
    if (recording.isRegionOverlayOpen())
        return IntentOutcome::failure(tr("正在选择录制区域，没有开始新的录屏。"));
    // A second request during the countdown acts as a cancel. It counts as a success, and the
    // dialog text alone says that no recording began.
    if (recording.isCountdownShown()) {
        recording.cancelCountdown();
        return IntentOutcome::success(tr("已取消录屏倒计时，没有开始录屏。"));
    }
    recording.startScreenRecording(std::nullopt, false);
    return IntentOutcome::success(tr("已开始录屏。"));
}

IntentOutcome IntentRunner::stopRecording() {
    RecordingEntries& recording = services_.recording();
    // Goes by runningKind() alone: an open region overlay or a countdown is neither looked at nor
    // cancelled here.
    if (!recording.runningKind())
        return IntentOutcome::failure(tr("当前没有正在进行的录制。"));
    recording.stopRecording();
    return IntentOutcome::success(tr("已停止录屏。"));
}

void IntentRunner::recognizeClipboard(Done done) {
    const std::variant<QByteArray, QString> read = services_.clipboardImageBytes();
    if (const auto* problem = std::get_if<QString>(&read)) {
        done(IntentOutcome::failure(*problem));
        return;
    }
    // The decoder and the bytes are copied into the task, so the worker touches neither this
    // object nor the clipboard, which belongs to the GUI thread.
    whenFinished(QtConcurrent::run(services_.decodeImage, std::get<QByteArray>(read)), this,
                 [this, done](const std::variant<QImage, QString>& decoded) {
                     if (const auto* problem = std::get_if<QString>(&decoded))
                         done(IntentOutcome::failure(*problem));
                     else
                         recognizeImage(std::get<QImage>(decoded), done);
                 });
}

void IntentRunner::recognizeImage(const QImage& image, const Done& done) {
    // Both handlers hold their own copy of done, since the reference passed in may be gone before
    // recognition ends.
    whenRecognized(
        services_.recognize(image), this,
        [this, done](const OCRResult& result) {
            // Whitespace alone counts as no text, and the clipboard then keeps its content.
            if (result.text.trimmed().isEmpty()) {
                done(IntentOutcome::failure(tr("未识别到文字。")));
                return;
            }
            // The text as recognised, indentation and line breaks kept.
            services_.copyText(result.text);
            done(IntentOutcome::success(tr("已识别文字并复制到剪贴板。"), result.text));
        },
        [done](const QString& failure) { done(IntentOutcome::failure(failure)); });
}

// Reads the explicit copy, not the mouse selection. Without a clipboard object the reader is given
// null and states the reason itself.
std::variant<QImage, QString> readApplicationClipboardImage() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return readClipboardImage(clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr);
}

std::variant<QByteArray, QString> readApplicationClipboardImageBytes() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboardImageBytes(clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr);
}
