/*
 * Turns small sample images into bytes and checks the result by decoding it, searching it or
 * comparing two encodings. Qt Test runs a test once for each row of its _data partner, so column
 * names and types must agree with the QFETCH calls. The helpers turn a refused encoding into an
 * empty array and a failed decode into a null image, which later size and content checks then
 * catch. The refusal test calls encodeImage directly, and the disk test goes through
 * writeEncodedImage and inspects the files left behind.
 */
#include "imaging/HeifCodec.h"
#include "imaging/ImageEncoding.h"
#include "imaging/ImageExportError.h"
#include "imaging/WebPEncoding.h"

#include "imaging/SampleImages.h"
#include "support/FullDisk.h"
#include "support/TestFiles.h"

#include <QRegularExpression>
#include <QTest>

#include <limits>

#include <sys/stat.h>

namespace {

// HEIC goes through decodeHeif, which returns a variant; for the rest QImage::fromData recognises
// the format from the bytes. Either failure ends as a null QImage of size 0x0, so a caller can
// simply compare sizes.
QImage decoded(const QByteArray& bytes, SaveFormat format) {
    if (format == SaveFormat::heic) {
        auto image = decodeHeif(bytes, qint64(1) << 30);
        return std::holds_alternative<QImage>(image) ? std::get<QImage>(image) : QImage();
    }
    return QImage::fromData(bytes);
}

QByteArray encoded(const QImage& image, SaveFormat format, double quality) {
    const auto bytes = encodeImage(image, format, quality);
    return bytes.value_or(QByteArray());
}

// A PDF carries the second it was written in; two encodings may straddle one.
QByteArray withoutCreationDate(QByteArray bytes) {
    // With the key at byte 100 and its closing parenthesis at 140, 140 - 100 + 1 = 41 bytes go,
    // both ends included. Bytes without the key pass through unchanged.
    const qsizetype start = bytes.indexOf("/CreationDate (");
    if (start >= 0)
        bytes.remove(start, bytes.indexOf(')', start) - start + 1);
    return bytes;
}

// NaN compares false with every number, so a plain range check or clamp lets it through. That is
// why it gets rows of its own.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

Q_DECLARE_METATYPE(SaveFormat)

class ImageEncodingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The bytes made at quality and at sameAs must match or differ as equal says. The rows that
    // expect a difference matter too: without them an encoder that ignored quality altogether
    // would pass.
    void qualitiesThatMustGiveTheSameBytes_data() {
        QTest::addColumn<SaveFormat>("format");
        QTest::addColumn<double>("quality");
        QTest::addColumn<double>("sameAs");
        QTest::addColumn<bool>("equal");
        QTest::newRow("jpg 0 is 0.1") << SaveFormat::jpg << 0.0 << 0.1 << true;
        QTest::newRow("jpg -3 is 0.1") << SaveFormat::jpg << -3.0 << 0.1 << true;
        QTest::newRow("jpg NaN is 0.1") << SaveFormat::jpg << notANumber << 0.1 << true;
        QTest::newRow("jpg 0.1 differs from 0.9") << SaveFormat::jpg << 0.1 << 0.9 << false;
        QTest::newRow("heic 2 is 1.0") << SaveFormat::heic << 2.0 << 1.0 << true;
        QTest::newRow("heic 0.2 differs from 1.0") << SaveFormat::heic << 0.2 << 1.0 << false;
        QTest::newRow("png ignores quality") << SaveFormat::png << 0.0 << 1.0 << true;
        QTest::newRow("tiff ignores quality") << SaveFormat::tiff << 0.0 << 1.0 << true;
        QTest::newRow("pdf ignores quality") << SaveFormat::pdf << 0.0 << 1.0 << true;
        // 0.005 would be factor 0.5, which is raised to 1, the factor that 0.01 gives.
        QTest::newRow("webp 0.005 is factor 1") << SaveFormat::webp << 0.005 << 0.01 << true;
        QTest::newRow("webp NaN is factor 1") << SaveFormat::webp << notANumber << 0.01 << true;
        QTest::newRow("webp 1.2 is factor 100") << SaveFormat::webp << 1.2 << 1.0 << true;
        QTest::newRow("webp 0.75 differs from 1.0") << SaveFormat::webp << 0.75 << 1.0 << false;
    }

    void qualitiesThatMustGiveTheSameBytes() {
        QFETCH(SaveFormat, format);
        QFETCH(double, quality);
        QFETCH(double, sameAs);
        QFETCH(bool, equal);
        const QImage image = sampleImage({96, 64});
        const QByteArray first = withoutCreationDate(encoded(image, format, quality));
        const QByteArray second = withoutCreationDate(encoded(image, format, sameAs));
        // Two refused encodings would both be empty and so count as equal; that has to be ruled
        // out first.
        QVERIFY(!first.isEmpty());
        QVERIFY(!second.isEmpty());
        QCOMPARE(first == second, equal);
    }

    // The factor is the quality times 100, held between 1 and 100: 0.75 gives 75, while 1.2 would
    // give 120 and is cut to 100. Zero, negative values and NaN end at 1.
    void webpQualityFactors_data() {
        QTest::addColumn<double>("quality");
        QTest::addColumn<float>("factor");
        QTest::newRow("tiny") << 0.005 << 1.0F;
        QTest::newRow("zero") << 0.0 << 1.0F;
        QTest::newRow("negative") << -1.0 << 1.0F;
        QTest::newRow("not a number") << notANumber << 1.0F;
        QTest::newRow("three quarters") << 0.75 << 75.0F;
        QTest::newRow("above one") << 1.2 << 100.0F;
    }

    void webpQualityFactors() {
        QFETCH(double, quality);
        QFETCH(float, factor);
        QCOMPARE(webpQualityFactor(quality), factor);
    }

    // magicOffset skips what comes before the signature. A WebP file starts with RIFF and a
    // four-byte size, which puts WEBP at byte 8; a HEIC file starts with a four-byte box size,
    // which puts ftyp at byte 4.
    void encodesWithMagicBytesAndSize_data() {
        QTest::addColumn<SaveFormat>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<int>("magicOffset");
        QTest::newRow("jpg") << SaveFormat::jpg << QSize(301, 201) << QByteArray("\xff\xd8\xff")
                             << 0;
        QTest::newRow("png") << SaveFormat::png << QSize(301, 201)
                             << QByteArray("\x89PNG\r\n\x1a\n") << 0;
        // The length is given because the signature ends in a zero byte, where a plain C string
        // would stop after three bytes.
        QTest::newRow("tiff") << SaveFormat::tiff << QSize(301, 201) << QByteArray("II*\0", 4) << 0;
        QTest::newRow("webp") << SaveFormat::webp << QSize(301, 201) << QByteArray("WEBPVP8") << 8;
        QTest::newRow("heic 320x240")
            << SaveFormat::heic << QSize(320, 240) << QByteArray("ftypheic") << 4;
        QTest::newRow("heic 301x201")
            << SaveFormat::heic << QSize(301, 201) << QByteArray("ftypheic") << 4;
        QTest::newRow("heic 7x5") << SaveFormat::heic << QSize(7, 5) << QByteArray("ftypheic") << 4;
        QTest::newRow("png 1x1") << SaveFormat::png << QSize(1, 1)
                                 << QByteArray("\x89PNG\r\n\x1a\n") << 0;
    }

    void encodesWithMagicBytesAndSize() {
        QFETCH(SaveFormat, format);
        QFETCH(QSize, size);
        QFETCH(QByteArray, magic);
        QFETCH(int, magicOffset);
        const QImage image = sampleImage(size);
        const QByteArray bytes = encoded(image, format, 0.9);
        QCOMPARE(bytes.mid(magicOffset, magic.size()), magic);
        const QImage back = decoded(bytes, format);
        QCOMPARE(back.size(), size);
    }

    void losslessFormatsKeepEveryPixel_data() {
        QTest::addColumn<SaveFormat>("format");
        QTest::addColumn<bool>("translucent");
        QTest::newRow("png opaque") << SaveFormat::png << false;
        QTest::newRow("png translucent") << SaveFormat::png << true;
        QTest::newRow("tiff translucent") << SaveFormat::tiff << true;
    }

    void losslessFormatsKeepEveryPixel() {
        QFETCH(SaveFormat, format);
        QFETCH(bool, translucent);
        const QImage image = sampleImage({64, 48}, translucent);
        const QImage back = decoded(encoded(image, format, 1.0), format);
        // QImage equality compares the pixel format as well, so the decoded image is first brought
        // to the premultiplied format of the sample.
        QCOMPARE(back.convertToFormat(QImage::Format_ARGB32_Premultiplied), image);
    }

    void exportsCarryNoTextOfTheSource_data() {
        QTest::addColumn<SaveFormat>("format");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<bool>("translucent");
        for (const SaveFormat format : {SaveFormat::jpg, SaveFormat::png, SaveFormat::tiff,
                                        SaveFormat::webp, SaveFormat::heic, SaveFormat::pdf})
            QTest::newRow(qPrintable(toRaw(format))) << format << false << true;
        QTest::newRow("png grey") << SaveFormat::png << true << false;
        QTest::newRow("jpg grey") << SaveFormat::jpg << true << false;
    }

    void exportsCarryNoTextOfTheSource() {
        QFETCH(SaveFormat, format);
        QFETCH(bool, grey);
        QFETCH(bool, translucent);
        QImage image = sampleImage({64, 48}, translucent);
        if (grey)
            image = image.convertToFormat(QImage::Format_Grayscale8);
        // What a PNG opened from a home folder may carry.
        image.setText(QStringLiteral("Comment"), QStringLiteral("/home/someone/secret-plans"));
        image.setText(QStringLiteral("Description"), QStringLiteral("secret-plans"));
        const QByteArray bytes = encoded(image, format, 0.9);
        // Empty bytes contain no text either, so a failed encoding would pass the next check.
        QVERIFY(!bytes.isEmpty());
        QVERIFY(!bytes.contains("secret-plans"));
        if (format != SaveFormat::pdf)
            QCOMPARE(decoded(bytes, format).size(), QSize(64, 48));
        // The image handed in keeps its own text.
        QCOMPARE(image.text(QStringLiteral("Comment")),
                 QStringLiteral("/home/someone/secret-plans"));
    }

    // One pixel becomes one PDF unit, so a 301x201 image needs a page box of 301 by 201. DCTDecode
    // is PDF's name for JPEG data; its absence shows that the pixels were not stored as a JPEG.
    void pdfIsOnePageOfThePixelSizeWithoutJpeg() {
        const QImage image = sampleImage({301, 201});
        const QByteArray pdf = encoded(image, SaveFormat::pdf, 0.9);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(!pdf.contains("/DCTDecode"));
        const QString text = QString::fromLatin1(pdf);
        // The word boundary keeps /Type /Pages, the page tree, out of the count.
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 1);
        const auto box = QRegularExpression(
                             QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"))
                             .match(text);
        QVERIFY(box.hasMatch());
        QCOMPARE(box.captured(1).toDouble(), 301.0);
        QCOMPARE(box.captured(2).toDouble(), 201.0);
        // The embedded image must keep its pixel count too: a resampled one could still sit on a
        // page of the right size.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("/Width\\s+301\\b"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("/Height\\s+201\\b"))));
    }

    // Premultiplied storage holds this colour as red 128 with alpha 128. WebP stores straight
    // colour, so red has to come back near 255; handing on the stored value would give about 128
    // and miss the bound of 245. The margins leave room for lossy coding.
    void webpKeepsStraightHalfTransparentRed() {
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(255, 0, 0, 128));
        const QImage back = QImage::fromData(encoded(image, SaveFormat::webp, 1.0))
                                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(back.size(), image.size());
        const QColor pixel = back.pixelColor(8, 8);
        QVERIFY2(pixel.red() >= 245 && pixel.green() <= 10 && pixel.blue() <= 10,
                 qPrintable(pixel.name(QColor::HexArgb)));
        QVERIFY2(std::abs(pixel.alpha() - 128) <= 2, qPrintable(pixel.name(QColor::HexArgb)));
    }

    // The opaque sample is in a premultiplied format too, so dropping the alpha channel has to
    // depend on the pixel values and not on the format. std::get throws if decodeHeif gave no
    // image, so a failed decode cannot slip by.
    void heicKeepsTransparencyOnlyWhereThereIsSome() {
        const QImage translucent = sampleImage({64, 48}, true);
        auto back = decodeHeif(encoded(translucent, SaveFormat::heic, 0.9), qint64(1) << 30);
        QVERIFY(std::get<QImage>(back).hasAlphaChannel());
        QVERIFY(qAlpha(std::get<QImage>(back).pixel(0, 0)) < 200);
        back = decodeHeif(encoded(sampleImage({64, 48}), SaveFormat::heic, 0.9), qint64(1) << 30);
        QVERIFY(!std::get<QImage>(back).hasAlphaChannel());
    }

    void refusesWhatCannotBeEncoded_data() {
        QTest::addColumn<SaveFormat>("format");
        QTest::addColumn<QSize>("size");
        for (SaveFormat format : allCases<SaveFormat>())
            QTest::addRow("%s empty", qPrintable(toRaw(format))) << format << QSize(0, 0);
        // WebP allows sides of up to 16383 pixels, so 16384 is the first length to refuse, in
        // either direction.
        QTest::newRow("webp too wide") << SaveFormat::webp << QSize(16384, 1);
        QTest::newRow("webp too tall") << SaveFormat::webp << QSize(1, 16384);
    }

    void refusesWhatCannotBeEncoded() {
        QFETCH(SaveFormat, format);
        QFETCH(QSize, size);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        // encodeImage is called directly because encoded() would make a refusal look like an empty
        // success.
        QCOMPARE(encodeImage(image, format, 0.9), std::nullopt);
    }

    void webpAtItsLargestSideStillEncodes() {
        QImage image(16383, 2, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QCOMPARE(decoded(encoded(image, SaveFormat::webp, 0.5), SaveFormat::webp).size(),
                 image.size());
    }

    void failedEncodingIsReportedInTheUsersWords_data() {
        QTest::addColumn<SaveFormat>("format");
        QTest::addColumn<QString>("message");
        QTest::newRow("jpg") << SaveFormat::jpg << QStringLiteral("无法导出 JPG 格式");
        QTest::newRow("heic") << SaveFormat::heic << QStringLiteral("无法导出 HEIC 格式");
        // This build always has a WebP encoder, so a failure there is an encoding failure.
        QTest::newRow("webp") << SaveFormat::webp << QStringLiteral("无法导出 WEBP 格式");
    }

    void failedEncodingIsReportedInTheUsersWords() {
        QFETCH(SaveFormat, format);
        QFETCH(QString, message);
        QCOMPARE(ImageExportError::forFailedEncoding(format).localizedDescription(), message);
    }

    // An export that does not fit on the disk keeps the file it would replace and says why,
    // naming it; one that is written follows the umask like any file the user makes.
    void exportsToAFullDiskKeepTheOldFile_data() {
        QTest::addColumn<SaveFormat>("format");
        QTest::newRow("png") << SaveFormat::png;
        QTest::newRow("jpg") << SaveFormat::jpg;
        QTest::newRow("pdf") << SaveFormat::pdf;
    }

    void exportsToAFullDiskKeepTheOldFile() {
        QFETCH(SaveFormat, format);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("shot.") + toRaw(format));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // The old content has to be in place before FullDisk exists, and FullDisk has to be gone
        // before the file is read back and the second export runs. The inner block marks out that
        // span.
        QVERIFY(writeAll(path, "old"));
        std::optional<QString> problem;
        {
            FullDisk full;
            QVERIFY(full.isValid());
            problem = writeEncodedImage(image, format, 0.9, path);
        }
        QVERIFY(problem);
        QVERIFY2(problem->contains(QStringLiteral("文件太大")) && problem->contains(path),
                 qPrintable(*problem));
        QCOMPARE(readAll(path), QByteArray("old"));

        const QString fresh = folder.filePath(QStringLiteral("new.") + toRaw(format));
        // The umask belongs to the whole process. It is put back before the checks below, because
        // a failing check returns from the function at once.
        const mode_t savedMask = ::umask(022);
        problem = writeEncodedImage(image, format, 0.9, fresh);
        ::umask(savedMask);
        QCOMPARE(problem, std::nullopt);
        // The usual 0666 of a new file less the mask 022 is 0644. A file created with mode 0600
        // and then moved into place would fail here.
        QCOMPARE(modeOf(fresh), mode_t(0644));
    }

    void otherErrorTexts() {
        QCOMPARE(ImageExportError::renderFailed().localizedDescription(),
                 QStringLiteral("无法生成图片数据"));
        QCOMPARE(ImageExportError::webpUnavailable().localizedDescription(),
                 QStringLiteral("当前系统不支持导出 WebP，请改用 PNG、JPEG、HEIC 或 PDF。"));
    }
};

QTEST_MAIN(ImageEncodingTest)
#include "tst_image_encoding.moc"
