/*
 * Decodes the primary image of HEIC bytes held in memory into a QImage, or returns a translated
 * message. The declared size is tested against maxBytes before decoding, and the decoded size
 * again before the QImage is allocated. Pixels are requested as interleaved RGB, or RGBA when
 * there is an alpha channel, and copied row by row into the matching QImage format.
 */
#include "editor/HeifCodec.h"

#include "editor/HeifHandles.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

QString unreadable() {
    return QCoreApplication::translate("ImageFiles", "无法读取这个 HEIC 图片。");
}

QString tooLarge() {
    return QCoreApplication::translate("ImageFiles", "图片太大，无法打开。");
}

// Side length libheif itself refuses beyond, before any pixel is allocated.
constexpr int maximumSide = 32768;

} // namespace

std::variant<QImage, QString> decodeHeif(const QByteArray& data, qint64 maxBytes) {
    const heif::Context context(heif_context_alloc());
    if (!context)
        return unreadable();
    heif_context_set_maximum_image_size_limit(context.get(), maximumSide);
    // The context reads straight from data's buffer, so the bytes must stay in place until
    // decoding is done.
    if (heif::failed(heif_context_read_from_memory_without_copy(
            context.get(), data.constData(), static_cast<size_t>(data.size()), nullptr)))
        return unreadable();
    heif_image_handle* createdHandle = nullptr;
    if (heif::failed(heif_context_get_primary_image_handle(context.get(), &createdHandle)))
        return unreadable();
    const heif::ImageHandle handle(createdHandle);

    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    if (width <= 0 || height <= 0)
        return unreadable();
    // Counts four bytes a pixel even without alpha. Widened to 64 bits first, since 32768 x 32768
    // x 4 is 4,294,967,296, too large for an int.
    if (qint64(width) * height * 4 > maxBytes)
        return tooLarge();

    const bool hasAlpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    heif_image* createdImage = nullptr;
    if (heif::failed(heif_decode_image(
            handle.get(), &createdImage, heif_colorspace_RGB,
            hasAlpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr)))
        return unreadable();
    const heif::Image decoded(createdImage);
    int stride = 0;
    const std::uint8_t* plane =
        heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    const int decodedWidth = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int decodedHeight = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    if (plane == nullptr || decodedWidth <= 0 || decodedHeight <= 0 ||
        qint64(decodedWidth) * decodedHeight * 4 > maxBytes)
        return unreadable();

    QImage image(decodedWidth, decodedHeight,
                 hasAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (image.isNull())
        return tooLarge();
    // Only the pixel bytes of a row are copied, because the strides can differ: 5 RGB pixels take
    // 15 bytes, while QImage pads that row to 16.
    const auto rowBytes = static_cast<std::size_t>(decodedWidth) * (hasAlpha ? 4 : 3);
    for (int y = 0; y < decodedHeight; ++y)
        std::memcpy(image.scanLine(y), plane + static_cast<std::ptrdiff_t>(y) * stride, rowBytes);
    return image;
}
