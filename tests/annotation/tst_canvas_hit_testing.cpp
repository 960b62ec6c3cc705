/*
 * Checks the canvas's pure picking and editing functions: which mark or handle lies under a point,
 * and what a mark or crop rectangle becomes when it is moved or resized. These take a value and
 * return a changed copy, so the tests need no canvas or document. Hit testing works in display
 * pixels with a tolerance derived from the view scale, while handles are placed and picked in view
 * points. Text sizes depend on the installed fonts, so tests that need a text's extent ask the
 * mark for it.
 */
#include "GeometryPrinting.h"
#include "annotation/CanvasExportDrag.h"
#include "annotation/CanvasHitTesting.h"

#include <QTest>

using namespace CanvasHit;

// These types travel through QVariant in the data tables, which requires them to be declared as
// metatypes.
Q_DECLARE_METATYPE(Annotation)
Q_DECLARE_METATYPE(YUpPoint)
Q_DECLARE_METATYPE(YUpRect)
Q_DECLARE_METATYPE(CanvasHandle)

namespace {

// The width of 4 matters to the line rows below: with a tolerance of 6, a line is hit up to 10
// pixels away, while a box reaches just 6 beyond its edge.
Annotation mark(Annotation::Kind kind, YUpPoint start, YUpPoint end) {
    Annotation a(kind, start, end);
    a.setLineWidth(4);
    return a;
}

// The text is long so that its box is much wider than high. That lets a point 90 pixels from the
// centre tell a turned watermark from an unturned one.
Annotation textWatermark(double angle, bool tiled = false) {
    Annotation w(Annotation::Kind::watermark, {200, 200}, {200, 200});
    w.setText(QStringLiteral("CONFIDENTIAL-CONFIDENTIAL"));
    w.setFontSize(30);
    w.setAngle(angle);
    w.setWatermarkTiled(tiled);
    return w;
}

// The points span exactly the box from start to end, 20 wide and 40 high, so resizing can be
// checked against both.
Annotation lasso() {
    Annotation m(Annotation::Kind::mosaic, {10, 10}, {30, 50});
    m.setRegionShape(Annotation::RegionShape::lasso);
    m.setPoints({{10, 10}, {30, 10}, {30, 50}, {10, 50}});
    return m;
}

} // namespace

class CanvasHitTestingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tolerance_data() {
        QTest::addColumn<double>("viewScale");
        QTest::addColumn<double>("expected");
        // The reach is ten view points turned into image pixels: 10 / 0.01 = 1000.
        QTest::newRow("shrunk to nothing") << 0.01 << 1000.0;
        QTest::newRow("half size: ten points are twenty pixels") << 0.5 << 20.0;
        QTest::newRow("actual size") << 1.0 << 10.0;
        // 10 / 4 would be 2.5 pixels, which the floor raises to 6.
        QTest::newRow("zoomed in: never under six pixels") << 4.0 << 6.0;
    }
    void tolerance() {
        QFETCH(double, viewScale);
        QFETCH(double, expected);
        QCOMPARE(hitTolerance(viewScale), expected);
    }

    void hitsByKind_data() {
        QTest::addColumn<Annotation>("mark");
        QTest::addColumn<YUpPoint>("point");
        QTest::addColumn<bool>("expected");
        const Annotation box = mark(Annotation::Kind::rectangle, {50, 50}, {10, 10});
        QTest::newRow("box, reversed corners, inside") << box << YUpPoint{30, 30} << true;
        QTest::newRow("box, within tolerance") << box << YUpPoint{55.9, 30} << true;
        QTest::newRow("box, beyond tolerance") << box << YUpPoint{56.1, 30} << false;
        const Annotation line = mark(Annotation::Kind::line, {0, 0}, {100, 0});
        QTest::newRow("line, width plus tolerance") << line << YUpPoint{50, 9.9} << true;
        QTest::newRow("line, just past") << line << YUpPoint{50, 10.1} << false;
        // Distance is measured to the segment, not to the endless line through it: (109, 0) is 9
        // from the end at (100, 0) and within 10, while (111, 0) is 11 away.
        QTest::newRow("line, past its end: the end is the nearest point")
            << line << YUpPoint{109, 0} << true;
        QTest::newRow("line, farther past its end") << line << YUpPoint{111, 0} << false;
        // Projecting onto a segment of no length would divide by zero, so the distance to the
        // start is used: 8, within the 10 allowed.
        const Annotation dot = mark(Annotation::Kind::arrow, {5, 5}, {5, 5});
        QTest::newRow("zero-length arrow measures to its start") << dot << YUpPoint{13, 5} << true;
        Annotation stroke = mark(Annotation::Kind::freehand, {0, 0}, {40, 40});
        // The bend goes right and then up. (45, 20) is 5 from the second segment, while (20, 20)
        // is 20 from both segments although it lies inside their common box.
        stroke.setPoints({{0, 0}, {40, 0}, {40, 40}});
        QTest::newRow("freehand near a later segment") << stroke << YUpPoint{45, 20} << true;
        QTest::newRow("freehand inside its bend is not on it")
            << stroke << YUpPoint{20, 20} << false;
        Annotation emoji = mark(Annotation::Kind::emoji, {100, 100}, {100, 100});
        // The square's side is 40 × 1.2 = 48, so it reaches 24 from its centre; the tolerance of 6
        // puts the limit at 130.
        emoji.setFontSize(40);
        QTest::newRow("emoji square of 1.2 sizes") << emoji << YUpPoint{129.9, 100} << true;
        QTest::newRow("emoji beyond it") << emoji << YUpPoint{130.1, 100} << false;
        QTest::newRow("lasso by its points' box") << lasso() << YUpPoint{35, 45} << true;
        Annotation unlabelled = mark(Annotation::Kind::step, {100, 100}, {100, 100});
        // Half the badge is 12, and 6 of tolerance puts the limit at 118.
        unlabelled.setBadgeSize(24);
        QTest::newRow("step badge") << unlabelled << YUpPoint{117.9, 100} << true;
        QTest::newRow("step without a label: badge only")
            << unlabelled << YUpPoint{150, 100} << false;
        Annotation labelled = unlabelled;
        labelled.setText(QStringLiteral("Open the menu"));
        // The plate's size follows from font metrics, so it is asked for instead of written down.
        // The 1000 must match the last argument that hitsByKind gives to hits, or the plate tested
        // could differ from this one.
        const YUpRect plate = labelled.stepLabelRect(1000);
        QTest::newRow("step label plate")
            << labelled << YUpPoint{plate.maxX - 1, plate.midY()} << true;
        QTest::newRow("turned watermark, inside its turned box")
            << textWatermark(90) << YUpPoint{200, 290} << true;
        QTest::newRow("turned watermark, outside it though inside the unturned box")
            << textWatermark(90) << YUpPoint{290, 200} << false;
        QTest::newRow("unturned watermark") << textWatermark(0) << YUpPoint{290, 200} << true;
        // The point is the watermark's own anchor, so a miss here can't be a matter of distance.
        QTest::newRow("tiled watermark is never picked")
            << textWatermark(0, true) << YUpPoint{200, 200} << false;
    }
    void hitsByKind() {
        QFETCH(Annotation, mark);
        QFETCH(YUpPoint, point);
        QFETCH(bool, expected);
        // A fixed tolerance of 6 keeps these rows independent of hitTolerance, which has its own
        // table.
        QCOMPARE(hits(mark, point, 6, 1000), expected);
    }

    // The list is in drawing order, so the search has to prefer the last match. (75, 75) lies in
    // both marks: it is about 35 from the ellipse's centre, whose radius is 50. The answer is an
    // index into the list, not an identifier.
    void laterMarkWins() {
        const Annotation below = mark(Annotation::Kind::rectangle, {0, 0}, {100, 100});
        const Annotation above = mark(Annotation::Kind::ellipse, {50, 50}, {150, 150});
        const QList<Annotation> marks{below, above};
        QCOMPARE(hitTestAnnotation(marks, {75, 75}, 6, 500), std::optional<qsizetype>(1));
        QCOMPARE(hitTestAnnotation(marks, {20, 20}, 6, 500), std::optional<qsizetype>(0));
        QCOMPARE(hitTestAnnotation(marks, {300, 300}, 6, 500), std::nullopt);
    }

    void handlesInViewPoints() {
        // Stands in for the canvas's display-to-view mapping. Doubling makes a handle left in
        // display pixels show up as a wrong position.
        const auto doubled = [](YUpPoint p) { return YUpPoint{p.x * 2, p.y * 2}; };
        // The corners are given right to left, yet the handles go by the normalised box: x 10 to
        // 30 and y 5 to 25. Its top left (10, 25) doubles to (20, 50).
        const auto box =
            handlePoints(mark(Annotation::Kind::rectangle, {30, 5}, {10, 25}), doubled);
        QCOMPARE(box.size(), size_t(8));
        QCOMPARE(box.at(CanvasHandle::topLeft), (YUpPoint{20, 50}));
        QCOMPARE(box.at(CanvasHandle::bottomRight), (YUpPoint{60, 10}));
        QCOMPARE(box.at(CanvasHandle::left), (YUpPoint{20, 30}));
        const auto line = handlePoints(mark(Annotation::Kind::line, {1, 2}, {3, 4}), doubled);
        QCOMPARE(line.size(), size_t(2));
        QCOMPARE(line.at(CanvasHandle::end), (YUpPoint{6, 8}));
        // The rotate grip sits 24 view points straight above the top handle, even for a watermark
        // turned by 45 degrees. The distance is added after the mapping; added before, it would
        // come out as 48 here.
        const auto watermark = handlePoints(textWatermark(45), doubled);
        const YUpPoint top = watermark.at(CanvasHandle::top);
        QCOMPARE(watermark.at(CanvasHandle::rotate), (YUpPoint{top.x, top.y + 24}));
        // (29, 50) is 9 from the top-left handle and 11 from the top one at (40, 50), so the first
        // is picked. (20, 61) is 11 from its nearest handle and finds none.
        QCOMPARE(handleAt(box, {29, 50}), std::optional(CanvasHandle::topLeft));
        QCOMPARE(handleAt(box, {20, 61}), std::nullopt);
    }

    void resizing_data() {
        QTest::addColumn<Annotation>("original");
        QTest::addColumn<CanvasHandle>("handle");
        QTest::addColumn<YUpPoint>("point");
        QTest::addColumn<YUpPoint>("start");
        QTest::addColumn<YUpPoint>("end");
        const Annotation box = mark(Annotation::Kind::rectangle, {10, 10}, {50, 40});
        QTest::newRow("top-left moves min x and max y")
            << box << CanvasHandle::topLeft << YUpPoint{0, 60} << YUpPoint{0, 10}
            << YUpPoint{50, 60};
        // A side handle uses one coordinate of the point, so the x of 99 has no effect.
        QTest::newRow("bottom moves min y only") << box << CanvasHandle::bottom << YUpPoint{99, 5}
                                                 << YUpPoint{10, 5} << YUpPoint{50, 40};
        // The end's x becomes 0 while the start keeps 10. The edge being dragged therefore stays
        // the same one, and a drag back across the left edge restores the old order.
        QTest::newRow("right across the left edge stays unnormalised")
            << box << CanvasHandle::right << YUpPoint{0, 0} << YUpPoint{10, 10} << YUpPoint{0, 40};
        const Annotation arrow = mark(Annotation::Kind::arrow, {0, 0}, {10, 10});
        QTest::newRow("arrow end")
            << arrow << CanvasHandle::end << YUpPoint{7, 3} << YUpPoint{0, 0} << YUpPoint{7, 3};
    }
    void resizing() {
        QFETCH(Annotation, original);
        QFETCH(CanvasHandle, handle);
        QFETCH(YUpPoint, point);
        QFETCH(YUpPoint, start);
        QFETCH(YUpPoint, end);
        const Annotation result = resized(original, handle, point);
        QCOMPARE(result.start(), start);
        QCOMPARE(result.end(), end);
        // The copy must keep its identifier, because the document's selection refers to marks by
        // it.
        QCOMPARE(result.id(), original.id());
    }

    void lassoPointsFollowTheBox() {
        // The width grows from 20 to 40, so an x of 30 becomes 10 + 20 × 2 = 50. The right handle
        // ignores the point's y of 0.
        const Annotation result = resized(lasso(), CanvasHandle::right, {50, 0});
        // Twice as wide: every point keeps its place relative to the box.
        QCOMPARE(result.points(), (QList<YUpPoint>{{10, 10}, {50, 10}, {50, 50}, {10, 50}}));
        QCOMPARE(result.start(), (YUpPoint{10, 10}));
        QCOMPARE(result.end(), (YUpPoint{50, 50}));
    }

    void watermarkTurnsAndScales_data() {
        QTest::addColumn<CanvasHandle>("handle");
        QTest::addColumn<double>("reach"); // in half-diagonals from the centre, to the right
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("fontSize");
        // The grip stands above the centre at angle 0, so bringing it to the right is a quarter
        // turn clockwise, which counts as negative.
        QTest::newRow("turn grip straight right") << CanvasHandle::rotate << 1.0 << -90.0 << 30.0;
        QTest::newRow("corner at twice the half-diagonal")
            << CanvasHandle::topRight << 2.0 << 0.0 << 60.0;
        // A hundredth of the distance would give 30 × 0.01 = 0.3, which is raised to 8. The next
        // row asks for 1500 and is held at ten times the original 30.
        QTest::newRow("never below 8") << CanvasHandle::left << 0.01 << 0.0 << 8.0;
        QTest::newRow("at most ten times larger") << CanvasHandle::left << 50.0 << 0.0 << 300.0;
    }
    void watermarkTurnsAndScales() {
        QFETCH(CanvasHandle, handle);
        QFETCH(double, reach);
        QFETCH(double, angle);
        QFETCH(double, fontSize);
        const Annotation original = textWatermark(0);
        const YUpRect b = original.bounds();
        // Distances are given in units of the measured half-diagonal, so the expected sizes don't
        // depend on which font is installed.
        const double half = std::hypot(b.width() / 2, b.height() / 2);
        const Annotation result = resized(original, handle, {b.midX() + reach * half, b.midY()});
        QCOMPARE(result.angle(), angle);
        QCOMPARE(result.fontSize(), fontSize);
    }

    void movingCarriesPointsAndPlate() {
        Annotation overlay(Annotation::Kind::text, {10, 90}, {10, 90});
        overlay.setText(QStringLiteral("Hello"));
        overlay.setTextBackgroundRect(YUpRect{8, 70, 60, 92});
        // The stray point shows that points are shifted for a text mark too, not just for strokes.
        overlay.setPoints({{1, 1}});
        const Annotation result = moved(overlay, {5, -10});
        QCOMPARE(result.start(), (YUpPoint{15, 80}));
        QCOMPARE(result.points(), QList<YUpPoint>{(YUpPoint{6, -9})});
        QCOMPARE(*result.textBackgroundRect(), (YUpRect{13, 60, 65, 82}));
    }

    void cropStaysInsideTheImage_data() {
        QTest::addColumn<YUpRect>("result");
        QTest::addColumn<YUpRect>("expected");
        const YUpRect bounds{0, 0, 300, 200};
        const YUpRect crop{100, 50, 200, 150};
        // A move keeps the crop's size of 100 × 100 and slides it back to the edges instead of
        // cutting it.
        QTest::newRow("moved past the right and top edges")
            << movedCrop(crop, {500, 500}, bounds) << YUpRect{200, 100, 300, 200};
        QTest::newRow("moved past the origin")
            << movedCrop(crop, {-150, -80}, bounds) << YUpRect{0, 0, 100, 100};
        // The x of 999 is held at 300. The y of −20 is held at 0, which lies below the fixed
        // bottom edge at 50, so the two swap and the crop spans 0 to 50.
        QTest::newRow("corner dragged outside is held at the edge")
            << resizedCrop(crop, CanvasHandle::topRight, {999, -20}, bounds)
            << YUpRect{100, 0, 300, 50};
        QTest::newRow("new rectangle cut to the image")
            << spannedCrop({250, 150}, {400, -50}, bounds) << YUpRect{250, 0, 300, 150};
        // Nothing of this rectangle overlaps the image. The result is the default empty rectangle,
        // not one with negative sides.
        QTest::newRow("new rectangle wholly outside is empty")
            << spannedCrop({400, 400}, {500, 500}, bounds) << YUpRect{};
    }
    void cropStaysInsideTheImage() {
        QFETCH(YUpRect, result);
        QFETCH(YUpRect, expected);
        QCOMPARE(result, expected);
    }

    void dragImageSize_data() {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSizeF>("expected");
        // Both sides are multiplied by 140 / 2800 = 0.05, which keeps the proportions.
        QTest::newRow("wide picture shrinks to 140 along its longer side")
            << QSize(2800, 1400) << QSizeF(140, 70);
        QTest::newRow("tall picture") << QSize(700, 1400) << QSizeF(70, 140);
        QTest::newRow("small picture keeps its size") << QSize(100, 50) << QSizeF(100, 50);
    }
    void dragImageSize() {
        QFETCH(QSize, image);
        QFETCH(QSizeF, expected);
        QCOMPARE(exportDragImageSize(image), expected);
    }
};

// Measuring text needs fonts, and Qt needs a GUI application for those, so the variant without a
// GUI would not do here.
QTEST_MAIN(CanvasHitTestingTest)
#include "tst_canvas_hit_testing.moc"
