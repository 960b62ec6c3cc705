/*
 * Draws annotations into small images in memory and compares single pixels or the extent of the
 * ink with values worked out by hand. The probe table covers the look of each shape at 1:1 through
 * drawnAtFullSize. The other tests paint through AnnotationRenderer with a RenderTarget of their
 * own, to check scaling, offsets, minimum sizes and clipping. Probes count y from the bottom,
 * while tests that read the canvas directly use painter rows from the top.
 */
#include "RenderProbe.h"

#include <QTest>

#include <numbers>

namespace {

// The tolerance goes to closeTo: 0 where a pixel is wholly covered or untouched, about 2 for
// blended colours that may round either way, 40 where an antialiased edge may cut the pixel.
struct Probe {
    int x; // display pixels, y up
    int y;
    QRgb expected;
    int tolerance;
};

constexpr QRgb white = 0xffffffff;
constexpr QRgb blue = 0xff0000ff;

Annotation shape(Annotation::Kind kind, YUpPoint start, YUpPoint end) {
    Annotation annotation(kind, start, end);
    annotation.setColor(Qt::blue);
    return annotation;
}

} // namespace

// QFETCH and addColumn need these types known to the meta-type system, so the declarations stand
// at global scope ahead of the test class.
Q_DECLARE_METATYPE(Annotation)
Q_DECLARE_METATYPE(QList<Probe>)

class ShapeRenderingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each kind drawn into a 100 x 80 white image at 1:1; probes are in display pixels with
    // y counted from the bottom, so a mark at display y 10 must land near QImage row 69.
    void probes_data() {
        QTest::addColumn<Annotation>("annotation");
        QTest::addColumn<QList<Probe>>("probes");

        // Start and end may come in either order. The 4-pixel line is centred on the box's edge,
        // covering x 8 to 12 on the left, so a probe at x 10 sits well inside it; the white middle
        // shows that there is no fill by default.
        Annotation outline = shape(Annotation::Kind::rectangle, {50, 30}, {10, 10});
        outline.setLineWidth(4);
        QTest::newRow("rectangle outline, drawn from the top right")
            << outline << QList<Probe>{{10, 20, blue, 0}, {50, 20, blue, 0},  {30, 10, blue, 0},
                                       {30, 30, blue, 0}, {30, 20, white, 0}, {30, 40, white, 0},
                                       {30, 60, white, 0}};

        Annotation filled = shape(Annotation::Kind::rectangle, {10, 10}, {50, 30});
        filled.setFillOpacity(1);
        filled.setOpacity(1.5); // held to 1
        QTest::newRow("rectangle filled") << filled << QList<Probe>{{30, 20, blue, 0}};

        Annotation halfFill = shape(Annotation::Kind::rectangle, {10, 10}, {50, 30});
        halfFill.setFillOpacity(0.5);
        // Half blue over white leaves red and green at about 255 x 0.5 = 127 and blue at 255.
        QTest::newRow("rectangle fill at half")
            << halfFill << QList<Probe>{{30, 20, qRgb(127, 127, 255), 2}};

        Annotation rounded = shape(Annotation::Kind::rectangle, {10, 10}, {50, 30});
        rounded.setCornerRadius(100); // radii limited to half the box: 20 and 10
        rounded.setFillOpacity(1);
        // With radii 20 and 10 the 40 x 20 box becomes an ellipse about (30, 20). The probe (12,
        // 12) gives (18/20)² + (8/10)² = 1.45, beyond 1 and so outside, while (30, 11) gives 0.81
        // and is filled.
        QTest::newRow("rectangle with corners limited to half the box")
            << rounded << QList<Probe>{{30, 20, blue, 0}, {12, 12, white, 0}, {30, 11, blue, 0}};

        Annotation ellipse = shape(Annotation::Kind::ellipse, {10, 10}, {90, 50});
        ellipse.setFillOpacity(1);
        // The corner probes lie inside the box but outside the curve: (12, 12) gives (38/40)² +
        // (18/20)² = 1.71. The point (10, 30) is the leftmost one of the curve, hence its wide
        // tolerance.
        QTest::newRow("ellipse") << ellipse
                                 << QList<Probe>{{50, 30, blue, 0},
                                                 {12, 12, white, 0},
                                                 {88, 48, white, 0},
                                                 {10, 30, blue, 40}};

        Annotation line = shape(Annotation::Kind::line, {10, 10}, {90, 10});
        line.setLineWidth(4);
        // Without the y flip the line would fall on QImage row 10, which is display y 69, so the
        // last probe must stay white.
        QTest::newRow("line at display y 10")
            << line << QList<Probe>{{50, 10, blue, 0}, {50, 20, white, 0}, {50, 69, white, 0}};

        Annotation arrow = shape(Annotation::Kind::arrow, {10, 40}, {80, 40});
        arrow.setLineWidth(2); // head of 10 (4 x 2 is raised to 10)
        // At x 74, 6 pixels behind the tip, the head reaches 6 x tan(pi/7) = 2.9 above the axis
        // and covers y 41. The shaft only spans y 39 to 41, so y 43 is white at x 40, and white at
        // x 15 shows that the start has no head.
        QTest::newRow("arrow head at the end") << arrow
                                               << QList<Probe>{{40, 40, blue, 0},
                                                               {74, 41, blue, 40},
                                                               {40, 43, white, 0},
                                                               {15, 43, white, 0},
                                                               {84, 40, white, 0}};

        Annotation freehand = shape(Annotation::Kind::freehand, {0, 0}, {0, 0});
        freehand.setPoints({{10, 60}, {50, 60}, {50, 75}});
        freehand.setLineWidth(3);
        QTest::newRow("freehand") << freehand
                                  << QList<Probe>{
                                         {30, 60, blue, 0}, {50, 70, blue, 0}, {30, 70, white, 0}};

        // The path comes from the points alone. The probe (50, 40) is the midpoint between start
        // and end, so a fallback line joining the two would be caught.
        QTest::newRow("freehand without points")
            << shape(Annotation::Kind::freehand, {10, 10}, {90, 70})
            << QList<Probe>{{10, 10, white, 0}, {50, 40, white, 0}};

        Annotation highlight = shape(Annotation::Kind::highlight, {10, 10}, {50, 30});
        highlight.setColor(Qt::yellow);
        highlight.setFillOpacity(0.5);
        highlight.setRegionShape(Annotation::RegionShape::lasso); // highlights its box
        // Yellow at half over white only lowers blue, to about 127. No lasso points are set, yet
        // the box must still be filled.
        QTest::newRow("highlight")
            << highlight << QList<Probe>{{12, 12, qRgb(255, 255, 127), 2}, {30, 40, white, 0}};

        Annotation spotlight = shape(Annotation::Kind::spotlight, {20, 20}, {40, 40});
        spotlight.setDimOpacity(0.5);
        spotlight.setOpacity(0); // plays no part
        QTest::newRow("spotlight veils all but its box")
            << spotlight
            << QList<Probe>{{30, 30, white, 0},
                            {70, 60, qRgb(127, 127, 127), 2},
                            {5, 5, qRgb(127, 127, 127), 2}};

        Annotation roundSpot = shape(Annotation::Kind::spotlight, {20, 20}, {60, 60});
        roundSpot.setRegionShape(Annotation::RegionShape::ellipse);
        roundSpot.setDimOpacity(1);
        // The probe (21, 21) is inside the box but outside the round hole, since 2 x (19/20)² =
        // 1.8 is beyond 1, so it takes the full black veil.
        QTest::newRow("spotlight with an elliptical hole")
            << roundSpot << QList<Probe>{{40, 40, white, 0}, {21, 21, qRgb(0, 0, 0), 0}};
    }
    void probes() {
        QFETCH(Annotation, annotation);
        QFETCH(QList<Probe>, probes);
        const QImage drawn = drawnAtFullSize(blankImage(100, 80), {annotation});
        for (const Probe& probe : probes) {
            const QRgb actual = pixelYUp(drawn, probe.x, probe.y);
            // A row holds several probes and the check stops at the first bad one, so the message
            // gives its position and both colours in hexadecimal.
            QVERIFY2(closeTo(actual, probe.expected, probe.tolerance),
                     qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                                    .arg(probe.x)
                                    .arg(probe.y)
                                    .arg(actual, 8, 16)
                                    .arg(probe.expected, 8, 16)));
        }
    }

    // The same rectangle on a canvas showing the image at twice its size, offset in a larger
    // widget: it lands where the target mapping says, with a line twice as wide.
    void drawsScaledIntoTargetRect() {
        Annotation rectangle = shape(Annotation::Kind::rectangle, {10, 10}, {50, 30});
        // At zoom 2 the line is 4 painter pixels wide, 2 of them outside the box. That moves the
        // left edge from 60 to 58 and the top from 130 to 128, and adds 4 to the 80 x 40 size.
        rectangle.setLineWidth(2);
        QImage canvas = blankImage(300, 250);
        const RenderTarget target{QRectF(40, 30, 200, 160), QSizeF(100, 80)};
        {
            QPainter painter(&canvas);
            AnnotationRenderer().drawAll(painter, {rectangle}, blankImage(100, 80), target);
        }
        // Display (10..50, 10..30) maps to painter x 60..140, y 130..170.
        QCOMPARE(inkBounds(canvas), QRect(58, 128, 84, 44));
    }

    // The head is max(4 x lineWidth, 10) x zoom long with half-angle pi/7: its base is
    // 2 L sin(pi/7) high and L cos(pi/7) behind the tip.
    void arrowHead_data() {
        QTest::addColumn<double>("lineWidth");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("headLength"); // painter pixels
        QTest::newRow("floor of 10") << 2.0 << 1.0 << 10.0;
        QTest::newRow("4 x lineWidth") << 5.0 << 1.0 << 20.0;
        // The floor applies before the zoom: max(8, 10) x 3 = 30. Flooring after it would give
        // max(24, 10) = 24.
        QTest::newRow("floor of 10 at zoom 3") << 2.0 << 3.0 << 30.0;
        QTest::newRow("4 x lineWidth, wide") << 10.0 << 1.0 << 40.0;
    }
    void arrowHead() {
        QFETCH(double, lineWidth);
        QFETCH(double, zoom);
        QFETCH(double, headLength);
        Annotation arrow = shape(Annotation::Kind::arrow, {10, 50}, {110, 50});
        arrow.setLineWidth(lineWidth);
        // The canvas grows with the zoom while the image stays 150 x 100, which makes the target's
        // scale equal to the zoom.
        QImage canvas = blankImage(static_cast<int>(150 * zoom), static_cast<int>(100 * zoom));
        {
            QPainter painter(&canvas);
            AnnotationRenderer().drawAll(painter, {arrow}, blankImage(150, 100),
                                         {QRectF(canvas.rect()), QSizeF(150, 100)});
        }
        // Column heights of the pixels at least half covered.
        QList<int> heights(canvas.width(), 0);
        for (int x = 0; x < canvas.width(); ++x) {
            for (int y = 0; y < canvas.height(); ++y) {
                // Blue ink on white lowers red from 255 towards 0 as coverage grows, so red below
                // 128 means at least half covered.
                heights[x] += qRed(canvas.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        const int tallest = *std::max_element(heights.cbegin(), heights.cend());
        const double halfAngle = std::numbers::pi / 7;
        // For a head of 10 the base is 2 x 10 x sin(pi/7) = 8.7 pixels high; the slack of 1.5
        // allows for counting whole pixels.
        QVERIFY2(std::abs(tallest - 2 * headLength * std::sin(halfAngle)) <= 1.5,
                 qPrintable(QString::number(tallest)));
        // The head's base, where it is tallest, lies L cos(pi/7) behind the tip.
        const auto base = std::find(heights.cbegin(), heights.cend(), tallest) - heights.cbegin();
        // The tip is at display x 110. Adding 0.5 measures from the middle of the first column
        // that reaches the full height.
        const double behindTip = 110 * zoom - (static_cast<double>(base) + 0.5);
        QVERIFY2(std::abs(behindTip - headLength * std::cos(halfAngle)) <= 1.5,
                 qPrintable(QString::number(behindTip)));
    }

    void lineWidthFloorAtLowZoom() {
        Annotation line = shape(Annotation::Kind::line, {0, 41}, {100, 41});
        line.setLineWidth(1);
        QImage canvas = blankImage(50, 40);
        {
            QPainter painter(&canvas);
            AnnotationRenderer().drawAll(painter, {line}, blankImage(100, 80),
                                         {QRectF(0, 0, 50, 40), QSizeF(100, 80)});
        }
        // At zoom 0.5 a 1-pixel line (centred on painter row 19) stays 1 pixel wide instead
        // of a faint half pixel.
        int darkest = 255;
        for (int y = 0; y < 40; ++y) {
            darkest = std::min(darkest, qRed(canvas.pixel(25, y)));
        }
        QVERIFY2(darkest < 30, qPrintable(QString::number(darkest)));
    }

    void nothingForNonPositiveScale() {
        Annotation filled = shape(Annotation::Kind::rectangle, {10, 10}, {50, 30});
        filled.setFillOpacity(1);
        QImage canvas = blankImage(100, 80);
        {
            QPainter painter(&canvas);
            AnnotationRenderer renderer;
            renderer.draw(painter, filled, canvas, {QRectF(0, 0, 0, 80), QSizeF(100, 80)});
            renderer.draw(painter, filled, canvas, {QRectF(0, 0, 100, 80), QSizeF(0, 80)});
        }
        QVERIFY(inkBounds(canvas).isNull());
    }

    // A spotlight whose box leaves the image veils only the image's own rectangle.
    void spotlightStaysInsideImage() {
        // The canvas leaves a margin around the image, so a veil spilling over would widen the ink
        // bounds. The hole only takes the image's bottom left 10 x 10 pixels, and the veil still
        // touches all four sides.
        Annotation spotlight = shape(Annotation::Kind::spotlight, {-50, -50}, {10, 10});
        spotlight.setDimOpacity(1);
        QImage canvas = blankImage(200, 200);
        {
            QPainter painter(&canvas);
            AnnotationRenderer renderer;
            renderer.draw(painter, spotlight, blankImage(100, 80),
                          {QRectF(50, 50, 100, 80), QSizeF(100, 80)});
        }
        QCOMPARE(inkBounds(canvas), QRect(50, 50, 100, 80));
        QCOMPARE(canvas.pixel(55, 125), qRgb(255, 255, 255)); // the hole, bottom left
    }
};

QTEST_MAIN(ShapeRenderingTest)
#include "tst_shape_rendering.moc"
