/*
 * Turns encoded bytes into an image, with checks that run from cheap to costly: the byte count,
 * then the size the reader reports, and only then the decoding, which has a limit of its own. A
 * failure comes back as a translated message in place of the image.
 */
#include "ocr/services/HandedImage.h"

#include "imaging/BoundedImageDecode.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(HandedImage)
};

QString tooManyPixelsMessage() {
    return Texts::tr("图片的像素过多，无法识别。");
}

} // namespace

std::variant<QImage, QString> decodeHandedImage(const QByteArray& bytes) {
    if (bytes.size() > maximumHandedImageBytes)
        return Texts::tr("图片过大（超过 %1 MB），无法识别。")
            .arg(maximumHandedImageBytes / (1024 * 1024));
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!reader.canRead() || size.isEmpty())
        return noImageMessage();
    // Widened before multiplying: 50,000 by 50,000 is 2.5 billion, more than a 32-bit int holds.
    if (qint64(size.width()) * size.height() > maximumHandedImagePixels)
        return tooManyPixelsMessage();
    auto decoded = decodeWithinLimit(reader, maximumHandedImagePixels * 4);
    if (const auto* failure = std::get_if<ImageDecodeFailure>(&decoded))
        return *failure == ImageDecodeFailure::tooLarge ? tooManyPixelsMessage() : noImageMessage();
    return std::get<QImage>(std::move(decoded));
}
