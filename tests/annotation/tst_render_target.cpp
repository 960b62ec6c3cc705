/*
 * Checks how RenderTarget maps between an image's display coordinates and the painter rectangle it
 * is shown in. One pair of tests maps points and rectangles at twice the size, another case
 * repeats this at 1:1, and the last lists the sizes for which a target must refuse to draw. The
 * expected values are worked out by hand, so a change in the scale, the offset or the y flip shows
 * up as a wrong number.
 */
#include "GeometryPrinting.h"
#include "annotation/RenderTarget.h"

#include <QTest>

class RenderTargetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An image of 100 x 50 display pixels shown at twice its size with its top-left corner
    // at (10, 20) of the painter: display y grows upwards, painter y downwards.
    void mapsYUpIntoPainterRect_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QPointF>("expected");
        // Painter y is 20 + (50 - y) x 2, so display y 0 gives 120; the point inside gives x 10 +
        // 25 x 2 = 60 and y 20 + 40 x 2 = 100.
        QTest::newRow("bottom-left corner") << 0.0 << 0.0 << QPointF(10, 120);
        QTest::newRow("top-right corner") << 100.0 << 50.0 << QPointF(210, 20);
        QTest::newRow("inside") << 25.0 << 10.0 << QPointF(60, 100);
    }
    void mapsYUpIntoPainterRect() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QPointF, expected);
        const RenderTarget target{QRectF(10, 20, 200, 100), QSizeF(100, 50)};
        QCOMPARE(target.scale(), 2.0);
        QCOMPARE(target.map({x, y}), expected);
    }

    void mapsRectanglesBothWays() {
        const RenderTarget target{QRectF(10, 20, 200, 100), QSizeF(100, 50)};
        // The four numbers are minX, minY, maxX, maxY, so the width is 20 and not 30.
        const YUpRect display{10, 5, 30, 15};
        // Display rows 5 to 15 from the bottom are painter rows 90 to 110 from the top.
        QCOMPARE(target.mapRect(display), QRectF(30, 90, 40, 20));
        QCOMPARE(target.unmapRect(QRectF(30, 90, 40, 20)), display);
    }

    void exportTargetIsIdentityOnX() {
        const RenderTarget target{QRectF(0, 0, 640, 480), QSizeF(640, 480)};
        QCOMPARE(target.scale(), 1.0);
        QCOMPARE(target.map({12, 0}), QPointF(12, 480));
        QCOMPARE(target.map({12, 480}), QPointF(12, 0));
    }

    void notDrawable_data() {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QSizeF>("imageSize");
        // Each row spoils one dimension and keeps the others positive, so a check left out of
        // isDrawable fails under its own name.
        QTest::newRow("zero width") << QRectF(0, 0, 0, 50) << QSizeF(100, 50);
        QTest::newRow("negative width") << QRectF(0, 0, -10, 50) << QSizeF(100, 50);
        QTest::newRow("zero image width") << QRectF(0, 0, 100, 50) << QSizeF(0, 50);
        QTest::newRow("zero image height") << QRectF(0, 0, 100, 50) << QSizeF(100, 0);
        QTest::newRow("zero height") << QRectF(0, 0, 100, 0) << QSizeF(100, 50);
    }
    void notDrawable() {
        QFETCH(QRectF, rect);
        QFETCH(QSizeF, imageSize);
        QVERIFY(!(RenderTarget{rect, imageSize}.isDrawable()));
    }
};

QTEST_GUILESS_MAIN(RenderTargetTest)
#include "tst_render_target.moc"
