#include "imaging/HeifEngine.h"
#include "imaging/HeifGrid.h"
#include "imaging/HeifHandles.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>

namespace {

QString unreadable() {
    return QCoreApplication::translate("ImageFiles", "无法读取这个 HEIC 图片。");
}

QString tooLarge() {
    return QCoreApplication::translate("ImageFiles", "图片太大，无法打开。");
}

// Side length libheif itself refuses beyond, before any pixel is allocated.
constexpr int maximumSide = 32768;

// What each pixel costs at the peak of a decode: libheif's YCbCr planes (up to 3 bytes at
// 4:4:4) and its interleaved RGBA image live together, then the RGBA image and ours.
constexpr qint64 peakBytesPerPixel = 8;

bool withinBudget(qint64 width, qint64 height, qint64 maxBytes) {
    return width > 0 && height > 0 && width * height * peakBytesPerPixel <= maxBytes;
}

} // namespace

namespace HeifEngineCode {

std::variant<QImage, QString> decodeHeif(const QByteArray& data, qint64 maxBytes) {
    const Heif::Context context(heif_context_alloc());
    if (!context)
        return unreadable();
    // libheif checks every image's stored size against this as it reads the file.
    heif_context_set_maximum_image_size_limit(
        context.get(), int(std::clamp<qint64>(maxBytes / peakBytesPerPixel, 1, maximumSide)));
    if (Heif::failed(heif_context_read_from_memory_without_copy(
            context.get(), data.constData(), static_cast<size_t>(data.size()), nullptr)))
        return unreadable();
    heif_image_handle* createdHandle = nullptr;
    if (Heif::failed(heif_context_get_primary_image_handle(context.get(), &createdHandle)))
        return unreadable();
    const Heif::ImageHandle handle(createdHandle);

    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    if (width <= 0 || height <= 0)
        return unreadable();
    // A crop ("clap") makes the image small while the whole stored image, a grid of tiles
    // perhaps, is still decoded first: both sizes must fit.
    const int storedWidth = heif_image_handle_get_ispe_width(handle.get());
    const int storedHeight = heif_image_handle_get_ispe_height(handle.get());
    if (!withinBudget(width, height, maxBytes) ||
        (storedWidth > 0 && storedHeight > 0 && !withinBudget(storedWidth, storedHeight, maxBytes)))
        return tooLarge();
    if (auto problem = checkGridTiles(data, maxBytes, peakBytesPerPixel))
        return *problem;

    const bool hasAlpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    heif_image* createdImage = nullptr;
    if (Heif::failed(heif_decode_image(
            handle.get(), &createdImage, heif_colorspace_RGB,
            hasAlpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr)))
        return unreadable();
    const Heif::Image decoded(createdImage);
    int stride = 0;
    const std::uint8_t* plane =
        heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    const int decodedWidth = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int decodedHeight = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    if (plane == nullptr || !withinBudget(decodedWidth, decodedHeight, maxBytes))
        return unreadable();

    // libheif's pixels seen in place, converted once into the image the editor keeps.
    const QImage view(plane, decodedWidth, decodedHeight, stride,
                      hasAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QImage image =
        view.convertToFormat(hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return tooLarge();
    return image;
}

} // namespace HeifEngineCode
