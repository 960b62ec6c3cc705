/*
 * Drives a SelectionView with synthetic pointer and key input and checks what it selects, reports
 * and paints. Each test builds its own ViewUnderTest, whose list collects the actions the view
 * hands to its callback, while selection(), scene() and toolbar() show the state behind them. The
 * expected numbers rest on one rule: a drag includes the point it ends on, so 100 to 299 is 200
 * wide. The painting tests bypass the window and draw the view into a QImage, so that single
 * pixels can be compared.
 */
#include "support/SelectionFixture.h"

#include "editor/toolbar/ModernToolButton.h"

#include <QTest>

using namespace SelectionFixture;

// Lets the data table of toolbarActionsReportTheSelection carry a SelectionAction as a column. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(SelectionAction)

namespace {

// The callback captures this, so the struct has to stay where it was built; the tests keep it as a
// local variable. The view is shown at once because Qt counts a child widget as visible only while
// its parents are shown.
struct ViewUnderTest {
    ViewUnderTest() {
        view->onAction = [this](const SelectionAction& action) { reported.append(action); };
        view->show();
    }
    std::unique_ptr<SelectionView> view =
        std::make_unique<SelectionView>(quadrantScreenshot(), bounds);
    // In the order reported. Tests that check a second step clear it first, so that they compare
    // only what that step added.
    QList<SelectionAction> reported;

    // toolbar() is tested for null first, so this can also be asked before anything is selected.
    [[nodiscard]] bool toolbarShown() const {
        return view->toolbar() && view->toolbar()->isVisible();
    }
};

// Paints only the exposed area, over the given image or, without one, over a magenta canvas, where
// a spot left unpainted stands out. The image is taken by value, so a caller's earlier picture is
// not changed.
QImage render(SelectionView& view, const QRegion& exposed, QImage image = {}) {
    if (image.isNull()) {
        image = QImage(bounds.size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
    }
    QPainter painter(&image);
    painter.setClipRegion(exposed);
    view.paintInto(painter, exposed);
    return image;
}

// Allows two steps of difference per colour channel, enough for rounding in the veil's blending
// and in antialiased edges.
bool near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 &&
           qAbs(a.blue() - b.blue()) <= 2;
}

using Path = QList<QPointF>;

} // namespace

class SelectionViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gesturesOffAnyWindowThatCommitNothing_data() {
        QTest::addColumn<Path>("path");
        QTest::newRow("click on the desktop") << Path{{750, 30}};
        // Length in one direction is not enough: this drag is 200 points wide but only 3 high, and
        // the next row is the same upright. Both start off every window, so there is no window to
        // fall back on either.
        QTest::newRow("200 x 3 drag") << Path{{20, 560}, {120, 562}, {220, 563}};
        QTest::newRow("3 x 200 drag") << Path{{700, 20}, {703, 220}};
    }
    void gesturesOffAnyWindowThatCommitNothing() {
        QFETCH(Path, path);
        ViewUnderTest t;
        t.view->setWindows(windows());
        drag(t.view.get(), path);
        QVERIFY(!t.view->selection());
        QVERIFY(!t.view->isFinalized());
        QVERIFY(!t.toolbarShown());
        QVERIFY(t.reported.isEmpty());
        // Nothing committed: hovering shows the crosshair again.
        moveTo(t.view.get(), {300, 500});
        // The crosshair goes away with a commit, so its return shows that the view is still
        // waiting for a selection.
        QCOMPARE(t.view->scene().crosshair, QPointF(300, 500));
    }

    void pressOnAWindowSelectsItUnlessItTravelled_data() {
        QTest::addColumn<Path>("path");
        QTest::addColumn<QRectF>("expected"); // null: nothing selected
        QTest::newRow("click") << Path{{200, 200}} << QRectF(100, 100, 300, 200);
        QTest::newRow("3 points of travel with a small band")
            << Path{{200, 200}, {202, 202}, {203, 200}} << QRectF(100, 100, 300, 200);
        // The farthest point counts, not the last one: the pointer lets go 1 point from the press
        // in each direction, but having been 10 away it no longer counts as a click, and the band
        // left is too small to select.
        QTest::newRow("travelled and came back")
            << Path{{200, 200}, {210, 210}, {201, 201}} << QRectF();
        // Once it is a real drag the band wins over the window under the press: 499 - 200 + 1 =
        // 300 wide and 419 - 200 + 1 = 220 high.
        QTest::newRow("dragged across windows")
            << Path{{200, 200}, {499, 419}} << QRectF(200, 200, 300, 220);
        // The last point inside the front window, whose edges are at 400 and 300. The larger
        // window behind contains it too, so this checks both the stacking order and the edge.
        QTest::newRow("front-most of two overlapping")
            << Path{{399, 299}} << QRectF(100, 100, 300, 200);
        QTest::newRow("behind, where the front one ends")
            << Path{{450, 120}} << QRectF(50, 50, 600, 400);
    }
    void pressOnAWindowSelectsItUnlessItTravelled() {
        QFETCH(Path, path);
        QFETCH(QRectF, expected);
        ViewUnderTest t;
        t.view->setWindows(windows());
        drag(t.view.get(), path);
        if (expected.isNull()) {
            QVERIFY(!t.view->selection());
            QVERIFY(!t.toolbarShown());
        } else {
            QCOMPARE(t.view->selection(), expected);
            QVERIFY(t.view->isFinalized());
            QVERIFY(t.toolbarShown());
        }
        QVERIFY(t.reported.isEmpty());
    }

    void hoverHighlightsTheFrontMostWindowWithItsFrame() {
        ViewUnderTest t;
        t.view->setWindows(windows());
        moveTo(t.view.get(), {399, 299});
        QCOMPARE(t.view->scene().hover, QRectF(100, 100, 300, 200));
        // While hovering, the label gives the window's position and size; after a commit it gives
        // the size alone.
        QCOMPARE(t.view->scene().label->text, QStringLiteral("100, 100  ·  300 × 200"));
        QCOMPARE(t.view->scene().crosshair, QPointF(399, 299));
        moveTo(t.view.get(), {750, 30});
        QVERIFY(!t.view->scene().hover && !t.view->scene().label);

        // Committed, the size label counts points of the screen, not pixels of the 2× image.
        drag(t.view.get(), {{700, 20}, {759.9, 79}});
        // The end is rounded down before its point is included: 759.9 becomes 759, and 759 - 700 +
        // 1 = 60.
        QCOMPARE(t.view->scene().label->text, QStringLiteral("60 × 60"));
        QVERIFY(!t.view->scene().crosshair && !t.view->scene().hover);
        // Pointer moves no longer change anything.
        moveTo(t.view.get(), {200, 200});
        QVERIFY(!t.view->scene().hover);
    }

    void pressBeforeTheWindowListArrivedIsAPlainPress() {
        ViewUnderTest t;
        drag(t.view.get(), {{200, 200}});
        QVERIFY(!t.view->selection());
        // The list may arrive after the view is already in use. It changes nothing about the press
        // before it and counts from the next one on.
        t.view->setWindows(windows());
        drag(t.view.get(), {{200, 200}});
        QCOMPARE(t.view->selection(), QRectF(100, 100, 300, 200));
    }

    void doubleClickReportsTheSelectionOrTheWindow() {
        ViewUnderTest t;
        t.view->setWindows(windows());
        // On a window with nothing selected: the window at once.
        doubleClick(t.view.get(), {450, 120});
        QCOMPARE(t.reported, (QList{SelectionAction::withRect(SelectionAction::Kind::doubleClick,
                                                              QRectF(50, 50, 600, 400))}));
        QVERIFY(t.toolbarShown());

        // On the committed selection, wherever a window lies under it.
        t.reported.clear();
        doubleClick(t.view.get(), {200, 200});
        QCOMPARE(t.reported, (QList{SelectionAction::withRect(SelectionAction::Kind::doubleClick,
                                                              QRectF(50, 50, 600, 400))}));

        // Outside it: nothing, and the selection stays.
        t.reported.clear();
        // This point lies inside the third window, which starts at 600, 450, so a committed
        // selection also keeps windows outside it from being picked.
        doubleClick(t.view.get(), {700, 550});
        QVERIFY(t.reported.isEmpty());
        QCOMPARE(t.view->selection(), QRectF(50, 50, 600, 400));
    }

    void doubleClickOnTheDesktopIsAPress() {
        ViewUnderTest t;
        t.view->setWindows(windows());
        doubleClick(t.view.get(), {700, 100});
        QVERIFY(t.reported.isEmpty());
        QVERIFY(!t.view->selection());
    }

    void escapeCancelsAndReturnConfirmsACommittedSelection() {
        ViewUnderTest t;
        // Return has nothing to confirm before a selection is committed and is dropped, while
        // Escape reports a cancel with or without one.
        QTest::keyClick(t.view.get(), Qt::Key_Return);
        QVERIFY(t.reported.isEmpty());
        QTest::keyClick(t.view.get(), Qt::Key_Escape);
        QCOMPARE(t.reported, QList{SelectionAction::cancel()});

        t.reported.clear();
        drag(t.view.get(), {{10, 20}, {110.5, 220}});
        QTest::keyClick(t.view.get(), Qt::Key_Return);
        QTest::keyClick(t.view.get(), Qt::Key_Escape);
        // 110.5 is rounded down to 110, which gives 110 - 10 + 1 = 101 wide and 220 - 20 + 1 = 201
        // high. The view only reports and stays in use, so Escape still works after Return.
        QCOMPARE(t.reported, (QList{SelectionAction::withRect(SelectionAction::Kind::check,
                                                              QRectF(10, 20, 101, 201)),
                                    SelectionAction::cancel()}));
    }

    void toolbarStaysBesideTheSelection() {
        ViewUnderTest t;
        drag(t.view.get(), {{100, 450}, {399, 599}});
        QVERIFY(t.toolbarShown());
        const QRect below = t.view->toolbar()->geometry();
        // No room below the selection: above it, 8 points clear.
        QCOMPARE(below.bottom() + 1, 450 - 8);

        // Moving the selection up takes the toolbar below it during the drag.
        press(t.view.get(), {250, 500});
        moveTo(t.view.get(), {250, 200});
        QCOMPARE(t.view->selection(), QRectF(100, 150, 300, 150));
        // The move by -300 puts the selection's bottom edge at 150 + 150 = 300, and the same 8
        // points of clearance give 308. This is checked before the release, since the toolbar has
        // to follow during the drag.
        QCOMPARE(t.view->toolbar()->y(), 308);
        release(t.view.get(), {250, 200});
        QVERIFY(t.toolbarShown());
    }

    void lastColumnAndRowCanBeSelected() {
        ViewUnderTest t;
        drag(t.view.get(), {{0, 0}, {400, 300}, {799, 599}});
        // The pointer gets no farther than 799, 599 on an 800 x 600 view. Without the end point
        // counted in, the last column and row would be out of reach.
        QCOMPARE(t.view->selection(), bounds);

        ViewUnderTest resized;
        drag(resized.view.get(), {{100, 100}, {299, 299}});
        QCOMPARE(resized.view->selection(), QRectF(100, 100, 200, 200));
        // The press is on the bottom-right corner, at 100 + 200 = 300, so it takes the handle
        // there and resizes: 799 - 100 + 1 = 700 wide.
        drag(resized.view.get(), {{300, 300}, {799, 599}});
        QCOMPARE(resized.view->selection(), QRectF(100, 100, 700, 500));
    }

    void pressOutsideACommittedSelectionChangesNothing() {
        ViewUnderTest t;
        drag(t.view.get(), {{100, 100}, {299, 299}});
        drag(t.view.get(), {{500, 500}, {600, 580}});
        QCOMPARE(t.view->selection(), QRectF(100, 100, 200, 200));
        // A handle drag resizes.
        drag(t.view.get(), {{300, 300}, {349, 319}});
        QCOMPARE(t.view->selection(), QRectF(100, 100, 250, 220));
    }

    void windowReachingPastTheScreenIsClippedByTheFirstMoveAndForTheEditor() {
        ViewUnderTest t;
        t.view->setWindows(windows());
        drag(t.view.get(), {{700, 500}});
        // A click takes the window's whole frame, which here runs to 1000, 750, past the 800 x 600
        // view. The frame is cut only later, when it is edited or dragged.
        QCOMPARE(t.view->selection(), QRectF(600, 450, 400, 300));
        // The toolbar stays on screen.
        QVERIFY(QRect(0, 0, 800, 600).contains(t.view->toolbar()->geometry()));

        // Calls the toolbar directly instead of clicking a button. The rect handed to the editor
        // is cut to the view, 800 - 600 = 200 by 600 - 450 = 150.
        t.view->toolbar()->toolClicked(toRaw(EditorCanvasTool::arrow));
        QCOMPARE(t.reported,
                 QList{SelectionAction::edit(EditorCanvasTool::arrow, QRectF(600, 450, 200, 150))});

        // Resizing by the top-left handle clamps the far edges that were off screen.
        drag(t.view.get(), {{600, 450}, {610, 460}});
        // The far corner is first pulled in to 800, 600, then the near one moves by 10, which
        // leaves 190 x 140.
        QCOMPARE(t.view->selection(), QRectF(610, 460, 190, 140));
    }

    void toolbarActionsReportTheSelection_data() {
        QTest::addColumn<int>("raw");
        QTest::addColumn<SelectionAction>("expected"); // cancel with a rect: nothing reported
        const QRectF r(100, 100, 200, 200);
        using K = SelectionAction::Kind;
        // The column needs a value in every row, so a cancel that carries a rect stands for no
        // report at all. The test tells it from a real cancel by the rect, which has to be null
        // there.
        const SelectionAction nothing = SelectionAction::withRect(K::cancel, r);
        QTest::newRow("saveLocal")
            << toRaw(ModernToolbarAction::saveLocal) << SelectionAction::withRect(K::saveLocal, r);
        QTest::newRow("pin") << toRaw(ModernToolbarAction::pin)
                             << SelectionAction::withRect(K::pin, r);
        QTest::newRow("cancel") << toRaw(ModernToolbarAction::cancel) << SelectionAction::cancel();
        QTest::newRow("check") << toRaw(ModernToolbarAction::check)
                               << SelectionAction::withRect(K::check, r);
        QTest::newRow("ocr") << toRaw(ModernToolbarAction::ocr)
                             << SelectionAction::withRect(K::ocr, r);
        QTest::newRow("translate")
            << toRaw(ModernToolbarAction::translate) << SelectionAction::withRect(K::translate, r);
        QTest::newRow("undo") << toRaw(ModernToolbarAction::undo) << nothing;
        QTest::newRow("rotateRight") << toRaw(ModernToolbarAction::rotateRight) << nothing;
        QTest::newRow("unknown") << 42 << nothing;
    }
    void toolbarActionsReportTheSelection() {
        QFETCH(int, raw);
        QFETCH(SelectionAction, expected);
        ViewUnderTest t;
        drag(t.view.get(), {{100, 100}, {299, 299}});
        t.view->toolbar()->actionClicked(raw);
        const bool reportsNothing =
            expected.kind == SelectionAction::Kind::cancel && !expected.rect.isNull();
        QCOMPARE(t.reported, reportsNothing ? QList<SelectionAction>{} : QList{expected});
    }

    void dormantViewIgnoresPointerAndKeys() {
        ViewUnderTest t;
        t.view->setWindows(windows());
        drag(t.view.get(), {{100, 100}, {299, 299}});
        // Dormant, the view keeps its selection but hides the toolbar and ignores input, so the
        // drag, the double click and both keys below must leave no trace.
        t.view->setDormant(true);
        QVERIFY(!t.toolbarShown());

        drag(t.view.get(), {{200, 200}, {250, 250}});
        doubleClick(t.view.get(), {200, 200});
        QTest::keyClick(t.view.get(), Qt::Key_Escape);
        QTest::keyClick(t.view.get(), Qt::Key_Return);
        QVERIFY(t.reported.isEmpty());
        QCOMPARE(t.view->selection(), QRectF(100, 100, 200, 200));

        // Only the cut-out, which the in-place editor moves.
        t.view->setSelection(QRectF(400, 300, 100, 100));
        QCOMPARE(t.view->scene().cutout, QRectF(400, 300, 100, 100));
        QVERIFY(!t.view->scene().handles && !t.view->scene().label && !t.view->scene().crosshair);
    }

    void paintsTheSelectionClearOverTheVeiledScreenshot() {
        ViewUnderTest t;
        t.view->setWindows(windows());
        drag(t.view.get(), {{200, 50}, {600, 400}});
        const QImage image = render(*t.view, QRegion(0, 0, 800, 600));
        // The 2× screenshot is drawn at the view's size; outside the selection under a 45 % veil.
        QVERIFY(near(image.pixel(100, 500), QColor(0, 0, 140)));
        QVERIFY(near(image.pixel(20, 20), QColor(140, 0, 0)));
        QVERIFY(near(image.pixel(700, 500), QColor(140, 140, 0)));
        // Inside it, undimmed.
        QVERIFY(near(image.pixel(300, 200), QColor(255, 0, 0)));
        QVERIFY(near(image.pixel(500, 380), QColor(255, 255, 0)));
        // The handle at the bottom right is white.
        QVERIFY(near(image.pixel(600, 400), Qt::white));
    }

    // Repainting only the changed area must give the same picture as painting everything.
    void partialRepaintsMatchAFullPaint_data() {
        QTest::addColumn<Path>("setup");
        QTest::addColumn<Path>("step"); // one press held while the pointer moves through it
        // An empty step stands for a hover: the pointer moves from the front window to the one
        // behind it with no button held.
        QTest::newRow("hover from window to window") << Path{} << Path{};
        QTest::newRow("rubber band grows") << Path{} << Path{{100, 100}, {300, 250}, {310, 262}};
        QTest::newRow("rubber band shrinks") << Path{} << Path{{100, 100}, {500, 400}, {200, 150}};
        QTest::newRow("selection moves")
            << Path{{100, 100}, {300, 300}} << Path{{200, 200}, {203, 195}};
        // The bottom-right handle is dragged beyond the top-left corner, so the area to repaint
        // has to cover the selection on both sides of that corner.
        QTest::newRow("selection resized past its edge")
            << Path{{100, 100}, {300, 300}} << Path{{300, 300}, {50, 40}};
    }
    // Each move is painted twice: once as only the changed region over the picture from before the
    // move, once in full. A pixel that changed outside that region keeps its old colour in the
    // first and shows up as a difference.
    void partialRepaintsMatchAFullPaint() {
        QFETCH(Path, setup);
        QFETCH(Path, step);
        ViewUnderTest t;
        t.view->setWindows(windows());
        moveTo(t.view.get(), {200, 200});
        if (!setup.isEmpty())
            drag(t.view.get(), setup);
        if (step.isEmpty()) {
            step = {{450, 120}};
        } else {
            press(t.view.get(), step.first());
            step.removeFirst();
        }
        for (const QPointF& p : step) {
            // Scene and picture are both taken before the move, since the region is worked out
            // from the old and the new scene and painted over the old picture.
            const SelectionScene before = t.view->scene();
            const QImage previous = render(*t.view, QRegion(0, 0, 800, 600));
            moveTo(t.view.get(), p);
            const QRegion changed = SelectionScene::changedRegion(before, t.view->scene(), bounds);
            // An empty region would mean that the move did nothing, and the comparison below would
            // prove nothing.
            QVERIFY(!changed.isEmpty());
            // Clipped and unclipped antialiasing may differ by a shade, never by a stale pixel.
            const QImage partial = render(*t.view, changed, previous);
            const QImage full = render(*t.view, QRegion(0, 0, 800, 600));
            for (int y = 0; y < 600; ++y) {
                for (int x = 0; x < 800; ++x) {
                    if (!near(partial.pixel(x, y), full.pixel(x, y)))
                        QFAIL(qPrintable(QStringLiteral("stale pixel at %1, %2").arg(x).arg(y)));
                }
            }
        }
    }

    void aDragStepRepaintsLittleOfTheScreen() {
        ViewUnderTest t;
        press(t.view.get(), {100, 100});
        moveTo(t.view.get(), {600, 500});
        const SelectionScene before = t.view->scene();
        moveTo(t.view.get(), {602, 503});
        const QRegion changed = SelectionScene::changedRegion(before, t.view->scene(), bounds);
        qint64 area = 0;
        // The rectangles of a QRegion do not overlap, so their areas add up to the true area.
        for (const QRect& rect : changed)
            area += qint64(rect.width()) * rect.height();
        // The limit is a twentieth of the view, 24000 square points. The band alone covers about
        // 500 x 400 = 200000, so repainting all of it for a step of 2 by 3 points would fail.
        QVERIFY2(area < 800 * 600 / 20, qPrintable(QString::number(area)));
    }
};

QTEST_MAIN(SelectionViewTest)
#include "tst_selection_view.moc"
