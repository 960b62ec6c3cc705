#include "annotation/MosaicFilter.h"
#include "support/NoiseImage.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Left part black, from column `edge` on white.
QImage stepImage(int width, int height, int edge) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = edge; x < width; ++x) {
            row[x] = 0xffffffffu;
        }
    }
    return image;
}

// Index of the block holding a pixel, for a grid with an edge at `origin`.
int cellOf(int pixel, int origin, int block) {
    return static_cast<int>(std::floor(static_cast<double>(pixel - origin) / block));
}

} // namespace

class MosaicFilterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundedStrength_data() {
        QTest::addColumn<double>("intensity");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("expected");
        QTest::newRow("default") << 14.0 << true << 14;
        QTest::newRow("half rounds up") << 14.5 << true << 15;
        QTest::newRow("just below half") << 14.49 << true << 14;
        QTest::newRow("13.8") << 13.8 << true << 14;
        QTest::newRow("negative half away from zero") << -0.5 << true << -1;
        QTest::newRow("huge is held") << 1e300 << true << 1000000000;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << 0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false << 0;
    }
    void roundedStrength() {
        QFETCH(double, intensity);
        QFETCH(bool, valid);
        QFETCH(int, expected);
        const std::optional<int> strength = roundedMosaicStrength(intensity);
        QCOMPARE(strength.has_value(), valid);
        if (valid) {
            QCOMPARE(*strength, expected);
        }
    }

    void clamping() {
        QCOMPARE(clampedPixellateBlock(1, QSize(50, 30)), 2);
        QCOMPARE(clampedPixellateBlock(-7, QSize(50, 30)), 2);
        QCOMPARE(clampedPixellateBlock(14, QSize(50, 30)), 14);
        QCOMPARE(clampedPixellateBlock(5000, QSize(50, 30)), 50);
        QCOMPARE(clampedPixellateBlock(5, QSize(1, 1)), 2);
        QCOMPARE(clampedBlurRadius(0), 1);
        QCOMPARE(clampedBlurRadius(40), 40);
        QCOMPARE(clampedBlurRadius(100000), 200);
    }

    // Each block is the average of the source pixels inside it, and the block edges lie on
    // the grid through the centre, counted in y-up terms (row 0 of the QImage is the top).
    void pixellateBlocksOnGrid_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("block");
        QTest::newRow("even sides") << 40 << 24 << 5;
        QTest::newRow("odd sides") << 37 << 23 << 4;
        QTest::newRow("block of two") << 9 << 11 << 2;
        QTest::newRow("block larger than half") << 30 << 20 << 18;
    }
    void pixellateBlocksOnGrid() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, block);
        const QImage source = noiseImage(width, height, 7);
        const std::optional<QImage> result = pixellateImage(source, block);
        QVERIFY(result.has_value());
        QCOMPARE(result->size(), source.size());

        const int originX = width / 2;
        const int originUp = height / 2;
        QHash<QPair<int, int>, QList<QPoint>> cells;
        for (int row = 0; row < height; ++row) {
            const int up = height - 1 - row;
            for (int x = 0; x < width; ++x) {
                cells[{cellOf(x, originX, block), cellOf(up, originUp, block)}].append(
                    QPoint(x, row));
            }
        }
        for (const QList<QPoint>& pixels : std::as_const(cells)) {
            int sums[3] = {0, 0, 0};
            for (const QPoint& p : pixels) {
                const QRgb c = source.pixel(p);
                sums[0] += qRed(c);
                sums[1] += qGreen(c);
                sums[2] += qBlue(c);
            }
            const int n = static_cast<int>(pixels.size());
            const QRgb expected =
                qRgb((sums[0] + n / 2) / n, (sums[1] + n / 2) / n, (sums[2] + n / 2) / n);
            for (const QPoint& p : pixels) {
                QCOMPARE(result->pixel(p), expected);
            }
        }
    }

    // A step at the centre column survives any block size: the grid has an edge there.
    void pixellateKeepsCentreEdge() {
        const QImage source = stepImage(60, 10, 30);
        for (int block : {3, 7, 11, 25}) {
            const QImage result = *pixellateImage(source, block);
            QCOMPARE(result.pixel(29, 5), qRgb(0, 0, 0));
            QCOMPARE(result.pixel(30, 5), qRgb(255, 255, 255));
        }
    }

    void pixellateTranslucentKeepsColour() {
        QImage source(8, 8, QImage::Format_ARGB32);
        source.fill(Qt::transparent);
        for (int x = 0; x < 8; x += 2) {
            for (int y = 0; y < 8; ++y) {
                source.setPixel(x, y, qRgba(0, 0, 255, 255));
            }
        }
        const QImage result = pixellateImage(source, 8)->convertToFormat(QImage::Format_ARGB32);
        // Premultiplied averaging: half-covered blue stays pure blue at half alpha.
        const QRgb pixel = result.pixel(0, 0);
        QCOMPARE(qAlpha(pixel), 128);
        QCOMPARE(qBlue(pixel), 255);
        QCOMPARE(qRed(pixel), 0);
    }

    // The radius is the standard deviation: one radius into the bright side of a step the
    // blur reaches about 84 % (the normal distribution's value at one sigma), on both the
    // full-size and the reduced path.
    void blurRadiusIsSigma_data() {
        QTest::addColumn<int>("radius");
        QTest::newRow("full size") << 3;
        QTest::newRow("reduced, 14") << 14;
        QTest::newRow("reduced, 40") << 40;
    }
    void blurRadiusIsSigma() {
        QFETCH(int, radius);
        const int width = 400;
        const QImage source = stepImage(width, 40, width / 2);
        const QImage result = *blurImage(source, radius);
        // Pixel centres lie half a pixel off the edge: average the two pixels around a point.
        const auto around = [&result](int x) {
            return (qRed(result.pixel(x - 1, 20)) + qRed(result.pixel(x, 20))) / 510.0;
        };
        const double atSigma = around(width / 2 + radius);
        const double atEdge = around(width / 2);
        QVERIFY2(std::abs(atSigma - 0.841) < 0.05, qPrintable(QString::number(atSigma)));
        QVERIFY2(std::abs(atEdge - 0.5) < 0.04, qPrintable(QString::number(atEdge)));
        QCOMPARE(qRed(result.pixel(5, 20)), 0);
        QCOMPARE(qRed(result.pixel(width - 5, 20)), 255);
    }

    // Pixels past the border repeat the border: an opaque image stays opaque to the edge.
    void blurBorderStaysOpaque_data() {
        QTest::addColumn<int>("radius");
        QTest::newRow("1") << 1;
        QTest::newRow("5") << 5;
        QTest::newRow("40") << 40;
        QTest::newRow("clamped to 200") << 1000;
    }
    void blurBorderStaysOpaque() {
        QFETCH(int, radius);
        const QImage source =
            noiseImage(97, 61, 3).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage result = *blurImage(source, radius);
        QCOMPARE(result.size(), source.size());
        for (int y = 0; y < result.height(); ++y) {
            for (int x = 0; x < result.width(); ++x) {
                if (qAlpha(result.pixel(x, y)) != 255) {
                    QFAIL(qPrintable(QStringLiteral("translucent at %1,%2").arg(x).arg(y)));
                }
            }
        }
    }

    void otherFormatsAndNull() {
        const QImage rgb888 = noiseImage(20, 10, 5).convertToFormat(QImage::Format_RGB888);
        QCOMPARE(pixellateImage(rgb888, 4)->size(), rgb888.size());
        QCOMPARE(blurImage(rgb888, 4)->size(), rgb888.size());
        QVERIFY(!pixellateImage(QImage(), 4).has_value());
        QVERIFY(!blurImage(QImage(), 4).has_value());
        // A one-pixel image: the block is held at 2 and the pixel is its own average.
        QImage dot(1, 1, QImage::Format_RGB32);
        dot.fill(qRgb(10, 20, 30));
        QCOMPARE(pixellateImage(dot, 14)->pixel(0, 0), qRgb(10, 20, 30));
        QCOMPARE(blurImage(dot, 40)->pixel(0, 0), qRgb(10, 20, 30));
    }
};

QTEST_GUILESS_MAIN(MosaicFilterTest)
#include "tst_mosaic_filter.moc"
