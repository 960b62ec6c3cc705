// Where the options panel stands: under the toolbar of the window it belongs to, following
// that window, or inside the capture window as a child.
#include "OptionsPanelFixture.h"
#include "OptionsPanelProbe.h"
#include "editor/toolbar/ModernToolButton.h"

#include <QTest>

using T = EditorCanvasTool;

class OptionsPanelPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placedBelowTheToolbarAndFollowsItsWindow() {
        PanelFixture fixture;
        fixture.show(T::rectangle);
        const QRect toolbar(fixture.toolbar->mapToGlobal(QPoint(0, 0)), fixture.toolbar->size());
        QCOMPARE(fixture.panel.height(), ToolOptionsPanel::panelHeight);
        // QRect::bottom() is top + height - 1, so the + 1 reaches the first row below the toolbar
        // and the 6 is the gap. The toolbar's corner was mapped to global coordinates because the
        // pos() of a window is global too.
        QCOMPARE(fixture.panel.pos(), QPoint(toolbar.left(), toolbar.bottom() + 1 + 6));
        QCOMPARE(fixture.panel.parentWindow(), &fixture.window);

        fixture.window.move(fixture.window.pos() + QPoint(30, 40));
        // 47 is 1 + 6 + 40: the offset below the toolbar plus the window's shift down. The
        // comparison retries because the move may reach the panel only once events are processed.
        QTRY_COMPARE(fixture.panel.pos(), QPoint(toolbar.left() + 30, toolbar.bottom() + 47));
        // Hiding and showing are checked without a retry, so the panel has to follow within the
        // call itself.
        fixture.window.hide();
        QVERIFY(!fixture.panel.isVisible());
        fixture.window.show();
        QVERIFY(fixture.panel.isVisible());
    }

    void everyLayoutKeepsTheHeight() {
        PanelFixture fixture;
        for (const T tool : {T::rectangle, T::text, T::mosaic, T::watermark, T::crop}) {
            fixture.show(tool);
            QCOMPARE(fixture.panel.height(), ToolOptionsPanel::panelHeight);
            QVERIFY(fixture.panel.width() > fixture.panel.controls()->sizeHint().width());
        }
    }

    void noOptionsDetachesAndALaterShowReattaches() {
        PanelFixture fixture;
        fixture.show(T::line);
        // With nothing selected the select tool has no options, so the panel hides and lets go of
        // its window. currentKind() still reports the last layout, line, and so does not tell
        // whether the panel is showing.
        fixture.show(T::select);
        QVERIFY(!fixture.panel.isVisible());
        QVERIFY(!fixture.panel.parentWindow());
        QCOMPARE(fixture.panel.currentKind(), OptionsKind::line);
        fixture.show(T::emoji);
        QVERIFY(!fixture.panel.isVisible());
        fixture.show(T::step);
        QVERIFY(fixture.panel.isVisible());
        QCOMPARE(fixture.panel.parentWindow(), &fixture.window);
        QCOMPARE(panelTexts(fixture.panel).value(0), QString("序号"));
    }

    void anotherParentTakesThePanel() {
        // Declared first: the panel now belongs to it, so it must go last.
        ToolbarWindowFixture other;
        other.window.move(60, 200);
        PanelFixture fixture;
        fixture.show(T::rectangle);
        fixture.panel.show(T::ellipse, std::nullopt, other.toolbar, &other.window);
        QCOMPARE(fixture.panel.parentWindow(), &other.window);
        QCOMPARE(fixture.panel.parentWidget(), &other.window);
        const QPoint placed = fixture.panel.pos();
        // Moving the former window and then processing events gives a leftover tie to it the
        // chance to act; the panel must stay where it was placed.
        fixture.window.move(fixture.window.pos() + QPoint(50, 50));
        QCoreApplication::processEvents();
        QCOMPARE(fixture.panel.pos(), placed);
        fixture.window.hide();
        QVERIFY(fixture.panel.isVisible());
    }

    // In the in-place editor the panel lives inside the capture window.
    void childPanelIsPlacedInItsWindowsCoordinates() {
        ToolbarWindowFixture capture;
        RecordingOptionsTarget target;
        ToolOptionsPanel panel(target, ToolOptionsPanel::Placement::childWidget, &capture.window);
        panel.showsMoreMenu = false;
        // The anchor is a single tool button, yet the expected place comes from the whole toolbar.
        // Both pos() and geometry() are relative to a parent widget, so nothing is mapped to
        // global coordinates.
        panel.show(T::rectangle, std::nullopt, capture.toolbar->toolButton(T::rectangle),
                   &capture.window);
        QVERIFY(!panel.isWindow());
        QVERIFY(panel.isVisible());
        const QRect toolbar = capture.toolbar->geometry();
        QCOMPARE(panel.pos(), QPoint(toolbar.left(), toolbar.bottom() + 1 + 6));
    }
};

QTEST_MAIN(OptionsPanelPlacementTest)
#include "tst_options_panel_placement.moc"
