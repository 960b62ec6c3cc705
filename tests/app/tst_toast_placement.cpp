/*
 * Checks the top-left corner that toastOrigin picks for a 200 by 40 panel, given an optional
 * anchor, the pointer, a list of screens and the index of the primary one. Each table row names a
 * screen layout, which the test function turns into made-up screen rectangles before comparing the
 * result exactly. The expected points show the rule: centre on a usable anchor or else on the
 * pointer, find the screen holding that point, then keep the panel 8 pixels inside that screen's
 * available area.
 */
#include "app/hud/ToastPlacement.h"

#include <QTest>

#include <limits>

namespace {

// The primary screen on the left with a 32-pixel top panel; a larger second screen on its right
// with a 40-pixel bottom panel.
const ToastScreen left{{0, 0, 1920, 1080}, {0, 32, 1920, 1048}};
// The first rectangle is the whole screen and the second the part left free by desktop panels.
// This screen's free area ends at y 1400, while its full height reaches 1440.
const ToastScreen right{{1920, 0, 2560, 1440}, {1920, 0, 2560, 1400}};
const QSize panel(200, 40);

// Rows carry a layout name instead of the screens themselves; a name not matched here gives an
// empty list, which is how "none" works.
QList<ToastScreen> layout(const QString& name) {
    if (name == u"two")
        return {left, right};
    if (name == u"tiny")
        return {{{0, 0, 150, 30}, {0, 0, 150, 30}}};
    return {};
}

} // namespace

class ToastPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placesTheMessage_data() {
        QTest::addColumn<QString>("screens");
        QTest::addColumn<int>("primary");
        QTest::addColumn<std::optional<QRectF>>("anchor");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QPoint>("origin");
        const std::optional<QRectF> none;
        const QPointF middle(960, 540);

        QTest::newRow("centred on the pointer") << "two" << 0 << none << middle << QPoint(860, 520);
        // The anchor's centre is (300, 200); taking off half the panel, 100 and 20, gives (200,
        // 180). The pointer is ignored.
        QTest::newRow("centred on an anchor")
            << "two" << 0 << std::optional(QRectF(100, 100, 400, 200)) << middle
            << QPoint(200, 180);
        QTest::newRow("anchor without width: pointer")
            << "two" << 0 << std::optional(QRectF(100, 100, 0, 200)) << middle << QPoint(860, 520);
        QTest::newRow("anchor without height: pointer")
            << "two" << 0 << std::optional(QRectF(100, 100, 400, 0)) << middle << QPoint(860, 520);
        // An anchor computed from a window that is gone may hold NaN or infinity.
        const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
        const qreal infinity = std::numeric_limits<qreal>::infinity();
        // The pointer lies on the second screen while the primary is the first, so the row also
        // shows that the fallback picks the pointer's screen.
        QTest::newRow("NaN anchor: the pointer on its screen")
            << "two" << 0 << std::optional(QRectF(nan, nan, 400, 200)) << QPointF(3000, 700)
            << QPoint(2900, 680);
        QTest::newRow("NaN size: the pointer")
            << "two" << 0 << std::optional(QRectF(100, 100, nan, nan)) << middle
            << QPoint(860, 520);
        // The centre's x is minus infinity plus half of infinity, which is NaN, even though
        // neither input is NaN.
        QTest::newRow("infinite anchor: the pointer")
            << "two" << 0 << std::optional(QRectF(-infinity, 100, infinity, 200)) << middle
            << QPoint(860, 520);
        QTest::newRow("endless width: the pointer")
            << "two" << 0 << std::optional(QRectF(100, 100, infinity, 200)) << middle
            << QPoint(860, 520);
        QTest::newRow("left edge") << "two" << 0 << none << QPointF(10, 540) << QPoint(8, 520);
        // Centring gives y -15; the free area starts at 32, so the margin puts the panel at 40.
        QTest::newRow("top edge below the panel")
            << "two" << 0 << none << QPointF(960, 5) << QPoint(860, 40);
        // The largest x allowed is 1920 - 200 - 8 = 1712, although the neighbouring screen has
        // room: the panel doesn't straddle two screens.
        QTest::newRow("right edge of the first screen")
            << "two" << 0 << none << QPointF(1915, 540) << QPoint(1712, 520);
        QTest::newRow("bottom edge")
            << "two" << 0 << none << QPointF(960, 1079) << QPoint(860, 1032);
        QTest::newRow("anchor at a corner")
            << "two" << 0 << std::optional(QRectF(1900, 1060, 20, 20)) << middle
            << QPoint(1712, 1032);
        // The pointer is below the free area but still on the full screen rectangle, which selects
        // the screen; the free area then limits y to 1400 - 40 - 8 = 1352.
        QTest::newRow("second screen, above its bottom panel")
            << "two" << 0 << none << QPointF(3000, 1430) << QPoint(2900, 1352);
        QTest::newRow("second screen, its own left edge")
            << "two" << 0 << none << QPointF(1925, 700) << QPoint(1928, 680);
        // x 1920 is the first column of the second screen, so a screen's right edge must not count
        // as part of it.
        QTest::newRow("on the border: the screen to the right")
            << "two" << 0 << none << QPointF(1920, 700) << QPoint(1928, 680);
        QTest::newRow("off every screen: the primary")
            << "two" << 0 << none << QPointF(-500, -500) << QPoint(8, 40);
        QTest::newRow("off every screen: a primary listed second")
            << "two" << 1 << none << QPointF(-500, -500) << QPoint(1928, 8);
        // Both margins can't be kept in a 150 by 30 area. Vertically the top one wins, giving 8
        // rather than -18; horizontally the right one wins, giving -58 rather than 8.
        QTest::newRow("area too small: top and right margins")
            << "tiny" << 0 << none << QPointF(75, 15) << QPoint(150 - 200 - 8, 8);
        // Plain centring would give (400, 480). The result is 8 further left and 8 lower, just as
        // the too-small rule gives for an area of exactly the panel's size centred on the pointer.
        QTest::newRow("no screen at all")
            << "none" << -1 << none << QPointF(500, 500) << QPoint(392, 488);
        // 1e300 is finite, so a test for NaN and infinity alone would let it through, yet it is
        // far outside the range of an int coordinate.
        QTest::newRow("no screen, an anchor far beyond any: the pointer")
            << "none" << -1 << std::optional(QRectF(1e300, 1e300, 400, 200)) << QPointF(500, 500)
            << QPoint(392, 488);
    }
    void placesTheMessage() {
        QFETCH(QString, screens);
        QFETCH(int, primary);
        QFETCH(std::optional<QRectF>, anchor);
        QFETCH(QPointF, pointer);
        QFETCH(QPoint, origin);
        QCOMPARE(toastOrigin(anchor, pointer, layout(screens), primary, panel), origin);
    }
};

// The screens are passed in as plain data, so no GUI application or display is needed.
QTEST_GUILESS_MAIN(ToastPlacementTest)
#include "tst_toast_placement.moc"
