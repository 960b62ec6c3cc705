/*
 * Checks the y-up geometry helpers and YUpTransform against results worked out by hand. Plain
 * slots compare conversions, rectangle operations and transforms directly. The two distance tests
 * take their rows from the matching _data slot and pass them to the free function of the same
 * name. Inputs are lopsided on purpose, so swapped axes, a wrong order or a lost sign change the
 * answer.
 */
#include "GeometryPrinting.h"
#include "annotation/YUpGeometry.h"
#include "annotation/YUpTransform.h"

#include <QTest>

#include <limits>

// The distance tests carry these types through addColumn and QFETCH, which go through Qt's
// meta-type system.
Q_DECLARE_METATYPE(YUpPoint)
Q_DECLARE_METATYPE(YUpRect)

class YUpGeometryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A rectangle near the top left of a 200 x 100 space, wider than high, so a swapped axis
    // or a missing flip shows.
    void conversionsFlipTheVerticalAxis() {
        // A y-up rectangle lists left, bottom, right, top. Its y-down top is height minus the y-up
        // top: 100 - 90 = 10, with 90 - 70 = 20 as the height.
        const double height = 100;
        const YUpRect nearTopLeft{10, 70, 40, 90};
        const QRectF yDown = toYDown(nearTopLeft, height);
        QCOMPARE(yDown, QRectF(10, 10, 30, 20));
        QCOMPARE(toYUp(yDown, height), nearTopLeft);
        // Negative sizes are normalised: x 40 with width -30 covers 10 to 40, y 30 with height -20
        // covers 10 to 30, so the result equals nearTopLeft.
        QCOMPARE(toYUp(QRectF(40, 30, -30, -20), height), nearTopLeft);

        QCOMPARE(toYDown(YUpPoint{5, 95}, height), QPointF(5, 5));
        QCOMPARE(toYUp(QPointF(5, 5), height), (YUpPoint{5, 95}));

        // A frame away from the origin, at twice the scale: its top-left corner is (0, 0).
        const YUpRect frame{100, 20, 140, 50};
        QCOMPARE(toYDownIn(YUpPoint{100, 50}, frame, 2), QPointF(0, 0));
        // x is (110 - 100) * 2 = 20 and y is (50 - 45) * 2 = 10, measured down from the frame's
        // top edge.
        QCOMPARE(toYDownIn(YUpPoint{110, 45}, frame, 2), QPointF(20, 10));
        QCOMPARE(toYDownIn(YUpPoint{140, 20}, frame, 2), QPointF(80, 60));
    }

    void rectangleOperations() {
        // The width of -5 runs left from x 10, so the edges come out ordered as 5 and 10.
        const YUpRect a = YUpRect::fromOriginAndSize(10, 20, -5, 30);
        QCOMPARE(a, (YUpRect{5, 20, 10, 50}));
        QCOMPARE(YUpRect::spanning({10, 50}, {5, 20}), a);
        // Rounds outwards: the low edges go down and the high edges go up, so the result covers
        // the input.
        QCOMPARE(integral(YUpRect{0.5, 1.2, 7.1, 8.0}), (YUpRect{0, 1, 8, 8}));
        QCOMPARE(grownBy(a, 1), (YUpRect{4, 19, 11, 51}));
        QCOMPARE(translated(a, 1, -1), (YUpRect{6, 19, 11, 49}));
        // The result is optional. The fallback is an empty rectangle, so a missing overlap fails
        // the comparison.
        QCOMPARE(intersection(a, YUpRect{8, 0, 100, 30}).value_or(YUpRect{}),
                 (YUpRect{8, 20, 10, 30}));
        QVERIFY(!intersects(a, YUpRect{11, 20, 20, 50}));
        QVERIFY(intersects(a, YUpRect{10, 50, 20, 60})); // touching corners
        QVERIFY(intersects(YUpRect{7, 30, 7, 30}, a));   // a point inside
        // No points give the default rectangle rather than one built from extreme start values.
        QCOMPARE(boundingRect({}), YUpRect{});
        QCOMPARE(boundingRect({{3, 9}, {-1, 4}, {2, 2}}), (YUpRect{-1, 2, 3, 9}));
    }

    // The point comes last: each row puts it where reading it as an end gives another answer.
    void distanceToSegment_data() {
        QTest::addColumn<YUpPoint>("from");
        QTest::addColumn<YUpPoint>("to");
        QTest::addColumn<YUpPoint>("point");
        QTest::addColumn<double>("expected");

        QTest::newRow("beside the middle")
            << YUpPoint{0, 0} << YUpPoint{10, 0} << YUpPoint{5, 3} << 3.0;
        // Beyond an end, the distance goes to the end point: (3, 4) away gives 5, where the
        // endless line would give 4.
        QTest::newRow("past the end")
            << YUpPoint{0, 0} << YUpPoint{10, 0} << YUpPoint{13, 4} << 5.0;
        QTest::newRow("before the start")
            << YUpPoint{0, 0} << YUpPoint{10, 0} << YUpPoint{-3, -4} << 5.0;
        QTest::newRow("on the segment")
            << YUpPoint{0, 0} << YUpPoint{10, 0} << YUpPoint{7, 0} << 0.0;
        // The nearest point is the middle, (3, 4), and the offset (4, -3) has length 5.
        QTest::newRow("slanted, beside the middle")
            << YUpPoint{0, 0} << YUpPoint{6, 8} << YUpPoint{7, 1} << 5.0;
        // With both ends equal there is no direction to project on, so the distance to that single
        // point counts.
        QTest::newRow("no length") << YUpPoint{3, 4} << YUpPoint{3, 4} << YUpPoint{0, 0} << 5.0;
    }

    void distanceToSegment() {
        QFETCH(YUpPoint, from);
        QFETCH(YUpPoint, to);
        QFETCH(YUpPoint, point);
        QFETCH(double, expected);
        // The leading :: is needed because the slot of the same name hides the free function.
        QCOMPARE(::distanceToSegment(from, to, point), expected);
    }

    void distanceToPolyline_data() {
        QTest::addColumn<QList<YUpPoint>>("points");
        QTest::addColumn<YUpPoint>("point");
        QTest::addColumn<double>("expected");

        const QList<YUpPoint> corner{{0, 0}, {10, 0}, {10, 10}};
        // Without any point the distance is the largest double, so a "closer than" test against it
        // fails.
        QTest::newRow("no points")
            << QList<YUpPoint>{} << YUpPoint{0, 0} << std::numeric_limits<double>::max();
        QTest::newRow("one point") << QList<YUpPoint>{{3, 4}} << YUpPoint{0, 0} << 5.0;
        QTest::newRow("two identical points")
            << QList<YUpPoint>{{3, 4}, {3, 4}} << YUpPoint{0, 0} << 5.0;
        QTest::newRow("above the first segment") << corner << YUpPoint{5, 3} << 3.0;
        QTest::newRow("beside the second segment") << corner << YUpPoint{12, 6} << 2.0;
        QTest::newRow("past the end") << corner << YUpPoint{10, 13} << 3.0;
        QTest::newRow("before the start") << corner << YUpPoint{-3, -4} << 5.0;
        QTest::newRow("on the stroke") << corner << YUpPoint{10, 5} << 0.0;
        // The closing gap between the last and the first point is no segment.
        QTest::newRow("open polyline") << corner << YUpPoint{4, 5} << 5.0;
    }

    void distanceToPolyline() {
        QFETCH(QList<YUpPoint>, points);
        QFETCH(YUpPoint, point);
        QFETCH(double, expected);
        QCOMPARE(::distanceToPolyline(points, point), expected);
    }

    void transformsComposeAndInvert() {
        const YUpTransform turn{0, -1, 1, 0, 0, 600}; // clockwise quarter turn of a 1000-wide
        const YUpTransform shifted = YUpTransform::translation(-20, -30).then(turn);
        // then() applies the translation first: (120, 80) moves to (100, 50), and the turn maps
        // (x, y) to (y, 600 - x), giving (50, 500). The other order would give (60, 450).
        QCOMPARE(shifted.map({120, 80}), (YUpPoint{50, 500}));
        QCOMPARE(shifted.inverted().map({50, 500}), (YUpPoint{120, 80}));
        QCOMPARE(turn.mapRect({0, 0, 10, 20}), (YUpRect{0, 590, 20, 600}));
        // All four linear factors are zero, so no inverse exists and the default transform comes
        // back.
        QCOMPARE((YUpTransform{0, 0, 0, 0, 1, 1}).inverted(), YUpTransform{});
    }
};

QTEST_GUILESS_MAIN(YUpGeometryTest)
#include "tst_yup_geometry.moc"
