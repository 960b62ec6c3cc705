/*
 * Checks how a selection in screen points becomes a rectangle of image pixels, and how an image is
 * cropped to it. A table feeds selectionPixels() with image size, screen size and selection; an
 * empty optional is expected where the selection covers no pixel. A second test runs
 * cropSelection() on a real image and looks at the corners of the result.
 */
#include "capture/SelectionCrop.h"

#include <QTest>

#include <limits>

using OptionalRect = std::optional<QRect>;
// The macro specialises a Qt template, so it stands at global scope and ahead of the columns that
// hold this type.
Q_DECLARE_METATYPE(OptionalRect)

class SelectionCropTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pixelsOfASelection_data() {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<QRectF>("selection");
        QTest::addColumn<OptionalRect>("expected");
        const QSize retina(2880, 1800);
        const QSizeF laptop(1440, 900);
        // (100, 200, 300, 150) measured from the bottom is (100, 550, 300, 150) from the top.
        QTest::newRow("scale 2") << retina << laptop << QRectF(100, 550, 300, 150)
                                 << OptionalRect(QRect(200, 1100, 600, 300));
        // Edges round outwards: x runs from 20.6 to 31, taken as 20 to 31; y runs from 10.2 to
        // 15.5, taken as 10 to 16.
        QTest::newRow("fractional edges widen to whole pixels")
            << QSize(1440, 900) << laptop << QRectF(20.6, 10.2, 10.4, 5.3)
            << OptionalRect(QRect(20, 10, 11, 6));
        // Scaling comes before rounding: y from 0.75 to 1.75 points is 1.5 to 3.5 pixels, widened
        // to 1 to 4, so 3 high.
        QTest::newRow("fractional edges at scale 2")
            << retina << laptop << QRectF(0.25, 0.75, 1.0, 1.0) << OptionalRect(QRect(0, 1, 3, 3));
        QTest::newRow("partly outside is clipped") << retina << laptop << QRectF(-50, 800, 200, 300)
                                                   << OptionalRect(QRect(0, 1600, 300, 200));
        QTest::newRow("wholly outside")
            << retina << laptop << QRectF(1500, 100, 50, 50) << OptionalRect();
        // Point 1440 is pixel 2880, one past the last column, 2879.
        QTest::newRow("touching the far edge from outside")
            << retina << laptop << QRectF(1440, 0, 10, 10) << OptionalRect();
        QTest::newRow("whole screen")
            << retina << laptop << QRectF(0, 0, 1440, 900) << OptionalRect(QRect(0, 0, 2880, 1800));
        // The right edge, 111 × 1.5 = 166.5, widens to 167, and 167 - 15 gives 152.
        QTest::newRow("scale 1.5") << QSize(2160, 1350) << laptop << QRectF(10, 20, 101, 33)
                                   << OptionalRect(QRect(15, 30, 152, 50));
        // Each axis has its own factor: a capture whose pixels are not square stays right.
        QTest::newRow("different scales per axis")
            << QSize(2000, 900) << QSizeF(1000, 900) << QRectF(10, 10, 20, 20)
            << OptionalRect(QRect(20, 10, 40, 20));
        QTest::newRow("zero-sized selection")
            << retina << laptop << QRectF(100, 100, 0, 40) << OptionalRect();
        // The factor is then 4 / 1, so 0.5 points make 2 pixels.
        QTest::newRow("screen of zero points counts as one")
            << QSize(4, 4) << QSizeF(0, 0) << QRectF(0, 0, 0.5, 0.5)
            << OptionalRect(QRect(0, 0, 2, 2));
        // Scaled edges of ±2e12 do not fit an int, so the clipping must come before the
        // conversion.
        QTest::newRow("huge selection does not overflow")
            << retina << laptop << QRectF(-1e12, -1e12, 2e12, 2e12)
            << OptionalRect(QRect(0, 0, 2880, 1800));
        QTest::newRow("not a number")
            << retina << laptop << QRectF(std::numeric_limits<double>::quiet_NaN(), 0, 10, 10)
            << OptionalRect();
    }
    void pixelsOfASelection() {
        QFETCH(QSize, image);
        QFETCH(QSizeF, screen);
        QFETCH(QRectF, selection);
        QFETCH(OptionalRect, expected);
        QCOMPARE(selectionPixels(image, screen, selection), expected);
    }

    // Rows count from the top: each quadrant of an asymmetric image must come out of the
    // selection over it, at native pixels.
    void cropTakesTheRightPixels() {
        QImage full(2880, 1800, QImage::Format_RGB32);
        full.fill(Qt::white);
        full.setPixel(200, 1100, qRgb(255, 0, 0));
        // The last pixel inside the crop: 200 + 600 - 1 and 1100 + 300 - 1. An offset or size
        // wrong by one loses a marked corner.
        full.setPixel(799, 1399, qRgb(0, 0, 255));
        const auto cropped = cropSelection(full, QSizeF(1440, 900), QRectF(100, 550, 300, 150));
        QVERIFY(cropped.has_value());
        QCOMPARE(cropped->size(), QSize(600, 300));
        QCOMPARE(cropped->pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(cropped->pixel(599, 299), qRgb(0, 0, 255));
        QCOMPARE(cropSelection(QImage(), QSizeF(1440, 900), QRectF(0, 0, 10, 10)), std::nullopt);
    }
};

QTEST_MAIN(SelectionCropTest)
#include "tst_selection_crop.moc"
