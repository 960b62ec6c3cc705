#include "imaging/ImageEncoding.h"

#include "imaging/HeifCodec.h"
#include "imaging/ImageExportError.h"
#include "imaging/ImageOpacity.h"
#include "imaging/ParallelPng.h"
#include "imaging/PdfEncoding.h"
#include "imaging/WebPEncoding.h"
#include "platform/PrivateFiles.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace {

// Qt's PNG writer takes the zlib level as a "quality": 100 is level 0, 0 is level 9.
constexpr int pngWriterQuality(int level) {
    return 100 - (level * 91 + 8) / 9;
}
static_assert((100 - pngWriterQuality(pngCompressionLevel)) * 9 / 91 == pngCompressionLevel);
static_assert((100 - pngWriterQuality(clipboardPngLevel)) * 9 / 91 == clipboardPngLevel);

// The pixels without the text the source file carried (a PNG comment, a description holding a
// path): Qt's writers would copy it into the export. Shares the image's pixels: use it only
// while the image lives.
QImage withoutSourceText(const QImage& image) {
    if (image.textKeys().isEmpty())
        return image;
    QImage bare(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                image.format());
    bare.setColorTable(image.colorTable());
    bare.setColorSpace(image.colorSpace());
    bare.setDotsPerMeterX(image.dotsPerMeterX());
    bare.setDotsPerMeterY(image.dotsPerMeterY());
    return bare;
}

std::optional<QByteArray> writeWithQt(const QImage& source, const char* format, int quality) {
    const QImage image = withoutSourceText(source);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image) || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

// An opaque capture written as RGB takes a quarter less to compress and to store. The result
// may share the image's pixels: use it only while the image lives.
QImage withoutUnusedAlpha(const QImage& image) {
    if (!image.hasAlphaChannel() || !isOpaque(image))
        return image;
    // Opaque ARGB32 pixels read exactly as RGB32 ones: look at them that way, without the
    // copy of a whole capture that a conversion would make.
    if (image.format() == QImage::Format_ARGB32 ||
        image.format() == QImage::Format_ARGB32_Premultiplied)
        return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                      QImage::Format_RGB32);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

double clampedQuality(double quality) {
    if (std::isnan(quality))
        return 0.1;
    return std::clamp(quality, 0.1, 1.0);
}

std::optional<QByteArray> encodeImage(const QImage& image, SaveFormat format, double quality) {
    if (image.width() <= 0 || image.height() <= 0)
        return std::nullopt;
    switch (format) {
    case SaveFormat::jpg:
        return writeWithQt(image, "jpeg",
                           static_cast<int>(std::lround(clampedQuality(quality) * 100.0)));
    case SaveFormat::png:
        return encodePng(image, pngCompressionLevel);
    case SaveFormat::tiff:
        return writeWithQt(withoutUnusedAlpha(image), "tiff", -1);
    case SaveFormat::pdf:
        return encodePdf(image);
    case SaveFormat::webp:
        return encodeWebP(image, quality);
    case SaveFormat::heic:
        return encodeHeic(image, clampedQuality(quality));
    }
    return std::nullopt;
}

std::optional<QByteArray> encodePng(const QImage& image, int zlibLevel) {
    if (image.width() <= 0 || image.height() <= 0)
        return std::nullopt;
    // Grey and deep images keep their own PNG colour type and depth through Qt's writer; the
    // banded encoder writes the 8-bit colour of captures.
    if (image.isGrayscale() || image.depth() > 32)
        return writeWithQt(image, "png", pngWriterQuality(zlibLevel));
    return encodePngInBands(withoutUnusedAlpha(image), zlibLevel);
}

std::optional<QString> writeEncodedImage(const QImage& image, SaveFormat format, double quality,
                                         const QString& path, QByteArray* written) {
    const auto data = encodeImage(image, format, quality);
    if (!data)
        return ImageExportError::forFailedEncoding(format).localizedDescription();
    auto problem = writeUserFile(path, *data);
    if (!problem && written)
        *written = *data;
    return problem;
}
