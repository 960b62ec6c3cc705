/*
 * Checks the arithmetic that sizes, places, cascades, zooms and rounds pin windows, and the state
 * machine that tells clicks from drags and double clicks. The geometry tests are tables: a _data
 * function fills rows with inputs and the expected rectangle, and the function of the same name
 * fetches one row and calls a free function of PinGeometry, so they share no state. The click
 * tests feed a tracker a script of mouse steps and count its signals with spies. Those need a
 * running event loop, because a single click is announced only after an interval.
 */
#include "pins/PinClickTracker.h"
#include "pins/PinGeometry.h"

#include <QSignalSpy>
#include <QTest>

using namespace PinGeometry;

class PinGeometryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openingSize_data() {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRectF>("visible");
        QTest::addColumn<QSizeF>("expected");
        // Images are fitted into 70 % of the visible area, here 1440 × 0.7 = 1008 by 900 × 0.7 =
        // 630 points.
        const QRectF laptop(0, 0, 1440, 900);
        // 2000 × 1500 points: the width allows 0.504, the height 0.42, and the smaller wins.
        QTest::newRow("large retina capture")
            << QSize(4000, 3000) << 2.0 << laptop << QSizeF(840, 630);
        // The fit would allow a factor of 3.15 by height, but the factor stops at 1.
        QTest::newRow("small image is not enlarged")
            << QSize(300, 200) << 1.0 << laptop << QSizeF(300, 200);
        // Only the side under 80 is raised, so the window loses the image's 10:3 shape until the
        // first zoom step.
        QTest::newRow("thin strip raised to 80 on one side")
            << QSize(100, 30) << 1.0 << laptop << QSizeF(100, 80);
        // 4 pixels at scale 2 are 2 points, and each side is raised by itself.
        QTest::newRow("tiny image raised on both sides")
            << QSize(4, 4) << 2.0 << laptop << QSizeF(80, 80);
        // The height allows 700 / 3000 and the width follows: 500 × 700 / 3000 = 700 / 6, about
        // 116.7. The area's own offset of (100, 50) plays no part in the size.
        QTest::newRow("tall image fitted by height")
            << QSize(500, 3000) << 1.0 << QRectF(100, 50, 1000, 1000) << QSizeF(700.0 / 6, 700);
    }
    void openingSize() {
        QFETCH(QSize, pixels);
        QFETCH(double, scale);
        QFETCH(QRectF, visible);
        QFETCH(QSizeF, expected);
        // naturalSize turns pixels into points by dividing by the scale. The comparison has a
        // tolerance because results such as 700 / 6 have no exact double.
        const QSizeF size = PinGeometry::openingSize(naturalSize(pixels, scale), visible);
        QVERIFY2(qAbs(size.width() - expected.width()) < 1e-9 &&
                     qAbs(size.height() - expected.height()) < 1e-9,
                 qPrintable(QStringLiteral("%1 × %2").arg(size.width()).arg(size.height())));
    }

    void openingOrigin_data() {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QRectF>("visible");
        QTest::addColumn<QPointF>("expected");
        const QRectF area(0, 30, 1440, 870); // a top panel of 30
        // Half the size is taken off the pointer: 700 − 100 = 600 and 400 − 50 = 350.
        QTest::newRow("centred on the pointer")
            << QPointF(700, 400) << QSizeF(200, 100) << area << QPointF(600, 350);
        // Centring would give x = 1330, past the last place that leaves a margin of 12.
        QTest::newRow("near the right edge")
            << QPointF(1430, 400) << QSizeF(200, 100) << area << QPointF(1440 - 200 - 12, 350);
        // Centring would give (−95, −15). The margin counts from the area's corner, so y becomes
        // 30 + 12 = 42, below the panel.
        QTest::newRow("near the top left")
            << QPointF(5, 35) << QSizeF(200, 100) << area << QPointF(12, 42);
        QTest::newRow("second screen") << QPointF(1500, 10) << QSizeF(100, 100)
                                       << QRectF(1440, 0, 1920, 1080) << QPointF(1452, 12);
        // The left margin asks for 12 and the right one for −112. They cannot both hold, and the
        // right and bottom ones decide.
        QTest::newRow("too small: right and bottom margins win")
            << QPointF(50, 50) << QSizeF(300, 300) << QRectF(0, 0, 200, 200)
            << QPointF(200 - 300 - 12, 200 - 300 - 12);
    }
    void openingOrigin() {
        QFETCH(QPointF, pointer);
        QFETCH(QSizeF, size);
        QFETCH(QRectF, visible);
        QFETCH(QPointF, expected);
        QCOMPARE(PinGeometry::openingOrigin(pointer, size, visible), expected);
    }

    void clearOfOpenPins_data() {
        QTest::addColumn<QPointF>("origin");
        QTest::addColumn<QList<QPointF>>("open");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("nothing open") << QPointF(100, 100) << QList<QPointF>{} << QPointF(100, 100);
        QTest::newRow("free spot")
            << QPointF(100, 100) << QList<QPointF>{{300, 300}} << QPointF(100, 100);
        // An open pin need not match exactly to be in the way: one point off on both axes is
        // enough. Each step then moves 24 on both axes.
        QTest::newRow("one in the way")
            << QPointF(100, 100) << QList<QPointF>{{101, 99}} << QPointF(124, 124);
        QTest::newRow("a stack of three")
            << QPointF(100, 100) << QList<QPointF>{{100, 100}, {124, 124}, {148, 148}}
            << QPointF(172, 172);
        // A 200 wide pin may start at 1440 − 200 − 12 = 1228 at most. 1220 + 24 = 1244 is beyond
        // that, so x goes back by 24 while y still goes down.
        QTest::newRow("the right edge turns it down and left")
            << QPointF(1220, 100) << QList<QPointF>{{1220, 100}} << QPointF(1196, 124);
        // The lowest start is 900 − 100 − 12 = 788, and 780 + 24 = 804 is beyond it.
        QTest::newRow("the bottom edge turns it up and right")
            << QPointF(100, 780) << QList<QPointF>{{100, 780}} << QPointF(124, 756);
        QTest::newRow("the bottom right corner turns it up and left")
            << QPointF(1228, 788) << QList<QPointF>{{1228, 788}} << QPointF(1204, 764);
        QTest::newRow("a stack in the corner goes on up and left")
            << QPointF(1228, 788) << QList<QPointF>{{1228, 788}, {1204, 764}, {1180, 740}}
            << QPointF(1156, 716);
        // The walk to the right fills up at (1228, 148). The answer is one step down and left of
        // the origin, (1180 − 24, 100 + 24), and not a step on from the last pin, which would be
        // (1204, 172).
        QTest::newRow("a cascade that reaches the edge turns")
            << QPointF(1180, 100) << QList<QPointF>{{1180, 100}, {1204, 124}, {1228, 148}}
            << QPointF(1156, 124);
    }
    void clearOfOpenPins() {
        QFETCH(QPointF, origin);
        QFETCH(QList<QPointF>, open);
        QFETCH(QPointF, expected);
        const QRectF area(0, 30, 1440, 870);
        QCOMPARE(PinGeometry::clearOfOpenPins(origin, QSizeF(200, 100), area, open), expected);
    }

    // The amount is in percent and the frame's centre stays put. The current zoom is the frame's
    // width over the natural width, held between 0.15 and 4, and the new height comes from the
    // natural shape and not from the frame.
    void zoom_data() {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QSizeF>("natural");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QRectF>("expected"); // empty: nothing changes
        const QSizeF natural(400, 300);
        // 400 × 1.1 = 440: the 40 points gained are split between both sides, so x moves from 100
        // to 80, and y by 15 in the same way.
        QTest::newRow("wheel of 10 zooms by 10 %")
            << QRectF(100, 100, 400, 300) << natural << 10.0 << QRectF(80, 85, 440, 330);
        QTest::newRow("pinch 0.05 × 400 zooms by 20 %")
            << QRectF(0, 0, 400, 300) << natural << 20.0 << QRectF(-40, -30, 480, 360);
        QTest::newRow("zoom out") << QRectF(0, 0, 400, 300) << natural << -50.0
                                  << QRectF(100, 75, 200, 150);
        // The zoom is 1500 / 400 = 3.75 before the step, so only the part up to 4 is applied.
        QTest::newRow("stops at four times")
            << QRectF(0, 0, 1500, 1125) << natural << 50.0 << QRectF(-50, -37.5, 1600, 1200);
        QTest::newRow("stays at four times")
            << QRectF(0, 0, 1600, 1200) << natural << 10.0 << QRectF();
        // 80 / 400 = 0.2 falls to the floor: 400 × 0.15 = 60 wide, still centred on (40, 30).
        QTest::newRow("stops at 0.15")
            << QRectF(0, 0, 80, 60) << natural << -90.0 << QRectF(10, 7.5, 60, 45);
        QTest::newRow("zero delta does nothing")
            << QRectF(0, 0, 400, 300) << natural << 0.0 << QRectF();
        // A strip opened at 100 × 80: the first step brings back its 10:3 shape.
        QTest::newRow("first step restores the shape")
            << QRectF(0, 0, 100, 80) << QSizeF(100, 30) << 10.0 << QRectF(-5, 23.5, 110, 33);
    }
    void zoom() {
        QFETCH(QRectF, frame);
        QFETCH(QSizeF, natural);
        QFETCH(double, amount);
        QFETCH(QRectF, expected);
        const auto zoomed = zoomedFrame(frame, natural, amount);
        // A null rectangle in the table asks for no value at all, not for an unchanged frame.
        if (expected.isNull()) {
            QVERIFY(!zoomed);
            return;
        }
        QVERIFY(zoomed);
        QVERIFY2(qAbs(zoomed->x() - expected.x()) < 1e-9 &&
                     qAbs(zoomed->y() - expected.y()) < 1e-9 &&
                     qAbs(zoomed->width() - expected.width()) < 1e-9 &&
                     qAbs(zoomed->height() - expected.height()) < 1e-9,
                 qPrintable(QStringLiteral("%1,%2 %3×%4")
                                .arg(zoomed->x())
                                .arg(zoomed->y())
                                .arg(zoomed->width())
                                .arg(zoomed->height())));
    }

    void replacedFrameKeepsZoomAndCentre_data() {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QSizeF>("oldNatural");
        QTest::addColumn<QSizeF>("newNatural");
        QTest::addColumn<QRectF>("expected");
        // 800 / 400 gives zoom 2, so the new image is 200 × 100 around the old centre (400, 300).
        QTest::newRow("at zoom 2") << QRectF(0, 0, 800, 600) << QSizeF(400, 300) << QSizeF(100, 50)
                                   << QRectF(300, 250, 200, 100);
        // The frame stands at zoom 10. It comes back to 4, so 400 × 40 around (500, 50).
        QTest::newRow("zoom above the limit is brought back")
            << QRectF(0, 0, 1000, 100) << QSizeF(100, 10) << QSizeF(100, 10)
            << QRectF(300, 30, 400, 40);
        // The old width counts as at least 1, so the zoom is 2 / 1 = 2 and the side 20. Dividing
        // by 0.5 would have given 4 and 40.
        QTest::newRow("old image under a point wide")
            << QRectF(0, 0, 2, 2) << QSizeF(0.5, 0.5) << QSizeF(10, 10) << QRectF(-9, -9, 20, 20);
    }
    void replacedFrameKeepsZoomAndCentre() {
        QFETCH(QRectF, frame);
        QFETCH(QSizeF, oldNatural);
        QFETCH(QSizeF, newNatural);
        QFETCH(QRectF, expected);
        QCOMPARE(replacedFrame(frame, oldNatural, newNatural), expected);
    }

    void windowsNeverGetAZeroSide_data() {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QRect>("expected");
        // Both sides would round to 0, and each is raised to 1.
        QTest::newRow("sub-pixel image at the smallest zoom")
            << QRectF(10.2, 10.6, 0.15, 0.3) << QRect(10, 11, 1, 1);
        QTest::newRow("ordinary") << QRectF(0.4, 0, 99.6, 50.2) << QRect(0, 0, 100, 50);
    }
    void windowsNeverGetAZeroSide() {
        QFETCH(QRectF, frame);
        QFETCH(QRect, expected);
        QCOMPARE(windowRect(frame), expected);
        // A one-pixel image at 0.15 zoom still yields a visible window.
        QVERIFY(!windowRect(*zoomedFrame(QRectF(0, 0, 1, 1), QSizeF(1, 1), -99)).isEmpty());
    }

    // The click state machine with a short injected double-click interval.
    void clicks_data() {
        QTest::addColumn<QString>("script"); // p press, d double press, m move 2, M move 10,
                                             // r release, s secondary press, w wait
        QTest::addColumn<int>("singles");
        QTest::addColumn<int>("doubles");
        QTest::newRow("click opens after the interval") << "prw" << 1 << 0;
        // The second press arrives as a double press: it drops the click left pending by the first
        // release, and the release after it starts no new one.
        QTest::newRow("double click only closes") << "prdrw" << 0 << 1;
        // The move is (2, 2), about 2.8 points, which stays under the drag threshold. The next row
        // moves 10.
        QTest::newRow("small movement is still a click") << "pmrw" << 1 << 0;
        QTest::newRow("drag opens nothing") << "pMrw" << 0 << 0;
        QTest::newRow("secondary press cancels the click") << "prsw" << 0 << 0;
        QTest::newRow("two separate clicks") << "prwprw" << 2 << 0;
        QTest::newRow("release without press") << "rw" << 0 << 0;
    }
    void clicks() {
        QFETCH(QString, script);
        QFETCH(int, singles);
        QFETCH(int, doubles);
        // Counts how often the tracker asks for the interval, to show that each announced click is
        // backed by a reading.
        int reads = 0;
        PinClickTracker tracker([&reads] {
            ++reads;
            return 40;
        });
        QSignalSpy single(&tracker, &PinClickTracker::singleClicked);
        QSignalSpy dbl(&tracker, &PinClickTracker::doubleClicked);
        const QPointF start(50, 50);
        for (QChar step : script) {
            switch (step.toLatin1()) {
            case 'p':
                tracker.press(start);
                break;
            case 'd':
                tracker.doublePress();
                break;
            case 'm':
                QVERIFY(!tracker.move(start + QPointF(2, 2)));
                break;
            case 'M':
                // move answers true just once, at the step that turns the press into a drag. Later
                // moves of the same drag answer false.
                QVERIFY(tracker.move(start + QPointF(10, 0)));
                QVERIFY(!tracker.move(start + QPointF(20, 0)));
                break;
            case 'r':
                tracker.release();
                break;
            case 's':
                tracker.secondaryPress();
                break;
            case 'w':
                // A pending click is confirmed once its interval is over.
                QTRY_VERIFY(!tracker.hasPendingClick());
                break;
            }
        }
        QCOMPARE(single.size(), singles);
        QCOMPARE(dbl.size(), doubles);
        QVERIFY(reads >= singles);
        // Whatever the script, the tracker must end idle, ready for the next press.
        QVERIFY(!tracker.isPressed());
        QVERIFY(!tracker.isDragging());
    }

    void singleClickWaitsForTheInterval() {
        // Long enough that the checks right after the release come before the click is due.
        PinClickTracker tracker([] { return 300; });
        QSignalSpy single(&tracker, &PinClickTracker::singleClicked);
        tracker.press({1, 1});
        tracker.release();
        // No event loop has run since the release, so the timer has had no chance to fire.
        QCOMPARE(single.size(), 0);
        QVERIFY(tracker.hasPendingClick());
        // The 10000 is only an upper bound for a slow machine; the wait ends as soon as the signal
        // arrives.
        QTRY_COMPARE_WITH_TIMEOUT(single.size(), 1, 10000);
        QVERIFY(!tracker.hasPendingClick());
    }
};

// The main function creates a QCoreApplication, which is enough for the tracker's timing and needs
// no display.
QTEST_GUILESS_MAIN(PinGeometryTest)
#include "tst_pin_geometry.moc"
