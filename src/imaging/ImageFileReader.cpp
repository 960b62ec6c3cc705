#include "imaging/ImageFileReader.h"

#include "imaging/BoundedImageDecode.h"
#include "imaging/HeifCodec.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <array>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ImageFiles)
};

// HEIF files start with an "ftyp" box whose brand names the codec; looking at it catches
// files whose extension lies.
bool looksLikeHeif(const QString& path, const QByteArray& head) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1StringView("heic") || suffix == QLatin1StringView("heif"))
        return true;
    if (head.size() < 12 || head.mid(4, 4) != "ftyp")
        return false;
    static constexpr std::array brands{"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1"};
    const QByteArray brand = head.mid(8, 4);
    return std::any_of(brands.begin(), brands.end(),
                       [&](const char* known) { return brand == known; });
}

QImage::Format editingFormat(bool hasAlpha) {
    return hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

// Converted in place where Qt can (same pixel size), so a large image is not held twice.
QImage normalised(QImage&& image) {
    const QImage::Format format = editingFormat(image.hasAlphaChannel());
    QImage pixels = std::move(image).convertToFormat(format);
    // Qt's reader gives a file named "…@2x.png" a pixel ratio of 2; an opened image is edited
    // and exported pixel for pixel whatever its name.
    pixels.setDevicePixelRatio(1);
    return pixels;
}

// Bytes the read takes at its peak: the image as the reader makes it, plus a second image
// when turning it (EXIF orientation) or converting it to the editing format needs a copy.
qint64 peakBytes(QImageReader& reader) {
    const qint64 readBytes = decodedImageBytes(reader);
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    const bool converted = readBytes != pixels * 4;
    const bool turned = reader.transformation() != QImageIOHandler::TransformationNone;
    return readBytes + (converted || turned ? pixels * 4 : 0);
}

std::variant<QImage, QString> readWithQt(QIODevice& device, qint64 maxBytes) {
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    const qint64 peak = peakBytes(reader);
    if (peak == 0)
        return Texts::tr("无法读取这个图片。");
    if (peak > maxBytes)
        return Texts::tr("图片太大，无法打开。");
    auto decoded = decodeWithinLimit(reader, maxBytes);
    if (const auto* failure = std::get_if<ImageDecodeFailure>(&decoded))
        return *failure == ImageDecodeFailure::tooLarge ? Texts::tr("图片太大，无法打开。")
                                                        : Texts::tr("无法读取这个图片。");
    return normalised(std::move(std::get<QImage>(decoded)));
}

} // namespace

std::variant<QImage, QString> readImageFile(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Texts::tr("无法打开文件“%1”。").arg(QFileInfo(path).fileName());
    if (!looksLikeHeif(path, file.peek(12)))
        return readWithQt(file, maxBytes);
    // A compressed file is far smaller than its pixels; one larger than them is not a photo.
    if (file.size() > maxBytes)
        return Texts::tr("图片太大，无法打开。");
    auto decoded = decodeHeif(file.readAll(), maxBytes);
    if (auto* image = std::get_if<QImage>(&decoded))
        return normalised(std::move(*image));
    return decoded;
}

std::variant<QImage, QString> readImageData(const QByteArray& data, qint64 maxBytes) {
    if (looksLikeHeif(QString(), data.left(12))) {
        auto decoded = decodeHeif(data, maxBytes);
        if (auto* image = std::get_if<QImage>(&decoded))
            return normalised(std::move(*image));
        return decoded;
    }
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return Texts::tr("无法读取这个图片。");
    return readWithQt(buffer, maxBytes);
}
