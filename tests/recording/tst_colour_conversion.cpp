// Screen pixels into limited-range BT.709 4:2:0, checked against the standard's own numbers.
#include "recording/ColourConversion.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <array>
#include <vector>

namespace {

struct Converted {
    std::vector<std::uint8_t> y, u, v;
};

Converted convert(const QImage& image) {
    Converted out{std::vector<std::uint8_t>(std::size_t(image.width() * image.height())),
                  std::vector<std::uint8_t>(std::size_t(image.width() * image.height() / 4)),
                  std::vector<std::uint8_t>(std::size_t(image.width() * image.height() / 4))};
    convertBgrxToYuv420(image.constBits(), int(image.bytesPerLine()), image.width(), image.height(),
                        {out.y.data(), image.width(), out.u.data(), image.width() / 2, out.v.data(),
                         image.width() / 2});
    return out;
}

} // namespace

class TestColourConversion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void solidColours_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("u");
        QTest::addColumn<int>("v");
        QTest::newRow("black") << QColor(0, 0, 0) << 16 << 128 << 128;
        QTest::newRow("white") << QColor(255, 255, 255) << 235 << 128 << 128;
        QTest::newRow("mid grey") << QColor(128, 128, 128) << 126 << 128 << 128;
        QTest::newRow("red") << QColor(255, 0, 0) << 63 << 102 << 240;
        QTest::newRow("green") << QColor(0, 255, 0) << 173 << 42 << 26;
        QTest::newRow("blue") << QColor(0, 0, 255) << 32 << 240 << 118;
    }
    void solidColours() {
        QFETCH(QColor, colour);
        QFETCH(int, y);
        QFETCH(int, u);
        QFETCH(int, v);
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(colour);
        const Converted out = convert(image);
        for (const std::uint8_t luma : out.y)
            QCOMPARE(int(luma), y);
        for (std::size_t i = 0; i < out.u.size(); ++i) {
            QCOMPARE(int(out.u[i]), u);
            QCOMPARE(int(out.v[i]), v);
        }
    }

    // Luma stays per pixel; chroma is the mean of its 2×2 block, and blocks do not mix.
    void chromaIsTheMeanOfItsBlock() {
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(Qt::black);
        image.setPixelColor(0, 0, QColor(255, 0, 0));
        image.setPixelColor(1, 1, QColor(255, 0, 0));
        image.setPixelColor(2, 0, QColor(0, 0, 255));
        const Converted out = convert(image);
        QCOMPARE(std::vector<int>(out.y.begin(), out.y.end()),
                 (std::vector<int>{63, 16, 32, 16, 16, 63, 16, 16}));
        // Half red: 128 + (102 - 128) / 2 and 128 + (240 - 128) / 2.
        QCOMPARE(int(out.u[0]), 115);
        QCOMPARE(int(out.v[0]), 184);
        // A quarter blue.
        QCOMPARE(int(out.u[1]), 156);
        QCOMPARE(int(out.v[1]), 125);
    }
};

QTEST_GUILESS_MAIN(TestColourConversion)
#include "tst_colour_conversion.moc"
