// Screen pixels into limited-range BT.709 4:2:0, checked against the standard's own numbers.
#include "recording/ColourConversion.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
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
        // Wide enough for whole groups of eight pixels and a rest, which take different paths.
        QImage image(22, 4, QImage::Format_RGB32);
        image.fill(colour);
        const Converted out = convert(image);
        for (const std::uint8_t luma : out.y)
            QCOMPARE(int(luma), y);
        for (std::size_t i = 0; i < out.u.size(); ++i) {
            QCOMPARE(int(out.u[i]), u);
            QCOMPARE(int(out.v[i]), v);
        }
    }

    // Every value the arithmetic gives is the standard's value rounded to the nearest step, a
    // hair aside for values within a rounding of a half: weights rounded the same way made one
    // pixel in a hundred a step too bright, which an encoder then spends bits to keep.
    void everyColourRoundsToTheNearestStep() {
        constexpr int step = 5;
        constexpr int levels = 255 / step + 1;
        constexpr int blocksPerRow = 512;
        constexpr int colours = levels * levels * levels;
        QImage image(2 * blocksPerRow, 2 * ((colours + blocksPerRow - 1) / blocksPerRow),
                     QImage::Format_RGB32);
        image.fill(Qt::black);
        for (int i = 0; i < colours; ++i) {
            const QRgb colour =
                qRgb(i / (levels * levels) * step, i / levels % levels * step, i % levels * step);
            const int x = 2 * (i % blocksPerRow), y = 2 * (i / blocksPerRow);
            for (int pixel = 0; pixel < 4; ++pixel)
                image.setPixel(x + pixel % 2, y + pixel / 2, colour);
        }
        const Converted out = convert(image);
        constexpr double kr = 0.2126, kb = 0.0722;
        double worstLuma = 0, worstChroma = 0;
        for (int by = 0; by < image.height() / 2; ++by) {
            for (int bx = 0; bx < blocksPerRow; ++bx) {
                const QRgb colour = image.pixel(2 * bx, 2 * by);
                const double r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
                const double l = kr * r + (1 - kr - kb) * g + kb * b;
                const double y = 16 + 219 * l / 255;
                const double u = 128 + 224 * (b - l) / (2 * (1 - kb)) / 255;
                const double v = 128 + 224 * (r - l) / (2 * (1 - kr)) / 255;
                const std::size_t block = std::size_t(by * blocksPerRow + bx);
                for (int pixel = 0; pixel < 4; ++pixel) {
                    const std::size_t at =
                        std::size_t((2 * by + pixel / 2) * image.width() + 2 * bx + pixel % 2);
                    worstLuma = std::max(worstLuma, std::abs(out.y[at] - y));
                }
                worstChroma =
                    std::max({worstChroma, std::abs(out.u[block] - u), std::abs(out.v[block] - v)});
            }
        }
        QCOMPARE_LE(worstLuma, 0.502);
        QCOMPARE_LE(worstChroma, 0.502);
    }

    // The vector paths take sixteen and eight pixels at a time and the plain loop the rest: on
    // a noisy picture each gives the numbers the plain loop gives, converting two columns at
    // a time (which only the plain loop does).
    void widePathsMatchThePlainLoop() {
        // Three groups of sixteen, one of eight and a rest of two.
        QImage image(58, 6, QImage::Format_RGB32);
        quint32 state = 12345;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                state = state * 1664525u + 1013904223u;
                image.setPixel(x, y, state >> 8);
            }
        }
        const Converted wide = convert(image);
        Converted narrow = wide;
        std::fill(narrow.y.begin(), narrow.y.end(), 0);
        std::fill(narrow.u.begin(), narrow.u.end(), 0);
        std::fill(narrow.v.begin(), narrow.v.end(), 0);
        const int width = image.width();
        for (int x = 0; x < width; x += 2)
            convertBgrxToYuv420(image.constBits() + 4 * x, int(image.bytesPerLine()), 2,
                                image.height(),
                                {narrow.y.data() + x, width, narrow.u.data() + x / 2, width / 2,
                                 narrow.v.data() + x / 2, width / 2});
        QCOMPARE(wide.y, narrow.y);
        QCOMPARE(wide.u, narrow.u);
        QCOMPARE(wide.v, narrow.v);
    }

    // Luma stays per pixel; chroma is the mean of its 2×2 block, and blocks do not mix; at
    // every place in a row, in a group of eight pixels, across two groups, or in the rest.
    void chromaIsTheMeanOfItsBlock_data() {
        QTest::addColumn<int>("left");
        QTest::newRow("first group") << 0;
        QTest::newRow("across two groups") << 6;
        QTest::newRow("the rest after the groups") << 24;
    }
    void chromaIsTheMeanOfItsBlock() {
        QFETCH(int, left);
        QImage image(28, 2, QImage::Format_RGB32);
        image.fill(Qt::black);
        image.setPixelColor(left, 0, QColor(255, 0, 0));
        image.setPixelColor(left + 1, 1, QColor(255, 0, 0));
        image.setPixelColor(left + 2, 0, QColor(0, 0, 255));
        const Converted out = convert(image);
        std::vector<int> luma(out.y.begin(), out.y.end());
        std::vector<int> expectedLuma(luma.size(), 16);
        expectedLuma[std::size_t(left)] = 63;
        expectedLuma[std::size_t(left + 2)] = 32;
        expectedLuma[std::size_t(28 + left + 1)] = 63;
        QCOMPARE(luma, expectedLuma);
        const std::size_t block = std::size_t(left / 2);
        for (std::size_t i = 0; i < out.u.size(); ++i) {
            // Half red: 128 + (102 - 128) / 2 and 128 + (240 - 128) / 2; then a quarter blue.
            const int u = i == block ? 115 : i == block + 1 ? 156 : 128;
            const int v = i == block ? 184 : i == block + 1 ? 125 : 128;
            QCOMPARE(int(out.u[i]), u);
            QCOMPARE(int(out.v[i]), v);
        }
    }
};

QTEST_GUILESS_MAIN(TestColourConversion)
#include "tst_colour_conversion.moc"
