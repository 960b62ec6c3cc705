// The in-place editor inside a stand-in capture window: its place over the selection, the
// handles' drags and their undo, the keys, the tools, the emoji popover and the options panel.
#include "InlineEditorFixture.h"
#include "editor/EditingSession.h"
#include "editor/FlattenedImage.h"
#include "editor/ToolbarPlacement.h"
#include "editor/emoji/EmojiPicker.h"
#include "editor/emoji/EmojiPickerController.h"
#include "editor/inline/CaptureHandlesView.h"
#include "editor/inline/InlineEditorGeometry.h"
#include "editor/options/ToolOptionsPanel.h"
#include "editor/toolbar/ModernToolButton.h"
#include "editor/toolbar/ModernToolbar.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace InlineFixture;

namespace {

using T = EditorCanvasTool;

// In global screen points. The right edge is at x 1450 and the bottom at y 500; the handles'
// centres lie 5 points inside, which gives grips such as (1445, 400) for the right handle and
// (1155, 305) for the top-left one.
const QRectF startSelection(1150, 300, 300, 200);

// Works out where the toolbar window must stand, in the host's coordinates. toolbarFrame answers
// in screen points, so the screen's origin is taken off first; the window begins 6 points further
// left and up than that frame.
QPoint toolbarWindowPlace(const QRectF& selection, QSize toolbar) {
    const QPointF origin =
        toolbarFrame(selection, QSizeF(toolbar), EditorFixture::screen).topLeft();
    return (origin - EditorFixture::screen.topLeft() - QPointF(6, 6)).toPoint();
}

} // namespace

// Each test opens its own EditorFixture and reads what the editor asked of its surroundings from
// the counters and lists in f.calls. Two coordinate systems are in use: dragGlobal takes screen
// points, while mouse, drag and drawRectangle take canvas points. The screen begins at (1000, 200)
// and has two pixels to a point, so the start selection at (1150, 300) is (150, 100) in the host
// window and (300, 200) in the screenshot.
class InlineEditorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before every test function and again before every data row, so the
    // settings are prepared before each fixture opens.
    void init() { useTestSettings(); }

    void opensOverTheSelectionOnTheScreenshotsPixels() {
        EditorFixture f;
        QVERIFY(f.editor);
        QCOMPARE(f.editor->editorWindow()->geometry(), QRect(150, 100, 300, 200));
        QCOMPARE(f.canvas().size(), QSize(300, 200));
        QCOMPARE(f.editor->handlesView()->geometry(), QRect(0, 0, 300, 200));
        // The hole is given in the host's coordinates, so it must match the editor window's
        // geometry exactly; the drag tests check the pair again after each resize.
        QCOMPARE(f.calls.hole, QRectF(150, 100, 300, 200));
        QVERIFY(f.editor->editorWindow()->isVisible());
        QVERIFY(f.editor->toolbarWindow()->isVisible());
        QCOMPARE(f.editor->toolbarWindow()->pos(),
                 toolbarWindowPlace(startSelection, f.editor->toolbar()->size()));
        // The fit shows the 600 × 400 pixels at half size in the 300 × 200 point canvas.
        QCOMPARE(f.editor->document().displaySize(), QSizeF(600, 400));
        QCOMPARE(f.canvas().currentScale(), 0.5);
        QCOMPARE(f.editor->toolbar()->selectedTool(), T::rectangle);
        QCOMPARE(f.canvas().tool(), T::rectangle);
        // Opening must not record a step of its own: with a fresh document there is nothing to
        // undo.
        QVERIFY(!f.editor->toolbar()->actionButtons().at(ModernToolbarAction::undo)->isEnabled());
        // Untouched, the result is the screenshot's own pixels under the selection.
        const auto flat = renderFlattenedImage(f.editor->document());
        // The result is tested before it is dereferenced below, so a failed rendering ends the
        // test here.
        QVERIFY(flat);
        // Host point (150, 100) times two is pixel (300, 200), and 300 × 200 points are 600 × 400
        // pixels.
        QCOMPARE(flat->convertToFormat(QImage::Format_RGB32), f.image.copy(300, 200, 600, 400));
    }

    void manyStepDragIsOneUndoStep() {
        EditorFixture f;
        const QPoint toolbarBefore = f.editor->toolbarWindow()->pos();
        // The bottom-right handle's centre, 5 points inside the corner, pulled out in steps.
        const QPointF grip(1445, 495);
        // The pointer's total travel is (50, 40), so 300 × 200 grows to 350 × 240 points, or 700 ×
        // 480 pixels. The intermediate moves must leave no undo steps of their own.
        f.dragGlobal(grip, {grip + QPointF(10, 5), grip + QPointF(30, 20), grip + QPointF(50, 40)});
        const QRectF dragged(1150, 300, 350, 240);
        QCOMPARE(f.editor->selectionRect(), dragged);
        QCOMPARE(f.editor->editorWindow()->geometry(), QRect(150, 100, 350, 240));
        QCOMPARE(f.calls.hole, QRectF(150, 100, 350, 240));
        QCOMPARE(f.editor->document().displaySize(), QSizeF(700, 480));
        QCOMPARE(f.editor->document().undoStack().size(), 1);
        QVERIFY(f.editor->toolbar()->actionButtons().at(ModernToolbarAction::undo)->isEnabled());
        // The toolbar is placed from the selection, so it has to move along with it; the old
        // position is kept to check that undo brings it back.
        QVERIFY(f.editor->toolbarWindow()->pos() != toolbarBefore);
        QVERIFY(!f.editor->handlesView()->isDragging());

        // One undo has to restore everything derived from the selection together: the window, the
        // canvas, the hole, the toolbar and the document's size. If one of them were missed, the
        // editor would no longer lie over the pixels it shows.
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.editor->selectionRect(), startSelection);
        QCOMPARE(f.editor->editorWindow()->geometry(), QRect(150, 100, 300, 200));
        QCOMPARE(f.canvas().size(), QSize(300, 200));
        QCOMPARE(f.calls.hole, QRectF(150, 100, 300, 200));
        QCOMPARE(f.editor->toolbarWindow()->pos(), toolbarBefore);
        QCOMPARE(f.editor->document().displaySize(), QSizeF(600, 400));
        QVERIFY(!f.editor->toolbar()->actionButtons().at(ModernToolbarAction::undo)->isEnabled());

        // Redo takes the same path forwards, hole included.
        f.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.editor->selectionRect(), dragged);
        QCOMPARE(f.calls.hole, QRectF(150, 100, 350, 240));
    }

    void dragEndingWhereItBeganRecordsNothing() {
        EditorFixture f;
        const QPointF grip(1445, 400); // the right handle
        // The width goes from 300 to 340, then 240, and back to 300. Whether a step is recorded
        // depends on where the drag ends, not on its having moved in between.
        f.dragGlobal(grip, {grip + QPointF(40, 0), grip + QPointF(-60, 0), grip});
        QCOMPARE(f.editor->selectionRect(), startSelection);
        QVERIFY(f.editor->document().undoStack().isEmpty());
        QVERIFY(!f.editor->toolbar()->actionButtons().at(ModernToolbarAction::undo)->isEnabled());
    }

    // The text editor is open when the handle is pressed. That single press has to finish the
    // typing, keep the text as an annotation and start the drag, without a second press being
    // needed.
    void theFirstPressOnAHandleWhileTypingDrags() {
        EditorFixture f(startSelection, T::text);
        f.canvas().setTool(T::text);
        f.mouse(QEvent::MouseButtonPress, QPointF(60, 60));
        f.mouse(QEvent::MouseButtonRelease, QPointF(60, 60));
        QVERIFY(f.canvas().isTextEditing());
        QTest::keyClicks(f.canvas().textEditor(), QStringLiteral("Hi"));

        // The pointer goes from x 1445 to 1500, 55 points, so the width becomes 355.
        f.dragGlobal(QPointF(1445, 400), {QPointF(1470, 400), QPointF(1500, 400)});
        // The handle's centre lies 5 points inside the edge it moves.
        QCOMPARE(f.editor->selectionRect(), QRectF(1150, 300, 355, 200));
        QVERIFY(!f.canvas().isTextEditing());
        QCOMPARE(f.editor->document().annotations().size(), 1);
        QCOMPARE(f.editor->document().annotations().constFirst().text(), QStringLiteral("Hi"));

        // Away from the handles, a press while typing still only finishes the typing.
        f.mouse(QEvent::MouseButtonPress, QPointF(220, 150));
        f.mouse(QEvent::MouseButtonRelease, QPointF(220, 150));
        // No typing was open at this press, so it starts a second text.
        QVERIFY(f.canvas().isTextEditing());
        QTest::keyClicks(f.canvas().textEditor(), QStringLiteral("Yo"));
        // This is the press meant above: it lands away from the handles while text is open. It
        // must store the second text without opening a third.
        f.mouse(QEvent::MouseButtonPress, QPointF(100, 180));
        f.mouse(QEvent::MouseButtonRelease, QPointF(100, 180));
        QVERIFY(!f.canvas().isTextEditing());
        QCOMPARE(f.editor->document().annotations().size(), 2);
    }

    void pressedHandleReleasedUnmovedRecordsNothing() {
        EditorFixture f;
        // The empty path means a press and a release on the top-left handle with no move between
        // them. Neither a resize nor a mark may come of it.
        f.dragGlobal(QPointF(1155, 305), {});
        QCOMPARE(f.editor->selectionRect(), startSelection);
        QVERIFY(f.editor->document().undoStack().isEmpty());
        QVERIFY(f.editor->document().annotations().isEmpty());
    }

    // Each row gives the pointer's positions after the press at (1445, 400), the number of marks
    // left at the end, and the undo steps the drag itself adds. In the first row the mark lies
    // outside the crop for a while, yet it must survive: what is lost is settled by where the drag
    // ends, not by the smallest size on the way.
    void marksThroughADrag_data() {
        QTest::addColumn<QList<QPointF>>("path");
        QTest::addColumn<int>("marksAfter");
        QTest::addColumn<int>("undoSteps");
        // A mark near the right edge; the right handle starts at x 1445.
        QTest::newRow("shrunk past the mark and grown back in one drag")
            << QList<QPointF>{{1300, 400}, {1230, 400}, {1445, 400}} << 1 << 0;
        QTest::newRow("shrunk past the mark and let go")
            << QList<QPointF>{{1300, 400}, {1230, 400}} << 0 << 1;
        QTest::newRow("grown") << QList<QPointF>{{1500, 400}} << 1 << 1;
    }

    void marksThroughADrag() {
        QFETCH(QList<QPointF>, path);
        QFETCH(int, marksAfter);
        QFETCH(int, undoSteps);
        EditorFixture f;
        // On the screen the mark spans x 1400 to 1430. With the pointer at 1300 the right edge is
        // at 1305 and at 1230 it is at 1235, both left of the mark.
        f.drawRectangle(QPointF(250, 80), QPointF(280, 120));
        QCOMPARE(f.editor->document().annotations().size(), 1);
        const Annotation drawn = f.editor->document().annotations().constFirst();
        // Drawing the mark may have recorded steps already, so the drag's steps are counted from
        // here.
        const int stepsBefore = int(f.editor->document().undoStack().size());

        f.dragGlobal(QPointF(1445, 400), path);
        QCOMPARE(f.editor->document().annotations().size(), marksAfter);
        if (marksAfter == 1)
            QCOMPARE(f.editor->document().annotations().constFirst().bounds(), drawn.bounds());
        QCOMPARE(int(f.editor->document().undoStack().size()), stepsBefore + undoSteps);

        // Undo of a drag that lost the mark brings it back where it was.
        if (undoSteps == 1) {
            // One undo must bring back the mark and the selection together, since the drag was one
            // step.
            f.editor->session().performToolbarAction(ModernToolbarAction::undo);
            QCOMPARE(f.editor->document().annotations().size(), 1);
            QCOMPARE(f.editor->document().annotations().constFirst().bounds(), drawn.bounds());
            QCOMPARE(f.editor->selectionRect(), startSelection);
        }
    }

    // Bounds are counted in pixels from the crop's left edge. Moving that edge 50 points to the
    // right takes 100 from minX, while the width and minY stay as they were; otherwise the mark
    // would slide over the picture.
    void marksKeepTheirPlaceOnTheScreenWhenTheLeftEdgeMoves() {
        EditorFixture f;
        f.drawRectangle(QPointF(200, 80), QPointF(260, 120));
        const YUpRect before = f.editor->document().annotations().constFirst().bounds();
        // The left handle 50 points to the right: 100 pixels less on the left of the crop.
        f.dragGlobal(QPointF(1155, 400), {QPointF(1180, 400), QPointF(1205, 400)});
        QCOMPARE(f.editor->selectionRect(), QRectF(1200, 300, 250, 200));
        const YUpRect after = f.editor->document().annotations().constFirst().bounds();
        QCOMPARE(after.minX, before.minX - 100);
        QCOMPARE(after.minY, before.minY);
        QCOMPARE(after.width(), before.width());
    }

    // The reach is 10 points in a straight line from the handle's centre, the limit included. The
    // press at (11, 13) is 6 across and 8 down, so its distance is √(36 + 64) = 10, and it still
    // counts.
    void pressReach_data() {
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<bool>("resizes");
        // The top-left handle's centre is at (5, 5) of the canvas.
        QTest::newRow("10 points away takes the handle") << QPointF(15, 5) << true;
        QTest::newRow("10.5 points away goes to the canvas") << QPointF(15.5, 5) << false;
        QTest::newRow("6 and 8 points away takes the handle") << QPointF(11, 13) << true;
    }

    void pressReach() {
        QFETCH(QPointF, press);
        QFETCH(bool, resizes);
        EditorFixture f;
        f.drag(press, {press + QPointF(20, 30), press + QPointF(40, 60)});
        // The same drag of (40, 60) is used in each row, so the starting point alone decides
        // between a resize and a drawn rectangle.
        QCOMPARE(f.editor->selectionRect() != startSelection, resizes);
        // Whatever the handles do not take, the rectangle tool draws.
        QCOMPARE(f.editor->document().annotations().size(), resizes ? 0 : 1);
    }

    // With the rectangle tool active, the first Escape goes back to select and hides the options;
    // the second closes the editor. Nothing is copied or added to the history on this way out.
    void escapeStepsBackThenCloses() {
        EditorFixture f;
        f.key(Qt::Key_Escape);
        QCOMPARE(f.canvas().tool(), T::select);
        QCOMPARE(f.editor->toolbar()->selectedTool(), T::select);
        QCOMPARE(f.calls.closes, 0);
        QVERIFY(!f.editor->optionsPanel()->isVisible());
        f.key(Qt::Key_Escape);
        QCOMPARE(f.calls.closes, 1);
        QVERIFY(f.editor->isClosed());
        QVERIFY(!f.editor->editorWindow()->isVisible());
        QVERIFY(!f.editor->toolbarWindow()->isVisible());
        QCOMPARE(f.calls.copies, 0);
        QVERIFY(f.calls.history.isEmpty());
        // Closed once, whatever asks again.
        f.editor->closeEditor();
        QCOMPARE(f.calls.closes, 1);
    }

    void emojiToolOpensThePickerAtItsButton() {
        EditorFixture f(startSelection, T::emoji);
        EmojiPicker* picker = f.editor->emojiPicker();
        QVERIFY(picker && picker->isShown());
        // The popover must be a child inside the host's own window: isAncestorOf is false for a
        // widget in a separate window.
        QVERIFY(f.host.isAncestorOf(picker->popover()));
        QVERIFY(!f.editor->optionsPanel()->isVisible());

        // Read before the click, because the click closes the picker and the canvas settings are
        // then compared with this emoji.
        const QString first = picker->controller()->currentEmojis().at(0);
        picker->controller()->emojiClicked(0);
        QVERIFY(!picker->isShown());
        QCOMPARE(f.canvas().toolSettings().emoji, first);
        QCOMPARE(f.canvas().tool(), T::emoji);

        // Escape with the popover open only closes it and goes back to select.
        f.editor->session().chooseTool(T::emoji);
        // The editor is asked for its picker again rather than using the earlier pointer, as the
        // picker goes away between openings: below, emojiPicker() is null once it is closed.
        QVERIFY(f.editor->emojiPicker()->isShown());
        f.key(Qt::Key_Escape);
        QVERIFY(!f.editor->emojiPicker());
        QCOMPARE(f.canvas().tool(), T::select);
        QCOMPARE(f.calls.closes, 0);

        // Another tool closes it too.
        f.editor->session().chooseTool(T::emoji);
        f.editor->session().chooseTool(T::arrow);
        QVERIFY(!f.editor->emojiPicker());
        QVERIFY(f.editor->optionsPanel()->isVisible());
    }

    void optionsPanelFollowsTheTool() {
        EditorFixture f;
        QVERIFY(f.editor->optionsPanel()->isVisible());
        QCOMPARE(f.editor->optionsPanel()->parentWidget(), &f.host);
        // The panel depends on the tool: shown for rectangle, hidden for select, shown again for
        // mosaic. Its privacy check has to reach the service behind the editor, which counts the
        // call.
        QVERIFY(!f.editor->optionsPanel()->showsMoreMenu);
        f.editor->session().chooseTool(T::select);
        QVERIFY(!f.editor->optionsPanel()->isVisible());
        f.editor->session().chooseTool(T::mosaic);
        QVERIFY(f.editor->optionsPanel()->isVisible());
        f.editor->optionsPanel()->triggerPrivacyCheck();
        QCOMPARE(f.calls.privacyChecks, 1);
    }

    // A rotation asked of the session leaves the document at 0 and the editor open. Cancel goes
    // through the toolbar's own signal, as a click would, and ends the capture with no copy, save
    // or history entry.
    void toolbarCancelAndTurnsTouchNothing() {
        EditorFixture f;
        f.editor->session().performToolbarAction(ModernToolbarAction::rotateLeft);
        QCOMPARE(f.editor->document().rotation(), 0);
        QVERIFY(!f.editor->isClosed());
        f.editor->toolbar()->actionClicked(toRaw(ModernToolbarAction::cancel));
        QCOMPARE(f.calls.closes, 1);
        QCOMPARE(f.calls.copies, 0);
        QVERIFY(f.calls.history.isEmpty());
        QVERIFY(f.calls.savePaths.isEmpty());
    }
};

// Supplies main with a QApplication. The moc include after it is needed because the Q_OBJECT class
// is declared in a .cpp file.
QTEST_MAIN(InlineEditorTest)
#include "tst_inline_editor.moc"
