#include "app/hud/RoundedWindowMask.h"
#include "support/FakeCompositor.h"

#include <QTest>
#include <QWidget>

class RoundedWindowMaskTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Without a compositor the corners are cut; with one the window keeps its full shape and
    // its translucent corners blend. A compositor that starts or stops later is followed, and
    // so is the window's size.
    void cutsTheCornersOnlyWithoutACompositor() {
        QWidget window;
        window.resize(200, 100);
        window.show();
        auto compositor = std::make_unique<FakeCompositor>(false);
        FakeCompositor* fake = compositor.get();
        const auto* mask = new RoundedWindowMask(window, 12, 0, std::move(compositor));
        QVERIFY(mask->isMasking());
        QVERIFY(!window.mask().contains(QPoint(1, 1)));
        QVERIFY(!window.mask().contains(QPoint(198, 98)));
        QVERIFY(window.mask().contains(QPoint(100, 1)));
        QVERIFY(window.mask().contains(QPoint(1, 50)));

        window.resize(400, 300);
        QVERIFY(window.mask().contains(QPoint(390, 150)));
        QVERIFY(!window.mask().contains(QPoint(398, 298)));

        fake->set(true);
        QVERIFY(!mask->isMasking());
        QVERIFY(window.mask().isEmpty());
        fake->set(false);
        QVERIFY(!window.mask().contains(QPoint(1, 1)));
    }

    void regionKeepsItsInset() {
        const QRegion region = roundedWindowRegion(QSize(200, 110), 16, 2);
        QVERIFY(!region.contains(QPoint(1, 55)));
        QVERIFY(region.contains(QPoint(3, 55)));
        QVERIFY(!region.contains(QPoint(100, 109)));
        QVERIFY(!region.contains(QPoint(3, 3)));
        QVERIFY(region.contains(QPoint(100, 55)));
    }
};

QTEST_MAIN(RoundedWindowMaskTest)
#include "tst_rounded_window_mask.moc"
