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

    // Answers how the request ended: none once the result window opened, else what went wrong
    // in the user's words: no usable image in the bytes, or the recognition failed, which the
    // message at the pointer says as well.
    using Answered = std::function<void(const std::optional<QString>& problem)>;
    // Decodes the encoded image on a worker (a large screenshot takes a while) and returns at
    // once; answered is called on this thread, always later.
    void recognizeImage(const QByteArray& bytes, Answered answered);
    // The same for an image already decoded.
    void recognizeImage(const QImage& image, Answered answered = {});

private:
    Services services_;
};
