/*
 * Checks how a recording region is picked with the mouse, first as plain arithmetic on points and
 * rectangles, then through a real overlay driven by simulated mouse and key events. The
 * controller's show opens a view, a press and moves span the selection in the view's own
 * coordinates, and the release either reports it in desktop coordinates or drops it as too small.
 * A reported region and Escape both close the view, after which view() returns null and a pointer
 * fetched earlier must not be used.
 */
#include "recording/RecordingRegionOverlay.h"
#include "recording/RegionPicking.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace RegionPicking;

class RegionOverlayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void spannedRectangle_data() {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<QRectF>("expected");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("label");
        // The end lies left of the start, so the smaller x, 100, becomes the left edge and the
        // width stays positive: 300 - 100 = 200.
        QTest::newRow("dragged up and left") << QPointF(300, 200) << QPointF(100, 500)
                                             << QRectF(100, 200, 200, 300) << true << "200 × 300";
        // Both sides must reach 16, so a height of 400 does not make up for 15.5. The label cuts
        // the fraction instead of rounding, so it does not show 16 for a refused width.
        QTest::newRow("too narrow") << QPointF(0, 0) << QPointF(15.5, 400)
                                    << QRectF(0, 0, 15.5, 400) << false << "15 × 400";
        // The limit itself is accepted: 26 - 10 = 16.
        QTest::newRow("smallest accepted")
            << QPointF(10, 10) << QPointF(26, 26) << QRectF(10, 10, 16, 16) << true << "16 × 16";
        // Only the label loses the fractions; the rectangle keeps 100.9 - 0.5 = 100.4.
        QTest::newRow("fractions cut") << QPointF(0.5, 0.5) << QPointF(100.9, 50.7)
                                       << QRectF(0.5, 0.5, 100.4, 50.2) << true << "100 × 50";
    }
    void spannedRectangle() {
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        QFETCH(QRectF, expected);
        QFETCH(bool, accepted);
        QFETCH(QString, label);
        const QRectF rect = spannedRect(start, end);
        QCOMPARE(rect, expected);
        QCOMPARE(isAccepted(rect), accepted);
        QCOMPARE(sizeText(rect), label);
    }

    void labelPlacement_data() {
        QTest::addColumn<QRectF>("selection");
        QTest::addColumn<QPointF>("expected");
        // The 80-wide label is centred on the selection, 200 - 40 = 160, and starts 8 below its
        // bottom edge at 200.
        QTest::newRow("below") << QRectF(100, 100, 200, 100) << QPointF(160, 208);
        // 20 above the bottom edge: the 15-high label goes above the selection instead.
        QTest::newRow("above near the bottom")
            << QRectF(100, 300, 200, 180) << QPointF(160, 300 - 8 - 15);
    }
    void labelPlacement() {
        QFETCH(QRectF, selection);
        QFETCH(QPointF, expected);
        // The view is 500 high. Below the second selection the label would end at 480 + 8 + 15 =
        // 503, past the edge.
        QCOMPARE(sizeLabelOrigin(selection, QSizeF(80, 15), 500), expected);
    }

    void dragReportsAGlobalRegion() {
        QScreen* screen = QGuiApplication::primaryScreen();
        RecordingRegionOverlayController overlay;
        std::optional<QRect> chosen;
        QScreen* chosenScreen = nullptr;
        int cancels = 0;
        overlay.show(
            screen,
            [&](QRect region, QScreen* on) {
                chosen = region;
                chosenScreen = on;
            },
            [&] { ++cancels; });
        RecordingRegionView* view = overlay.view();
        QVERIFY(view);
        // A second show keeps the one window.
        overlay.show(screen, {}, {});
        // The drag further down still reaches the callbacks of the first show, so the empty ones
        // given here must not replace them.
        QCOMPARE(overlay.view(), view);

        // A stray click is dropped and the overlay stays.
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(50, 50));
        // 10 wide and 250 high, so the width alone makes the release drop it.
        QTest::mouseMove(view, QPoint(60, 300));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(60, 300));
        QVERIFY(!chosen);
        QVERIFY(overlay.view());

        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(300, 200));
        QTest::mouseMove(view, QPoint(100, 500));
        // Read before the release, because an accepted release closes the view.
        QCOMPARE(view->selection(), QRectF(100, 200, 200, 300));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(100, 500));
        // The selection counts from the view's corner; adding the screen's top left makes it a
        // desktop position, wherever the primary screen sits.
        QCOMPARE(chosen, QRect(100, 200, 200, 300).translated(screen->geometry().topLeft()));
        QCOMPARE(chosenScreen, screen);
        QVERIFY(!overlay.view());
        QCOMPARE(cancels, 0);
    }

    // Without a compositor the screen is shown as a still under the veil, clear inside the
    // selection, instead of black.
    void stillOfTheScreenUnderTheVeil() {
        RecordingRegionOverlayController overlay;
        overlay.show(QGuiApplication::primaryScreen(), {}, {});
        RecordingRegionView* view = overlay.view();
        QVERIFY(view);
        QVERIFY(!view->backdrop().isNull()); // the offscreen platform has no compositor
        // A single known colour replaces the real still, so the expected pixels can be worked out.
        QPixmap still(view->size());
        still.fill(QColor(200, 100, 40));
        view->setBackdrop(still);
        // The button stays down: releasing this 100 × 100 selection would complete it and close
        // the view before it is painted.
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(40, 40));
        QTest::mouseMove(view, QPoint(140, 140));
        const QImage shown = view->grab().toImage();
        // Outside: the still dimmed by a quarter; inside the selection: the still itself.
        const QColor veiled = shown.pixelColor(view->width() - 10, view->height() - 10);
        // Three quarters of 200 and 100 are 150 and 75; the margin of 2 allows for rounding in the
        // blending.
        QVERIFY2(std::abs(veiled.red() - 150) <= 2 && std::abs(veiled.green() - 75) <= 2,
                 qPrintable(veiled.name()));
        // The point lies inside the selection from 40 to 140, where nothing is blended, so the
        // colour must match exactly.
        QCOMPARE(shown.pixelColor(90, 60), QColor(200, 100, 40));
        QTest::keyClick(view, Qt::Key_Escape);
    }

    void escapeCancels_data() {
        QTest::addColumn<bool>("duringDrag");
        QTest::newRow("before any drag") << false;
        QTest::newRow("during a drag") << true;
    }
    // With the drag, the selection is 190 × 190 and large enough to be accepted, so zero
    // completions shows that Escape discards it and does not report it.
    void escapeCancels() {
        QFETCH(bool, duringDrag);
        RecordingRegionOverlayController overlay;
        int completions = 0;
        int cancels = 0;
        overlay.show(
            QGuiApplication::primaryScreen(), [&](QRect, QScreen*) { ++completions; },
            [&] { ++cancels; });
        RecordingRegionView* view = overlay.view();
        if (duringDrag) {
            QTest::mousePress(view, Qt::LeftButton, {}, QPoint(10, 10));
            QTest::mouseMove(view, QPoint(200, 200));
        }
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(cancels, 1);
        QCOMPARE(completions, 0);
        QVERIFY(!overlay.view());
    }
};

// The overlay is a widget and needs a screen, so this test cannot use the main without a GUI.
QTEST_MAIN(RegionOverlayTest)
#include "tst_region_overlay.moc"
