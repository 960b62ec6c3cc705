/*
 * Writes encoded samples into the home directory, reads them back with readImageFile and looks at
 * the variant it returns: a QImage on success, a QString with the user's message on failure. The
 * samples come from encodeImage, so a broken encoder shows up here as well. Several rows sit one
 * byte below a memory budget, and opensAtExactlyItsBudget holds the matching rows that must
 * succeed, so the two tables have to change together.
 */
#include "imaging/ImageEncoding.h"
#include "imaging/ImageFileReader.h"

#include "imaging/SampleImages.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>

namespace {

// Returns an empty path when writing fails, so the read that follows fails too. An existing file
// of that name is truncated. The QFile closes on return, which puts the bytes on disk before a
// reader opens the path.
QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = QDir::homePath() + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray encoded(const QImage& image, SaveFormat format) {
    return encodeImage(image, format, 0.9).value_or(QByteArray());
}

} // namespace

Q_DECLARE_METATYPE(SaveFormat)

class ImageFileReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Opaque images must arrive as RGB32 and translucent ones as premultiplied ARGB32, whatever
    // the file format. The name is a column of its own because the reader must not be led astray
    // by it.
    void readsEveryFormatItOpens_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<SaveFormat>("format");
        QTest::addColumn<bool>("translucent");
        QTest::addColumn<QImage::Format>("expectedFormat");
        QTest::newRow("png with alpha")
            << "a.png" << SaveFormat::png << true << QImage::Format_ARGB32_Premultiplied;
        // Qt's reader gives a file named like this a pixel ratio of 2 (half its size on a
        // canvas, and annotations flattened at twice their place).
        QTest::newRow("png named for a high-density screen")
            << "shot@2x.png" << SaveFormat::png << false << QImage::Format_RGB32;
        QTest::newRow("jpg") << "b.jpg" << SaveFormat::jpg << false << QImage::Format_RGB32;
        QTest::newRow("tiff") << "c.tiff" << SaveFormat::tiff << false << QImage::Format_RGB32;
        QTest::newRow("heic") << "d.heic" << SaveFormat::heic << false << QImage::Format_RGB32;
        QTest::newRow("heic with alpha")
            << "e.HEIF" << SaveFormat::heic << true << QImage::Format_ARGB32_Premultiplied;
        // HEIC bytes under a .png name must still open, so the content decides and not the
        // extension.
        QTest::newRow("heic named png")
            << "f.png" << SaveFormat::heic << false << QImage::Format_RGB32;
    }

    void readsEveryFormatItOpens() {
        QFETCH(QString, name);
        QFETCH(SaveFormat, format);
        QFETCH(bool, translucent);
        QFETCH(QImage::Format, expectedFormat);
        const QImage image = sampleImage({301, 201}, translucent);
        const auto read = readImageFile(writeFile(name, encoded(image, format)));
        QVERIFY(std::holds_alternative<QImage>(read));
        QCOMPARE(std::get<QImage>(read).size(), image.size());
        QCOMPARE(std::get<QImage>(read).format(), expectedFormat);
        QCOMPARE(std::get<QImage>(read).devicePixelRatio(), 1.0);
    }

    // An empty name means that no file is written; the test then asks for missing.png, which the
    // first row's message names.
    void explainsWhatItCannotRead_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<QString>("message");
        const QByteArray png = encoded(sampleImage({100, 100}), SaveFormat::png);
        const QByteArray heic = encoded(sampleImage({100, 100}), SaveFormat::heic);
        QTest::newRow("missing") << QString() << QByteArray() << maximumImageBytes
                                 << QStringLiteral("无法打开文件“missing.png”。");
        // The signature is valid but no chunk follows it, so the file is recognised as PNG and
        // fails in decoding.
        QTest::newRow("corrupt png") << "bad.png" << QByteArray("\x89PNG\r\n\x1a\ngarbage")
                                     << maximumImageBytes << QStringLiteral("无法读取这个图片。");
        // The first third keeps the start of the file, by which it is still known as HEIC and gets
        // the message for that format.
        QTest::newRow("truncated heic")
            << "bad.heic" << heic.left(heic.size() / 3) << maximumImageBytes
            << QStringLiteral("无法读取这个 HEIC 图片。");
        // 100 x 100 pixels at 4 bytes are 40000 bytes, so this limit of 39999 is one byte short.
        QTest::newRow("png over the limit") << "big.png" << png << qint64(100 * 100 * 4 - 1)
                                            << QStringLiteral("图片太大，无法打开。");
        QTest::newRow("heic over the limit") << "big.heic" << heic << qint64(100 * 100 * 4 - 1)
                                             << QStringLiteral("图片太大，无法打开。");
        // libheif holds its YCbCr planes and its RGB image at once, then we hold ours.
        QTest::newRow("heic under its decoding peak")
            << "peak.heic" << heic << qint64(100 * 100 * 8 - 1)
            << QStringLiteral("图片太大，无法打开。");
        // A grey image is read at a byte a pixel, then converted into a second image.
        QImage grey(100, 100, QImage::Format_Grayscale8);
        grey.fill(128);
        // 10000 bytes for the grey image and 40000 for the converted one make 50000, over the
        // limit of 40000.
        QTest::newRow("grey png counted with its conversion")
            << "grey.png" << encoded(grey, SaveFormat::png) << qint64(100 * 100 * 4)
            << QStringLiteral("图片太大，无法打开。");
    }

    // The image is converted in place: exactly its own size is enough.
    void opensAtExactlyItsBudget_data() {
        QTest::addColumn<SaveFormat>("format");
        QTest::addColumn<qint64>("maxBytes");
        QTest::newRow("png") << SaveFormat::png << qint64(100 * 100 * 4);
        // HEIC needs twice the 40000 bytes of the finished image. 80000 is enough, while the table
        // above has 79999 refused.
        QTest::newRow("heic") << SaveFormat::heic << qint64(100 * 100 * 8);
    }

    void opensAtExactlyItsBudget() {
        QFETCH(SaveFormat, format);
        QFETCH(qint64, maxBytes);
        const QString path = writeFile(QStringLiteral("exact.") + toRaw(format),
                                       encoded(sampleImage({100, 100}, true), format));
        const auto read = readImageFile(path, maxBytes);
        QVERIFY(std::holds_alternative<QImage>(read));
        QCOMPARE(std::get<QImage>(read).size(), QSize(100, 100));
    }

    // Qt refuses images over 128 MB unless its limit, one for the whole process, is raised; the
    // reader keeps a limit of its own per read and leaves Qt's as it found it.
    void readsImagesBeyondQtsDefaultLimitAndLeavesItAlone() {
        const int qtLimit = QImageReader::allocationLimit();
        // 11520 x 3240 x 4 is 149299200 bytes, about 142 MB, which is past Qt's default of 128.
        QImage wide(11520, 3240, QImage::Format_RGB32);
        wide.fill(Qt::white);
        const QByteArray png = encoded(wide, SaveFormat::png);
        // Releases the source pixels, so that they are not held in memory next to the decoded
        // copies.
        wide = QImage();
        const auto fromFile = readImageFile(writeFile(QStringLiteral("wide.png"), png));
        QVERIFY(std::holds_alternative<QImage>(fromFile));
        QCOMPARE(std::get<QImage>(fromFile).size(), QSize(11520, 3240));
        const auto fromData = readImageData(png);
        QVERIFY(std::holds_alternative<QImage>(fromData));
        QCOMPARE(std::get<QImage>(fromData).size(), QSize(11520, 3240));
        // Checked after both the file and the data route, so a limit left raised by either one is
        // noticed.
        QCOMPARE(QImageReader::allocationLimit(), qtLimit);
    }

    void explainsWhatItCannotRead() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, maxBytes);
        QFETCH(QString, message);
        const QString path = name.isEmpty() ? QDir::homePath() + QStringLiteral("/missing.png")
                                            : writeFile(name, bytes);
        const auto read = readImageFile(path, maxBytes);
        QVERIFY(std::holds_alternative<QString>(read));
        QCOMPARE(std::get<QString>(read), message);
    }
};

QTEST_MAIN(ImageFileReaderTest)
#include "tst_image_file_reader.moc"
