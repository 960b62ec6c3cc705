// Recognising an image that another program hands over, and showing the text in a result
// window of its own. Each request runs on its own; any number may overlap. Main thread only.
#pragma once

#include "ocr/OCRResult.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QObject>

#include <functional>
#include <optional>

class OCRServiceProvider : public QObject {
    Q_OBJECT
public:
    struct Services {
        std::function<QFuture<OCRResult>(const QImage&)> recognize;
        std::function<void(const QImage&, const OCRResult&)> openWindow;
        std::function<void(const QString&)> toast;
    };
    // Tesseract, the result window and the HUD message at the pointer.
    [[nodiscard]] static Services defaultServices();

    explicit OCRServiceProvider(Services services = defaultServices(), QObject* parent = nullptr);

    // Starts the recognition of the encoded image and returns at once: none when it started, the
    // reason in the user's words when the bytes hold no usable image.
    [[nodiscard]] std::optional<QString> recognizeImage(const QByteArray& bytes);
    // The same for an image already decoded.
    void recognizeImage(const QImage& image);

private:
    Services services_;
};
