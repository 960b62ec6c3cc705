#include "ocr/services/OCRServiceProvider.h"

#include "app/WhenFinished.h"
#include "app/hud/Toast.h"
#include "ocr/OCRService.h"
#include "ocr/RecognitionWatch.h"
#include "ocr/result/TextResultWindow.h"
#include "ocr/services/HandedImage.h"

#include <QtConcurrentRun>

OCRServiceProvider::Services OCRServiceProvider::defaultServices() {
    return {
        OCRService::recognizeText,
        [](const QImage& image, const OCRResult& result) { showOCRResultWindow(image, result); },
        [](const QString& message) { showToast(message); }};
}

OCRServiceProvider::OCRServiceProvider(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services)) {}

void OCRServiceProvider::recognizeImage(const QByteArray& bytes, Started started) {
    // Through a watcher: the answer always comes at a later turn of the event loop, also when
    // the decoding finishes before the continuation could be attached.
    whenFinished(
        QtConcurrent::run([bytes] { return decodeHandedImage(bytes); }), this,
        [this, started = std::move(started)](const std::variant<QImage, QString>& decoded) {
            if (const QString* problem = std::get_if<QString>(&decoded)) {
                started(*problem);
                return;
            }
            started(std::nullopt);
            recognizeImage(std::get<QImage>(decoded));
        });
}

void OCRServiceProvider::recognizeImage(const QImage& image) {
    whenRecognized(
        services_.recognize(image), this,
        [this, image](const OCRResult& result) { services_.openWindow(image, result); },
        [this](const QString&) { services_.toast(tr("文字识别失败。")); });
}
