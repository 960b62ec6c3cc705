#include "ocr/services/OCRServiceProvider.h"

#include "app/hud/Toast.h"
#include "ocr/OCRService.h"
#include "ocr/result/TextResultWindow.h"
#include "ocr/services/HandedImage.h"

#include <QCoreApplication>
#include <QPointer>

OCRServiceProvider::Services OCRServiceProvider::defaultServices() {
    return {OCRService::recognizeText,
            [](const QImage& image, const OCRResult& result) {
                showOCRResultWindow(image, result);
            },
            [](const QString& message) { showToast(message); }};
}

OCRServiceProvider::OCRServiceProvider(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services)) {}

std::optional<QString> OCRServiceProvider::recognizeImage(const QByteArray& bytes) {
    auto decoded = decodeHandedImage(bytes);
    if (const QString* problem = std::get_if<QString>(&decoded))
        return *problem;
    recognizeImage(std::get<QImage>(decoded));
    return std::nullopt;
}

void OCRServiceProvider::recognizeImage(const QImage& image) {
    // Qt asserts on a continuation whose context has gone: the application is the context, and
    // this provider is looked at through a guard.
    QPointer<OCRServiceProvider> self(this);
    services_.recognize(image)
        .then(qApp,
              [self, image](const OCRResult& result) {
                  if (self)
                      self->services_.openWindow(image, result);
              })
        .onFailed(qApp, [self] {
            if (self)
                self->services_.toast(tr("文字识别失败。"));
        });
}
