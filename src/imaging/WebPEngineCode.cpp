/*
 * Turns an image into WebP bytes with libwebp's lossy encoder. The size is checked first, then the
 * pixels are converted to straight RGBA, then encoded and copied into a Qt array; a failure at any
 * of these steps gives an empty result.
 */
#include "imaging/WebPEngine.h"

#include <webp/encode.h>

#include <cstdint>
#include <memory>

namespace {

struct WebPBufferDeleter {
    void operator()(std::uint8_t* buffer) const { WebPFree(buffer); }
};
using WebPBuffer = std::unique_ptr<std::uint8_t, WebPBufferDeleter>;

// libwebp wants straight RGBA, and fully transparent pixels as all zero. Going through the
// premultiplied form first gives both: colour under alpha 0 is dropped there.
QImage straightRgba(const QImage& image) {
    if (image.hasAlphaChannel() && !image.isNull()) {
        const QImage::Format format = image.format();
        // An image that is already premultiplied skips the detour: the single conversion below
        // divides the alpha out and leaves zero colour where alpha is 0.
        if (format != QImage::Format_ARGB32_Premultiplied &&
            format != QImage::Format_RGBA8888_Premultiplied)
            return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied)
                .convertToFormat(QImage::Format_RGBA8888);
    }
    return image.convertToFormat(QImage::Format_RGBA8888);
}

} // namespace

namespace WebPEngineCode {

bool encoderAvailable() {
    return WebPGetEncoderVersion() > 0;
}

std::optional<QByteArray> encode(const QImage& image, float qualityFactor) {
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || height <= 0 || width > WEBP_MAX_DIMENSION || height > WEBP_MAX_DIMENSION)
        return std::nullopt;
    const QImage rgba = straightRgba(image);
    if (rgba.isNull())
        return std::nullopt;

    std::uint8_t* output = nullptr;
    const std::size_t size =
        WebPEncodeRGBA(rgba.constBits(), width, height, static_cast<int>(rgba.bytesPerLine()),
                       qualityFactor, &output);
    // Takes ownership before the result is checked, so both returns below give the buffer back
    // through WebPFree; on success the bytes are copied out first.
    const WebPBuffer owned(output);
    if (size == 0 || !owned)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(owned.get()), static_cast<qsizetype>(size));
}

} // namespace WebPEngineCode
