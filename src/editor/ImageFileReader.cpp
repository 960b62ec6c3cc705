#include "editor/ImageFileReader.h"

#include "editor/HeifCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <array>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("ImageFiles", text);
}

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

QImage normalised(const QImage& image) {
    QImage pixels = image.convertToFormat(
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // Qt's reader gives a file named "…@2x.png" a pixel ratio of 2; an opened image is edited
    // and exported pixel for pixel whatever its name.
    pixels.setDevicePixelRatio(1);
    return pixels;
}

std::variant<QImage, QString> readWithQt(QFile& file, qint64 maxBytes) {
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(static_cast<int>(maxBytes / (1024 * 1024)));
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > maxBytes)
        return tr("图片太大，无法打开。");
    QImage image = reader.read();
    if (image.isNull())
        return tr("无法读取这个图片。");
    return normalised(image);
}

} // namespace

std::variant<QImage, QString> readImageFile(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("无法打开文件“%1”。").arg(QFileInfo(path).fileName());
    if (!looksLikeHeif(path, file.peek(12)))
        return readWithQt(file, maxBytes);
    // A compressed file is far smaller than its pixels; one larger than them is not a photo.
    if (file.size() > maxBytes)
        return tr("图片太大，无法打开。");
    auto decoded = decodeHeif(file.readAll(), maxBytes);
    if (auto* image = std::get_if<QImage>(&decoded))
        return normalised(*image);
    return decoded;
}
