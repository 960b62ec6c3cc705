// Runs an intent on the main thread and reports what really happened: a capture that was
// ignored or only cancelled a countdown, a clipboard without an image, a recording already
// running or none to stop, each gets its own answer.
#pragma once

#include "ocr/OCRResult.h"
#include "shell/Intent.h"

#include <QFuture>
#include <QImage>
#include <QObject>

#include <functional>
#include <optional>
#include <variant>

class CaptureEntries;
class RecordingEntries;

class IntentRunner : public QObject {
    Q_OBJECT
public:
    struct Services {
        // None until launching has finished.
        std::function<CaptureEntries*()> capture;
        std::function<RecordingEntries&()> recording;
        // The encoded bytes of the clipboard's image, or why there are none in the user's words.
        std::function<std::variant<QByteArray, QString>()> clipboardImageBytes;
        // The image of those bytes, or why there is none; called on a worker thread, since a
        // large screenshot takes seconds to decode.
        std::function<std::variant<QImage, QString>(const QByteArray&)> decodeImage;
        std::function<QFuture<OCRResult>(const QImage&)> recognize;
        std::function<void(const QString&)> copyText;
        // Opens the clipboard's image in an editor window; the reason when none opened.
        std::function<std::optional<QString>()> openClipboardImage;
    };
    using Done = std::function<void(const IntentOutcome&)>;

    explicit IntentRunner(Services services, QObject* parent = nullptr);

    // Answers once; at once except for the text recognition, which answers when it is done.
    void run(Intent intent, Done done);

    // "Vistrel 尚未准备好，请先打开一次 App。"
    [[nodiscard]] static QString unavailableMessage();

private:
    [[nodiscard]] IntentOutcome capture(Intent intent);
    [[nodiscard]] IntentOutcome startRecording();
    [[nodiscard]] IntentOutcome stopRecording();
    [[nodiscard]] IntentOutcome annotateClipboard();
    void recognizeClipboard(Done done);
    void recognizeImage(const QImage& image, const Done& done);

    Services services_;
};

// The image on the application's clipboard as the editor window reads it, or why there is none.
[[nodiscard]] std::variant<QImage, QString> readApplicationClipboardImage();
// The encoded bytes of that image, or why there are none.
[[nodiscard]] std::variant<QByteArray, QString> readApplicationClipboardImageBytes();
