/*
 * Pairs a kind of failure with one string and turns the pair into alert text only when asked, so
 * the translation is looked up at that moment. After a failed encode, the cause is worked out
 * afresh from the format and the state of its engine, not passed on by the encoder.
 */
#include "imaging/ImageExportError.h"

#include "imaging/HeifEngine.h"
#include "imaging/WebPEncoding.h"
#include "imaging/WebPEngine.h"

#include <QCoreApplication>

ImageExportError ImageExportError::encodingFailed(const QString& formatName) {
    return {Case::encodingFailed, formatName};
}

ImageExportError ImageExportError::renderFailed() {
    return {Case::renderFailed, {}};
}

ImageExportError ImageExportError::webpUnavailable() {
    return {Case::webpUnavailable, {}};
}

ImageExportError ImageExportError::engineUnavailable(const QString& message) {
    return {Case::engineUnavailable, message};
}

ImageExportError ImageExportError::forFailedEncoding(SaveFormat format) {
    QString engineError;
    // Each && asks an engine only when its own format failed, so engineError can hold only that
    // engine's message.
    if ((format == SaveFormat::webp && !useWebPEngine(&engineError)) ||
        (format == SaveFormat::heic && !useHeifEngine(&engineError)))
        return engineUnavailable(engineError);
    // Comes after the engine check, so a library that did not load is reported with its own
    // message first.
    if (format == SaveFormat::webp && !webpEncoderAvailable())
        return webpUnavailable();
    return encodingFailed(toRaw(format).toUpper());
}

QString ImageExportError::localizedDescription() const {
    switch (kind_) {
    case Case::encodingFailed:
        return QCoreApplication::translate("ImageExportError", "无法导出 %1 格式").arg(formatName_);
    case Case::renderFailed:
        return QCoreApplication::translate("ImageExportError", "无法生成图片数据");
    case Case::webpUnavailable:
        return QCoreApplication::translate(
            "ImageExportError", "当前系统不支持导出 WebP，请改用 PNG、JPEG、HEIC 或 PDF。");
    // Already a whole message, so it is returned as it is.
    case Case::engineUnavailable:
        return formatName_;
    }
    return {};
}
