/*
 * Joins the intent runner and the image recognition to the objects of the running program. The
 * constructor gives intents_ its access to capture, recording, clipboard, recognition and editor
 * as functions. Requests then reach the same two members by two ways: from the bus through the
 * handlers that serve sets, and from this start through performLocally.
 */
#include "shell/ShellServices.h"

#include "editor/window/ClipboardImage.h"
#include "ocr/OCRService.h"
#include "ocr/services/HandedImage.h"
#include "shell/AppDelegate.h"
#include "shell/CommandLineAdaptor.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

ShellServices::ShellServices(std::function<RecordingEntries&()> recording)
    : intents_({[]() -> CaptureEntries* {
                    // Looked up at each call, as there may be no delegate; the runner then gets
                    // null.
                    const AppDelegate* delegate = AppDelegate::shared();
                    return delegate ? delegate->capture() : nullptr;
                },
                std::move(recording), [] { return readApplicationClipboardImageBytes(); },
                // Under the bounds of every image handed over for recognition, files and pipes
                // alike: one pixel limit and one message wherever the image comes from.
                &decodeHandedImage, OCRService::recognizeText,
                [](const QString& text) {
                    QClipboard* clipboard = QGuiApplication::clipboard();
                    clipboard->clear();
                    clipboard->setText(text);
                },
                []() -> std::optional<QString> {
                    // No value means the image was opened; a text is the problem to report.
                    if (openClipboardImageInEditor())
                        return std::nullopt;
                    // Read again only to tell the caller what the window's message said.
                    auto read = readApplicationClipboardImage();
                    if (auto* problem = std::get_if<QString>(&read))
                        return std::move(*problem);
                    // The second read may succeed although the editor did not open; this general
                    // text is used then.
                    return IntentRunner::tr("剪贴板里没有可识别的图片。");
                }}) {}

void ShellServices::serve(CommandLineAdaptor& adaptor) {
    // The handlers keep `this`, so this object must exist as long as the adaptor can call them.
    adaptor.setIntentHandler(
        [this](Intent intent, IntentRunner::Done done) { intents_.run(intent, std::move(done)); });
    adaptor.setImageHandler([this](const QByteArray& bytes, OCRServiceProvider::Answered answered) {
        images_.recognizeImage(bytes, std::move(answered));
    });
}

bool ShellServices::performLocally(const StartRequest& request) {
    // An image goes before an intent. True says that the request was one of the two, not that it
    // succeeded.
    if (request.image) {
        images_.recognizeImage(*request.image, [](const std::optional<QString>& problem) {
            if (problem)
                std::fprintf(stderr, "vistrel：%s\n", problem->toLocal8Bit().constData());
        });
        return true;
    }
    if (request.intent) {
        intents_.run(*request.intent,
                     [](const IntentOutcome& outcome) { (void)reportIntentOutcome(outcome); });
        return true;
    }
    return false;
}
