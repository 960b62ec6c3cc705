#include "ocr/services/HandedImage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(HandedImage)
};

} // namespace

QString noImageMessage() {
    return Texts::tr("未在所选内容中找到图片。");
}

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
    if (qint64(size.width()) * size.height() > maximumHandedImagePixels)
        return Texts::tr("图片的像素过多，无法识别。");
    QImage image = reader.read();
    if (image.isNull())
        return noImageMessage();
    return image;
}
