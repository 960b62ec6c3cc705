/*
 * Runs tables of hand-worked numbers through the functions that place an image in a canvas view:
 * fitting, zoom and pan limits, coordinate conversion and the rounded zoom percentage. A scale and
 * a pan offset give the image's rectangle in the view, and the point conversions then work from
 * that rectangle. Display and view coordinates grow upwards while widget coordinates grow
 * downwards, so conversions to and from the widget also need the view's height.
 */
#include "GeometryPrinting.h"
#include "annotation/CanvasGeometry.h"

#include <QTest>

// Lets QVariant hold the rectangle, which addColumn and QFETCH need to carry it from a row to the
// test.
Q_DECLARE_METATYPE(YUpRect)

using namespace CanvasGeometry;

class CanvasGeometryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fitsTheWholeImage_data() {
        QTest::addColumn<QSizeF>("display");
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<double>("fit");
        QTest::addColumn<YUpRect>("rect");
        // The tighter axis decides: 500/1000 is 0.5 and 500/500 is 1, so the fit is 0.5. The
        // picture is then 500 × 250, and the 250 points left over are split into 125 below and 125
        // above.
        QTest::newRow("wide image, square view")
            << QSizeF(1000, 500) << QSizeF(500, 500) << 0.5 << YUpRect{0, 125, 500, 375};
        QTest::newRow("small image is enlarged")
            << QSizeF(100, 100) << QSizeF(500, 400) << 4.0 << YUpRect{50, 0, 450, 400};
        QTest::newRow("very wide image")
            << QSizeF(10000, 100) << QSizeF(500, 500) << 0.05 << YUpRect{0, 247.5, 500, 252.5};
        // With a side of zero there is no ratio to take, so the fit falls back to 1 and the
        // rectangle is empty.
        QTest::newRow("empty view") << QSizeF(100, 100) << QSizeF(0, 300) << 1.0 << YUpRect{};
        QTest::newRow("empty image") << QSizeF(0, 0) << QSizeF(300, 300) << 1.0 << YUpRect{};
    }
    void fitsTheWholeImage() {
        QFETCH(QSizeF, display);
        QFETCH(QSizeF, view);
        QFETCH(double, fit);
        QFETCH(YUpRect, rect);
        QCOMPARE(fitScale(display, view), fit);
        QCOMPARE(imageRect(display, view, fit, {}), rect);
    }

    void clampsTheZoom_data() {
        QTest::addColumn<double>("fit");
        QTest::addColumn<double>("asked");
        QTest::addColumn<double>("zoom");
        QTest::newRow("below 10 %") << 0.5 << 0.05 << 0.1;
        QTest::newRow("above 800 %") << 0.5 << 20.0 << 8.0;
        QTest::newRow("inside") << 0.5 << 2.5 << 2.5;
        // The floor is the smaller of 10 % and the fit, so a huge image can still be shown whole.
        QTest::newRow("fit below 10 % is the floor") << 0.05 << 0.01 << 0.05;
        QTest::newRow("enlarged small image: zoom out to 10 %") << 4.0 << 0.05 << 0.1;
        // Zooming in from a fit above 800 % must never shrink the picture.
        QTest::newRow("fit above 800 % is the ceiling") << 10.0 << 11.3 << 10.0;
        QTest::newRow("fit above 800 % may be left downwards") << 10.0 << 9.0 << 9.0;
    }
    void clampsTheZoom() {
        QFETCH(double, fit);
        QFETCH(double, asked);
        QFETCH(double, zoom);
        QCOMPARE(clampedZoom(asked, fit), zoom);
    }

    void clampsThePan_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // A 1000 x 500 image in a 500 x 500 view.
        QTest::newRow("smaller than the view: centred") << 0.5 << 40.0 << -40.0 << 0.0 << 0.0;
        QTest::newRow("wider only: the height stays centred")
            << 1.0 << 100.0 << 100.0 << 100.0 << 0.0;
        // At scale 1 the 1000 wide image overhangs the 500 wide view by 500, so the pan may go 250
        // either way before a gap would open at an edge.
        QTest::newRow("past the right edge") << 1.0 << 400.0 << 0.0 << 250.0 << 0.0;
        QTest::newRow("past the left edge") << 1.0 << -400.0 << 0.0 << -250.0 << 0.0;
        // The image is 4000 × 2000 here: (4000 − 500) / 2 = 1750 and (2000 − 500) / 2 = 750, with
        // the signs kept.
        QTest::newRow("both axes larger") << 4.0 << -5000.0 << 5000.0 << -1750.0 << 750.0;
    }
    void clampsThePan() {
        QFETCH(double, scale);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(double, width);
        QFETCH(double, height);
        const PanOffset clamped =
            clampedPanOffset({dx, dy}, scale, QSizeF(1000, 500), QSizeF(500, 500));
        QCOMPARE(clamped.width, width);
        QCOMPARE(clamped.height, height);
    }

    // An asymmetric image and view, panned: display pixels and view points convert back and
    // forth, and the widget's y-down top left is the view's y-up top left.
    void mapsBetweenDisplayViewAndWidget() {
        const QSizeF display(300, 100);
        const QSizeF view(400, 250);
        // Scaled to 600 × 200 and centred, the image starts at (−100, 25); the pan moves that to
        // (−150, 55).
        const YUpRect rect = imageRect(display, view, 2, {-50, 30});
        QCOMPARE(rect, (YUpRect{-150, 55, 450, 255}));
        const YUpPoint topLeftOfImage = displayPointToView({0, 100}, rect, display);
        QCOMPARE(topLeftOfImage, (YUpPoint{-150, 255}));
        QCOMPARE(viewPointToDisplay({-150, 255}, rect, display), (YUpPoint{0, 100}));
        QCOMPARE(viewPointToDisplay({450, 55}, rect, display), (YUpPoint{300, 0}));
        // An empty rectangle has no scale to divide by, so the origin comes back.
        QCOMPARE(viewPointToDisplay({0, 0}, YUpRect{}, display), (YUpPoint{0, 0}));
        // Widget point (10, 20) is 20 below the top of a 250 high view.
        QCOMPARE(widgetToView(QPointF(10, 20), 250), (YUpPoint{10, 230}));
        QCOMPARE(viewToWidget({10, 230}, 250), QPointF(10, 20));
        // The display's top strip is the widget's top: rows near y = 100 map near widget y 0.
        QCOMPARE(displayRectToWidget({0, 90, 10, 100}, rect, display, 250),
                 QRectF(-150, -5, 20, 20));
    }

    void roundsZoomPercent_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("percent");
        QTest::newRow("half") << 0.5 << 50;
        // 0.125 is exact in binary, so 12.5 is a true tie and shows that halves go up.
        QTest::newRow("half a percent rounds up") << 0.125 << 13;
        QTest::newRow("just below") << 0.1249 << 12;
        QTest::newRow("800 %") << 8.0 << 800;
    }
    void roundsZoomPercent() {
        QFETCH(double, scale);
        QFETCH(int, percent);
        QCOMPARE(zoomPercent(scale), percent);
    }
};

QTEST_GUILESS_MAIN(CanvasGeometryTest)
#include "tst_canvas_geometry.moc"
