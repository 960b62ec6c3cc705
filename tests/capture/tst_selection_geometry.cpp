/*
 * Checks the arithmetic behind selecting an area: dragging out, resizing and moving a rectangle,
 * finding the handle under a press, correcting the pointer position, and placing the toolbar and
 * labels. The functions take plain values and return plain values, so the tests share nothing but
 * a constant screen of 1440 × 900 points. Most cases are tables whose expected rectangles pin down
 * margins, minimum sizes and which rule wins when two conflict. For handles, the pointer first
 * goes through resizeTarget() and its result into resizedRect().
 */
#include "capture/SelectionGeometry.h"

#include <QTest>

// Lets the handle be a column type in the tables below.
Q_DECLARE_METATYPE(SelectionHandle)

namespace {

// Starts at (0, 0), so the far limits in the expected values are simply 1440 and 900.
const QRectF screen(0, 0, 1440, 900);

} // namespace

class SelectionGeometryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resizesByEachHandle_data() {
        QTest::addColumn<SelectionHandle>("handle");
        QTest::addColumn<QRectF>("origin");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QRectF>("expected");

        const QRectF r(100, 200, 300, 150); // left 100, right 400, top 200, bottom 350
        using H = SelectionHandle;
        // The opposite corner stays at (400, 350): the width becomes 400 - 50 and the height 350 -
        // 180.
        QTest::newRow("topLeft") << H::topLeft << r << QPointF(50, 180)
                                 << QRectF(50, 180, 350, 170);
        // A side handle moves along one axis only. The x of 999 lies far outside the selection to
        // show that it is ignored; the rows for right, bottom and left do the same with their
        // unused coordinate.
        QTest::newRow("top") << H::top << r << QPointF(999, 250) << QRectF(100, 250, 300, 100);
        QTest::newRow("topRight") << H::topRight << r << QPointF(500, 100)
                                  << QRectF(100, 100, 400, 250);
        QTest::newRow("right") << H::right << r << QPointF(250, -40) << QRectF(100, 200, 150, 150);
        QTest::newRow("bottomRight")
            << H::bottomRight << r << QPointF(420, 400) << QRectF(100, 200, 320, 200);
        QTest::newRow("bottom") << H::bottom << r << QPointF(0, 300) << QRectF(100, 200, 300, 100);
        QTest::newRow("bottomLeft")
            << H::bottomLeft << r << QPointF(150, 380) << QRectF(150, 200, 250, 180);
        QTest::newRow("left") << H::left << r << QPointF(120, 0) << QRectF(120, 200, 280, 150);

        // The pointer is limited to (1440, 900) first, which leaves 1440 - 100 by 900 - 200.
        QTest::newRow("pointer off screen clamps the edge")
            << H::bottomRight << r << QPointF(2000, 1200) << QRectF(100, 200, 1340, 700);
        // Horizontally the dragged edge stops 8 points from the other one.
        QTest::newRow("left past the right edge")
            << H::left << r << QPointF(700, 250) << QRectF(392, 200, 8, 150);
        QTest::newRow("right past the left edge")
            << H::right << r << QPointF(20, 250) << QRectF(100, 200, 8, 150);
        // Vertically the other edge gives way: the thin selection follows the pointer.
        QTest::newRow("top below the bottom edge")
            << H::top << r << QPointF(250, 500) << QRectF(100, 500, 300, 8);
        // The bottom edge goes to the pointer at 60 and the top edge moves up to 60 - 8 = 52,
        // above the original top of 200.
        QTest::newRow("bottom above the top edge")
            << H::bottom << r << QPointF(250, 60) << QRectF(100, 52, 300, 8);
        // Both rules at once: x stops at 400 - 8 = 392 while y follows the pointer to 600.
        QTest::newRow("topLeft through the opposite corner")
            << H::topLeft << r << QPointF(600, 600) << QRectF(392, 600, 8, 8);

        // Near the screen edge the minimum-size selection is pushed back inside.
        QTest::newRow("top dragged onto the bottom of the screen")
            << H::top << r << QPointF(250, 2000) << QRectF(100, 892, 300, 8);
        // The pointer is limited to 0, where a height of 8 would put the top at -8; the rectangle
        // is shifted down to 0, not made thinner.
        QTest::newRow("bottom dragged onto the top of the screen")
            << H::bottom << r << QPointF(250, -50) << QRectF(100, 0, 300, 8);
        // The origin is narrower than the minimum. Widened to 8 it would end at 1444, so it moves
        // 4 points left to 1432.
        QTest::newRow("right of a selection touching the right edge")
            << H::right << QRectF(1436, 200, 4, 150) << QPointF(1438, 250)
            << QRectF(1432, 200, 8, 150);
    }
    void resizesByEachHandle() {
        QFETCH(SelectionHandle, handle);
        QFETCH(QRectF, origin);
        QFETCH(QPointF, pointer);
        QFETCH(QRectF, expected);
        const QRectF result = resizedRect(handle, origin, pointer, screen);
        QCOMPARE(result, expected);
        // Guards the order of the steps: a minimum size applied after the last clamp could push an
        // edge off the screen. contains() accepts edges that lie flush with the screen's.
        QVERIFY(screen.contains(result));
    }

    // The pixel under the pointer belongs to the selection, whichever way the drag goes and
    // at any scale: the last column and row of the screen can be taken.
    void dragTakesThePixelsUnderBothEnds_data() {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<qreal>("pixel");
        QTest::addColumn<QRectF>("expected");
        // The rectangle reaches one pixel past the larger coordinate: 1439 + 1 = 1440. Without
        // that step the last column and row would be lost.
        QTest::newRow("corner to corner") << QPointF(0, 0) << QPointF(1439, 899) << 1.0 << screen;
        QTest::newRow("backwards") << QPointF(1439, 899) << QPointF(0, 0) << 1.0 << screen;
        // At scale 2 a pixel is half a point, so the last position is 1439.5 and the added step
        // 0.5.
        QTest::newRow("scale 2, corner to corner")
            << QPointF(0, 0) << QPointF(1439.5, 899.5) << 0.5 << screen;
        // x runs from 10.5 to 30 + 0.5, which is 20 wide; y runs from 20 to 40.5 + 0.5, which is
        // 21 high.
        QTest::newRow("scale 2, half points")
            << QPointF(10.5, 20) << QPointF(30, 40.5) << 0.5 << QRectF(10.5, 20, 20, 21);
        // A press without movement still selects the pixel under it, so the result is not empty.
        QTest::newRow("one pixel") << QPointF(7, 9) << QPointF(7, 9) << 1.0 << QRectF(7, 9, 1, 1);
    }
    void dragTakesThePixelsUnderBothEnds() {
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        QFETCH(qreal, pixel);
        QFETCH(QRectF, expected);
        QCOMPARE(spannedPixels(start, end, pixel), expected);
    }

    // The window system's device pixel serves when it is the same event's; one that lies
    // more than a point from Qt's position is of another event.
    void exactPositionComesFromTheDevicePixel_data() {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<std::optional<QPoint>>("devicePixel");
        QTest::addColumn<QPointF>("viewOrigin");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("odd pixel rounded up by Qt")
            << QPointF(501, 150) << std::optional(QPoint(1001, 301)) << QPointF(0, 0)
            << QPointF(500.5, 150.5);
        // The view origin is in device pixels and is subtracted before dividing by the scale:
        // (1941 - 1920) / 2 = 10.5.
        QTest::newRow("second monitor") << QPointF(10, 20) << std::optional(QPoint(1941, 41))
                                        << QPointF(1920, 0) << QPointF(10.5, 20.5);
        QTest::newRow("no pixel known")
            << QPointF(501, 150) << std::optional<QPoint>() << QPointF(0, 0) << QPointF(501, 150);
        // 1201 / 2 = 600.5 is 99.5 points from 501, so the position given by Qt is kept unchanged.
        QTest::newRow("another event's pixel")
            << QPointF(501, 150) << std::optional(QPoint(1201, 301)) << QPointF(0, 0)
            << QPointF(501, 150);
    }
    void exactPositionComesFromTheDevicePixel() {
        QFETCH(QPointF, position);
        QFETCH(std::optional<QPoint>, devicePixel);
        QFETCH(QPointF, viewOrigin);
        QFETCH(QPointF, expected);
        // The 2.0 is the scale shared by the rows: device pixels per point.
        QCOMPARE(exactPointerPosition(position, devicePixel, viewOrigin, 2.0), expected);
    }

    void handleEdgesTakeThePixelUnderThePointer_data() {
        QTest::addColumn<SelectionHandle>("handle");
        QTest::addColumn<qreal>("pixel");
        QTest::addColumn<QRectF>("expected");
        const QRectF r(100, 200, 300, 150);
        using H = SelectionHandle;
        // The pointer stops at (1439, 899), yet the edges must reach (1440, 900); resizeTarget()
        // supplies the missing pixel.
        QTest::newRow("bottom right to the last pixel")
            << H::bottomRight << 1.0 << QRectF(100, 200, 1340, 700);
        QTest::newRow("scale 2") << H::bottomRight << 0.5 << QRectF(100, 200, 1340, 700);
        // A left or top edge already lies on the near side of its pixel, so nothing is added and
        // (0, 0) stays (0, 0).
        QTest::newRow("top left") << H::topLeft << 1.0 << QRectF(0, 0, 400, 350);
    }
    void handleEdgesTakeThePixelUnderThePointer() {
        QFETCH(SelectionHandle, handle);
        QFETCH(qreal, pixel);
        QFETCH(QRectF, expected);
        const QRectF r(100, 200, 300, 150);
        // The last pixel at this scale, or the first, as far as the pointer can go.
        const QPointF pointer =
            handle == SelectionHandle::topLeft ? QPointF(0, 0) : QPointF(1440 - pixel, 900 - pixel);
        QCOMPARE(resizedRect(handle, r, resizeTarget(handle, pointer, pixel), screen), expected);
    }

    // A handle is in reach up to and including 10 points of straight-line distance. When several
    // are, table order decides, not nearness.
    void firstHandleInTableOrderWinsOnASmallSelection_data() {
        QTest::addColumn<QRectF>("selection");
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<int>("expected"); // -1: no handle

        // 12 × 12: every handle is within 10 points of the centre; topLeft comes first.
        QTest::newRow("centre of a tiny selection")
            << QRectF(100, 100, 12, 12) << QPointF(106, 106) << int(SelectionHandle::topLeft);
        // Nearest the bottom right corner, but the right handle comes first in table order.
        QTest::newRow("bottom right of a tiny selection")
            << QRectF(100, 100, 12, 12) << QPointF(110, 110) << int(SelectionHandle::right);
        QTest::newRow("bottom edge of a large selection")
            << QRectF(100, 100, 400, 300) << QPointF(305, 396) << int(SelectionHandle::bottom);
        // The top left handle is 10.5 points away, and the left one sits at half height, at y =
        // 250.
        QTest::newRow("just out of reach")
            << QRectF(100, 100, 400, 300) << QPointF(100, 110.5) << -1;
        // 6 across and 8 down from the corner at (500, 400) is a distance of exactly 10, which
        // still counts.
        QTest::newRow("exactly 10 points away")
            << QRectF(100, 100, 400, 300) << QPointF(506, 408) << int(SelectionHandle::bottomRight);
    }
    void firstHandleInTableOrderWinsOnASmallSelection() {
        QFETCH(QRectF, selection);
        QFETCH(QPointF, press);
        QFETCH(int, expected);
        // The optional is turned into an int, with -1 for none, so that it compares with the table
        // column.
        const auto handle = handleAt(selection, press);
        QCOMPARE(handle ? int(*handle) : -1, expected);
    }

    void moveKeepsTheSelectionInsideAtItsSize_data() {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("inside") << QPointF(10, -20) << QRectF(110, 180, 300, 150);
        QTest::newRow("past the top left") << QPointF(-500, -500) << QRectF(0, 0, 300, 150);
        // The position stops at 1440 - 300 = 1140 and 900 - 150 = 750; clamping the edges instead
        // would shrink the selection.
        QTest::newRow("past the bottom right")
            << QPointF(5000, 5000) << QRectF(1140, 750, 300, 150);
    }
    void moveKeepsTheSelectionInsideAtItsSize() {
        QFETCH(QPointF, offset);
        QFETCH(QRectF, expected);
        QCOMPARE(movedRect(QRectF(100, 200, 300, 150), offset, screen), expected);
    }

    void toolbarGoesBelowAboveOrClamped_data() {
        QTest::addColumn<QRectF>("selection");
        QTest::addColumn<QRectF>("expected");
        // The gap is 8 points: the selection ends at 500, so the toolbar starts at 508.
        QTest::newRow("centred below") << QRectF(400, 200, 400, 300) << QRectF(400, 508, 400, 40);
        // Below would start at 908, off the screen, so it goes above: 700 - 8 - 40 = 652.
        QTest::newRow("at the bottom edge: above")
            << QRectF(400, 700, 400, 200) << QRectF(400, 652, 400, 40);
        // Neither side has room: below starts at 908 and above at -48, which is clamped to the
        // margin of 8.
        QTest::newRow("screen-tall: against the top margin")
            << QRectF(400, 0, 400, 900) << QRectF(400, 8, 400, 40);
        // Centred on x = 25, a toolbar 400 wide would start at -175.
        QTest::newRow("at the left edge: 8 points in")
            << QRectF(0, 100, 50, 50) << QRectF(8, 158, 400, 40);
        QTest::newRow("at the right edge: 8 points in")
            << QRectF(1400, 100, 40, 50) << QRectF(1032, 158, 400, 40);
        // The centre is that of the whole window, not of its visible part: -200 + 1000 = 800, less
        // half the toolbar, gives 600.
        QTest::newRow("window reaching past the screen")
            << QRectF(-200, 600, 2000, 600) << QRectF(600, 552, 400, 40);
    }
    void toolbarGoesBelowAboveOrClamped() {
        QFETCH(QRectF, selection);
        QFETCH(QRectF, expected);
        QCOMPARE(toolbarFrame(selection, QSizeF(400, 40), screen), expected);
    }

    // The lowest allowed position, 50 - 60 - 8 = -18, lies above the top margin of 8. The two
    // limits contradict each other and the top one must win.
    void toolbarTooTallForTheScreenKeepsTheTopMargin() {
        QCOMPARE(toolbarFrame(QRectF(0, 0, 50, 20), QSizeF(100, 60), QRectF(0, 0, 200, 50)).y(),
                 8.0);
    }

    void labelSitsInsideTheTopLeftOrTheBottom_data() {
        QTest::addColumn<QRectF>("against");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("inside the top left")
            << QRectF(100, 200, 300, 150) << QRectF(100, 208, 80, 20);
        // Below the top the label would end at 880 + 8 + 20 = 908. Measured from the bottom it
        // starts at 900 - 8 - 20 = 872, which may lie above the selection itself.
        QTest::newRow("no room below the top: inside the bottom")
            << QRectF(100, 880, 300, 20) << QRectF(100, 872, 80, 20);
        QTest::newRow("window left of the screen")
            << QRectF(-300, 100, 400, 400) << QRectF(4, 108, 80, 20);
        // Labels keep 4 points from the screen's sides, where the toolbar keeps 8: 1440 - 80 - 4 =
        // 1356.
        QTest::newRow("at the right edge")
            << QRectF(1420, 100, 20, 20) << QRectF(1356, 108, 80, 20);
        QTest::newRow("window above the screen")
            << QRectF(100, -400, 400, 420) << QRectF(100, 4, 80, 20);
    }
    void labelSitsInsideTheTopLeftOrTheBottom() {
        QFETCH(QRectF, against);
        QFETCH(QRectF, expected);
        QCOMPARE(labelFrame(against, QSizeF(80, 20), screen), expected);
    }

    void labelTexts() {
        QCOMPARE(sizeLabelText(QSizeF(640.7, 480)), QStringLiteral("640 × 480"));
        // Fractions are cut off towards zero: -30.5 becomes -30, where rounding down would give
        // -31.
        QCOMPARE(windowLabelText(QRectF(120.9, -30.5, 800.2, 600.99)),
                 QStringLiteral("120, -30  ·  800 × 600"));
    }
};

QTEST_APPLESS_MAIN(SelectionGeometryTest)
#include "tst_selection_geometry.moc"
