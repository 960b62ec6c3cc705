/*
 * Encodes through a QBuffer into a byte array in memory, so a failed write leaves no partial file.
 */
#include "capture/CapturePng.h"

#include <QBuffer>
#include <QImageWriter>

std::optional<QByteArray> encodeCapturePng(const QImage& image) {
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
}
