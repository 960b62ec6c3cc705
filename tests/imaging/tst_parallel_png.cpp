/*
 * Checks the PNG encoder that works in bands by giving its output to independent readers: Qt,
 * libpng and ImageMagick must return the source pixels, and zlib must accept the joined data
 * stream. The sources are built by detailed and withNoisyBlocks, whose results are the same on
 * each run. Other tests go through encodeImage, compare the file size with Qt's own writer, and
 * cover resolution and empty images. The identify and convert programs have to be installed.
 */
#include "imaging/ImageEncoding.h"
#include "imaging/ParallelPng.h"

#include "imaging/SampleImages.h"

#include <QBuffer>
#include <QImageWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>

namespace {

// Non-premultiplied, so that every channel of a translucent pixel must come back exactly.
QImage detailed(QSize size, bool alpha) {
    // The loop below touches every third row and every fifth column with alpha 0, 1 or 2. Pixel
    // (3, 3) becomes red 111, green 33, blue 200 with alpha 0, a colour that premultiplying would
    // wipe to black. Pixel (0, 0) is among them, so even a 1x1 image has real transparency.
    QImage image = sampleImage(size, alpha)
                       .convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (alpha) {
        // Fully transparent and barely visible pixels too, with colours a premultiplied
        // round trip would lose.
        for (int y = 0; y < image.height(); y += 3)
            for (int x = y % 5; x < image.width(); x += 5)
                image.setPixel(x, y, qRgba(x * 37 % 256, y * 11 % 256, 200, (x + y) % 3));
    }
    return image;
}

// Blocks of noise (a photo's grain, which the encoder deflates differently) between blocks of
// interface, of heights that cut across the encoder's runs of rows.
QImage withNoisyBlocks(QImage image) {
    QRandomGenerator noise(7);
    const std::array heights{7, 19, 33, 16, 2};
    bool noisy = true;
    // The inner loop advances y, so the outer one has no step for it. Rows 0 to 6 get noise, 7 to
    // 25 stay, 26 to 58 get noise, and so on, with the last block cut at the image's end. Five
    // heights is an odd number, so a height that was noisy in one round is plain in the next.
    for (int y = 0, block = 0; y < image.height(); noisy = !noisy, ++block) {
        const int end = std::min(image.height(), y + heights[std::size_t(block) % heights.size()]);
        for (; y < end; ++y) {
            if (!noisy)
                continue;
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Shifts a channel by -40 to 40, as the upper bound of bounded() is exclusive, and
                // clamps it to a byte. Alpha is left alone.
                const auto grain = [&](int channel) {
                    return std::clamp(channel + noise.bounded(-40, 41), 0, 255);
                };
                image.setPixel(x, y,
                               qRgba(grain(qRed(pixel)), grain(qGreen(pixel)), grain(qBlue(pixel)),
                                     qAlpha(pixel)));
            }
        }
    }
    return image;
}

// The common ground for comparisons: QImage equality needs equal formats, and the libpng and
// ImageMagick helpers deliver straight RGBA bytes. Opaque sources gain an alpha of 255.
QImage asRgba(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGBA8888);
}

QImage decodedByLibpng(const QByteArray& png) {
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&reader, png.constData(),
                                          static_cast<std::size_t>(png.size())))
        return {};
    // Asks libpng for RGBA whatever the file holds, so opaque files are filled up with alpha 255
    // and match asRgba.
    reader.format = PNG_FORMAT_RGBA;
    QImage image(static_cast<int>(reader.width), static_cast<int>(reader.height),
                 QImage::Format_RGBA8888);
    if (!png_image_finish_read(&reader, nullptr, image.bits(),
                               static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
        png_image_free(&reader);
        return {};
    }
    return image;
}

// ImageMagick runs as separate programs: identify reports the size, convert writes raw 8-bit RGBA
// to its standard output. A null image means failure. What either program prints as an error goes
// to errors, so the caller can also reject a file that decodes with a warning.
QImage decodedByImageMagick(const QByteArray& png, QString* errors) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("band.png"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
        return {};
    // Flushes the bytes to disk before another process reads them.
    file.close();
    QProcess identify;
    identify.start(QStringLiteral("identify"),
                   {QStringLiteral("-format"), QStringLiteral("%w %h"), path});
    identify.waitForFinished(30000);
    const auto size = QString::fromLatin1(identify.readAllStandardOutput()).split(u' ');
    QProcess convert;
    convert.start(QStringLiteral("convert"),
                  {path, QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("RGBA:-")});
    convert.waitForFinished(30000);
    *errors =
        QString::fromLocal8Bit(identify.readAllStandardError() + convert.readAllStandardError());
    if (size.size() != 2 || convert.exitCode() != 0)
        return {};
    const QByteArray raw = convert.readAllStandardOutput();
    const int width = size[0].toInt();
    const int height = size[1].toInt();
    // A 61x17 image must give exactly 61 x 17 x 4 = 4148 bytes, otherwise the row copies below
    // would read past the end.
    if (raw.size() != qsizetype(width) * height * 4)
        return {};
    QImage image(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), raw.constData() + qsizetype(y) * width * 4,
                    static_cast<std::size_t>(width) * 4);
    return image;
}

// The IDAT data joined and inflated by zlib itself, which checks the Adler-32 of the whole
// stream: a wrongly combined checksum fails here even if a reader were lenient.
bool inflatesCleanly(const QByteArray& png, qsizetype expectedLength) {
    QByteArray stream;
    // Starts after the 8-byte signature. A chunk is a 4-byte length, a 4-byte type, the data and a
    // 4-byte CRC, hence length + 12: the header chunk with its 13 bytes of data at 8 leads to the
    // next one at 33.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto length = static_cast<qsizetype>(
            qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(png.constData() + at)));
        if (png.mid(at + 4, 4) == "IDAT")
            stream += png.mid(at + 8, length);
        at += length + 12;
    }
    // The spare byte lets a stream that is one byte too long inflate fully, and the length
    // comparison then rejects it.
    QByteArray out(expectedLength + 1, '\0');
    uLongf outLength = static_cast<uLongf>(out.size());
    const int result = uncompress(reinterpret_cast<Bytef*>(out.data()), &outLength,
                                  reinterpret_cast<const Bytef*>(stream.constData()),
                                  static_cast<uLong>(stream.size()));
    return result == Z_OK && static_cast<qsizetype>(outLength) == expectedLength;
}

QByteArray writtenByQt(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Qt turns a PNG quality into a zlib level as (100 - quality) * 9 / 91, and this is the
    // inverse, rounded up so that the integer division lands on the same level. Level 3 gives (273
    // + 8) / 9 = 31, so quality 69, and 31 * 9 / 91 is 3 again.
    writer.setQuality(100 - (pngCompressionLevel * 91 + 8) / 9);
    writer.write(image);
    return bytes;
}

} // namespace

class ParallelPngTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With 0 bands the encoder picks the number itself. The other rows force awkward splits, such
    // as 17 rows in 4 bands, 151 rows in 7, or 4 bands for a single row.
    void decodesPixelForPixel_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bands");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<bool>("noisy");
        QTest::newRow("1x1 opaque") << QSize(1, 1) << 0 << false << false;
        QTest::newRow("1x1 alpha, more bands than rows") << QSize(1, 1) << 4 << true << false;
        QTest::newRow("1xN in bands") << QSize(1, 37) << 4 << false << false;
        QTest::newRow("Nx1, more bands than rows") << QSize(53, 1) << 4 << true << false;
        QTest::newRow("height not a multiple of the bands") << QSize(61, 17) << 4 << false << false;
        QTest::newRow("alpha, uneven bands") << QSize(203, 151) << 7 << true << false;
        QTest::newRow("one band per row") << QSize(40, 9) << 9 << true << false;
        QTest::newRow("chosen bands, large opaque") << QSize(1280, 800) << 0 << false << false;
        QTest::newRow("chosen bands, large alpha") << QSize(900, 700) << 0 << true << false;
        QTest::newRow("noise and interface, one band") << QSize(300, 200) << 1 << false << true;
        QTest::newRow("noise and interface, uneven bands") << QSize(301, 203) << 5 << true << true;
        // Data chunks that begin in one band's stream and end in the next.
        QTest::newRow("noise, chunks across bands") << QSize(1500, 1100) << 3 << false << true;
    }
    void decodesPixelForPixel() {
        QFETCH(QSize, size);
        QFETCH(int, bands);
        QFETCH(bool, alpha);
        QFETCH(bool, noisy);
        const QImage source =
            noisy ? withNoisyBlocks(detailed(size, alpha)) : detailed(size, alpha);
        const auto png = encodePngInBands(source, pngCompressionLevel, bands);
        QVERIFY(png.has_value());

        // PNG puts one filter byte before the pixels of a row. An opaque 61x17 image has 61 x 3 +
        // 1 = 184 bytes a row and 3128 in total.
        const qsizetype rowBytes = qsizetype(size.width()) * (alpha ? 4 : 3) + 1;
        QVERIFY(inflatesCleanly(*png, rowBytes * size.height()));

        const QImage byQt = QImage::fromData(*png, "PNG");
        QCOMPARE(byQt.hasAlphaChannel(), alpha);
        QCOMPARE(asRgba(byQt), asRgba(source));
        QCOMPARE(decodedByLibpng(*png), asRgba(source));
        QString errors;
        QCOMPARE(decodedByImageMagick(*png, &errors), asRgba(source));
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
    }

    // Every route through encodeImage: a premultiplied capture that is in fact opaque loses
    // its alpha channel, a translucent one keeps it; indexed and greyscale images arrive as
    // their colours.
    void encodeImageWritesTheBandedPng_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<bool>("alpha");
        // The sample's format has an alpha channel although its pixels are opaque, so the expected
        // false can come only from looking at the pixels.
        QTest::newRow("opaque premultiplied") << sampleImage(QSize(120, 90)) << false;
        QTest::newRow("translucent premultiplied") << sampleImage(QSize(120, 90), true) << true;
        QTest::newRow("indexed")
            << sampleImage(QSize(64, 48)).convertToFormat(QImage::Format_Indexed8) << false;
        QTest::newRow("greyscale")
            << sampleImage(QSize(64, 48)).convertToFormat(QImage::Format_Grayscale8) << false;
    }
    void encodeImageWritesTheBandedPng() {
        QFETCH(QImage, image);
        QFETCH(bool, alpha);
        const auto png = encodeImage(image, SaveFormat::png, 1.0);
        QVERIFY(png.has_value());
        const QImage back = QImage::fromData(*png, "PNG");
        QCOMPARE(back.hasAlphaChannel(), alpha);
        QCOMPARE(back.convertToFormat(QImage::Format_ARGB32),
                 image.convertToFormat(QImage::Format_ARGB32));
    }

    // Bands restart the compressor's history; a capture must still not grow noticeably
    // against a single-threaded file of the same level.
    void sizeStaysNearOneThread_data() {
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<bool>("noisy");
        QTest::newRow("opaque") << false << false;
        QTest::newRow("alpha") << true << false;
        QTest::newRow("noise and interface") << false << true;
    }
    void sizeStaysNearOneThread() {
        QFETCH(bool, alpha);
        QFETCH(bool, noisy);
        const QImage detail = detailed(QSize(1920, 1080), alpha);
        const QImage capture = noisy ? withNoisyBlocks(detail) : detail;
        const auto banded = encodePngInBands(capture, pngCompressionLevel, 8);
        QVERIFY(banded.has_value());
        const QByteArray single = writtenByQt(capture);
        QVERIFY(!single.isEmpty());
        // Allows 5 percent: against 1000000 bytes from one thread, 1050000 still pass. Multiplying
        // before dividing keeps the integer arithmetic from losing the margin.
        QVERIFY2(banded->size() <= single.size() * 105 / 100,
                 qPrintable(QStringLiteral("banded %1 bytes, one thread %2")
                                .arg(banded->size())
                                .arg(single.size())));
    }

    void resolutionIsKept() {
        QImage image = detailed(QSize(30, 20), false);
        // The two directions differ so that swapped values would be noticed. PNG stores whole
        // pixels per metre, so they must return exactly.
        image.setDotsPerMeterX(5669);
        image.setDotsPerMeterY(2835);
        const QImage back = QImage::fromData(encodePngInBands(image, 3).value(), "PNG");
        QCOMPARE(back.dotsPerMeterX(), 5669);
        QCOMPARE(back.dotsPerMeterY(), 2835);
    }

    // Both are null images to Qt, the second because its width is 0 despite 5 rows. It also asks
    // for 2 bands, so the refusal must hold with a given count as well.
    void emptyImageGivesNothing() {
        QCOMPARE(encodePngInBands(QImage(), 3), std::nullopt);
        QCOMPARE(encodePngInBands(QImage(0, 5, QImage::Format_RGB32), 3, 2), std::nullopt);
    }
};

QTEST_MAIN(ParallelPngTest)
#include "tst_parallel_png.moc"
