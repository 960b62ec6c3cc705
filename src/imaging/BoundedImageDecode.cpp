#include "imaging/BoundedImageDecode.h"

#include <algorithm>

namespace {

// The size the handler decodes at: a handler that scales itself decodes at the scaled size, for
// any other the reader scales the full image afterwards.
QSize decodedSize(QImageReader& reader) {
    const QSize scaled = reader.scaledSize();
    if (scaled.isValid() && !scaled.isEmpty() && reader.supportsOption(QImageIOHandler::ScaledSize))
        return scaled;
    return reader.size();
}

} // namespace

qint64 decodedImageBytes(QImageReader& reader) {
    const QSize size = decodedSize(reader);
    if (!size.isValid() || size.isEmpty())
        return 0;
    const QImage::Format format = reader.imageFormat();
    const int bits =
        format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return qint64(size.width()) * size.height() * std::max(bits, 8) / 8;
}

std::variant<QImage, ImageDecodeFailure> decodeWithinLimit(QImageReader& reader, qint64 maxBytes) {
    const QSize size = decodedSize(reader);
    const qint64 bytes = decodedImageBytes(reader);
    if (bytes == 0)
        return ImageDecodeFailure::unreadable;
    if (bytes > maxBytes)
        return ImageDecodeFailure::tooLarge;
    // Qt's handlers decode into an image of the right size and format as it is, without asking
    // the process-wide limit; one of another format they allocate themselves, under that limit.
    QImage image;
    const QImage::Format format = reader.imageFormat();
    if (format != QImage::Format_Invalid) {
        image = QImage(size, format);
        if (image.isNull())
            return ImageDecodeFailure::tooLarge;
    }
    if (!reader.read(&image) || image.isNull())
        return ImageDecodeFailure::unreadable;
    // A header that lied about the size.
    if (qint64(image.sizeInBytes()) > maxBytes)
        return ImageDecodeFailure::tooLarge;
    return image;
}
