/*
 * Leads encoded bytes through a decode on a worker into the overload for decoded images, which
 * recognises the image and ends in a result window or a toast. The steps after decoding go through
 * the functions in services_, so they can be replaced.
 */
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

// The worker's lambda holds its own QByteArray, so the caller's may go away meanwhile.
void OCRServiceProvider::recognizeImage(const QByteArray& bytes, Answered answered) {
    // Through a watcher: the answer always comes at a later turn of the event loop, also when
    // the decoding finishes before the continuation could be attached.
    whenFinished(
        QtConcurrent::run([bytes] { return decodeHandedImage(bytes); }), this,
        [this, answered = std::move(answered)](const std::variant<QImage, QString>& decoded) {
            // Bytes that give no image end here, with an answer but no toast. Here answered must
            // hold a function; the overload below also takes an empty one.
            if (const QString* problem = std::get_if<QString>(&decoded)) {
                answered(*problem);
                return;
            }
            recognizeImage(std::get<QImage>(decoded), answered);
        });
}

void OCRServiceProvider::recognizeImage(const QImage& image, Answered answered) {
    whenRecognized(
        services_.recognize(image), this,
        [this, image, answered](const OCRResult& result) {
            // The window opens before the answer goes out.
            services_.openWindow(image, result);
            if (answered)
                answered(std::nullopt);
        },
        [this, answered](const QString& failure) {
            services_.toast(failure);
            if (answered)
                answered(failure);
        });
}
