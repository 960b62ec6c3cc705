/*
 * Encodes an image to HEIC bytes in memory with libheif. encodeHeic sets up a context and an HEVC
 * encoder, has interleavedImage copy the pixels into a libheif image, encodes that into the
 * context, and finally writes the context out through appendToByteArray. A failure at any step
 * gives no bytes.
 */
#include "imaging/HeifEngine.h"
#include "imaging/HeifHandles.h"
#include "imaging/ImageOpacity.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Appends rather than assigns, so output that libheif delivers in several pieces adds up; userdata
// is the array handed to heif_context_write.
heif_error appendToByteArray(heif_context*, const void* data, size_t size, void* userdata) {
    static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data),
                                               static_cast<qsizetype>(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// An 8-bit interleaved RGB or RGBA heif image holding the pixels of the image.
Heif::Image interleavedImage(const QImage& image) {
    // An image without transparency is stored as RGB, even if its format has an alpha channel.
    const bool keepAlpha = !isOpaque(image);
    const QImage source =
        image.convertToFormat(keepAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (source.isNull())
        return {};
    heif_image* created = nullptr;
    if (Heif::failed(heif_image_create(
            source.width(), source.height(), heif_colorspace_RGB,
            keepAlpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &created)))
        return {};
    Heif::Image result(created);
    if (Heif::failed(heif_image_add_plane(result.get(), heif_channel_interleaved, source.width(),
                                          source.height(), 8)))
        return {};
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(result.get(), heif_channel_interleaved, &stride);
    if (plane == nullptr)
        return {};
    // Rows are copied one by one since the two strides can differ: 5 RGB pixels are 15 bytes, but
    // QImage pads the row to 16 and libheif chooses its own stride.
    const auto rowBytes = static_cast<std::size_t>(source.width()) * (keepAlpha ? 4 : 3);
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(plane + static_cast<std::ptrdiff_t>(y) * stride, source.constScanLine(y),
                    rowBytes);
    return result;
}

} // namespace

namespace HeifEngineCode {

std::optional<QByteArray> encodeHeic(const QImage& image, double quality) {
    if (image.width() <= 0 || image.height() <= 0)
        return std::nullopt;
    // Declared first so that it is destroyed last, after the encoder, pixels and options.
    const Heif::Context context(heif_context_alloc());
    if (!context)
        return std::nullopt;
    heif_encoder* createdEncoder = nullptr;
    if (Heif::failed(heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC,
                                                         &createdEncoder)))
        return std::nullopt;
    const Heif::Encoder encoder(createdEncoder);
    // Rounded, not cut: 0.29 * 100 is slightly below 29 in floating point and would become 28.
    const int percent = static_cast<int>(std::lround(quality * 100.0));
    if (Heif::failed(heif_encoder_set_lossy_quality(encoder.get(), percent)))
        return std::nullopt;

    const Heif::Image pixels = interleavedImage(image);
    if (!pixels)
        return std::nullopt;
    const Heif::EncodingOptions options(heif_encoding_options_alloc());
    if (Heif::failed(heif_context_encode_image(context.get(), pixels.get(), encoder.get(),
                                               options.get(), nullptr)))
        return std::nullopt;

    QByteArray bytes;
    // The 1 is the version of libheif's writer interface.
    heif_writer writer{1, &appendToByteArray};
    if (Heif::failed(heif_context_write(context.get(), &writer, &bytes)) || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

} // namespace HeifEngineCode
