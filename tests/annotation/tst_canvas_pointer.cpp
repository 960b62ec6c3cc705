/*
 * Plays whole mouse gestures on a canvas with a document behind it and checks the marks,
 * selection, undo stack and delegate calls that result. A press decides what the gesture is
 * (drawing, moving, resizing, cropping, panning or dragging the picture out), moves update it, and
 * the release settles it. Gesture positions are given in display pixels, whereas click and drag
 * thresholds are in view points, so the zoom matters when reading the distances. Prepared marks
 * are put straight into the document, which adds neither undo steps nor delegate calls.
 */
#include "CanvasFixture.h"
#include "GeometryPrinting.h"
#include "PointerEvents.h"
#include "annotation/CanvasPointerInteraction.h"

#include <QDrag>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

using Prepare = std::function<void(EditorCanvasView&, EditorDocument&)>;
// The alias is needed as well as the declaration: the comma in the function type's arguments would
// split the macro's argument in two.
Q_DECLARE_METATYPE(Prepare)
Q_DECLARE_METATYPE(QList<MouseStep>)
Q_DECLARE_METATYPE(EditorCanvasTool)

namespace {

// The image (200 × 150) fills the 400 × 300 view at twice its size: one widget pixel is half a
// display pixel, so fractions of display pixels can be reached.
struct PointerFixture : CanvasFixture {
    PointerFixture()
        : CanvasFixture({200, 150}, {400, 300}) {}

    // Appends to the marks already there. The returned copy has the same identifier as the one in
    // the document, so a test can look the mark up again after a gesture and compare it with its
    // old state.
    Annotation addBox(YUpPoint from = {20, 20}, YUpPoint to = {60, 60}) {
        Annotation box(Annotation::Kind::rectangle, from, to);
        document.setAnnotations(document.annotations() + QList<Annotation>{box});
        return box;
    }
};

// A missing mark yields a rectangle at (−1, −1), so the comparison that follows fails with a
// readable value instead of the test crashing.
Annotation markWithId(const EditorDocument& document, const QUuid& id) {
    for (const Annotation& mark : document.annotations()) {
        if (mark.id() == id)
            return mark;
    }
    return Annotation(Annotation::Kind::rectangle, {-1, -1}, {-1, -1});
}

Annotation addMark(EditorDocument& document, Annotation mark) {
    document.setAnnotations(document.annotations() + QList<Annotation>{mark});
    return mark;
}

} // namespace

class CanvasPointerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each gesture records at most one undo step and tells the delegate at its release.
    void gestureUndoAndDelegate_data() {
        QTest::addColumn<EditorCanvasTool>("tool");
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<QList<MouseStep>>("gesture");
        QTest::addColumn<bool>("escapeAfter");
        QTest::addColumn<int>("undoSteps");
        QTest::addColumn<int>("delegateCalls");
        QTest::addColumn<int>("marksAdded");
        using T = EditorCanvasTool;
        const Prepare nothing = [](EditorCanvasView&, EditorDocument&) {};
        const Prepare box = [](EditorCanvasView&, EditorDocument& document) {
            addMark(document, Annotation(Annotation::Kind::rectangle, {20, 20}, {60, 60}));
        };
        // A gesture too small to draw anything still calls the delegate once, at the release, but
        // leaves no mark and no undo step.
        QTest::newRow("rectangle: click without movement")
            << T::rectangle << nothing << clickGesture({50, 50}) << false << 0 << 1 << 0;
        // Two display pixels are 4 view points at this scale, which still counts as a click. The
        // 2.5 pixels of the next row are 5 view points, and one direction is enough to make a
        // shape.
        QTest::newRow("rectangle: 2 px in both directions")
            << T::rectangle << nothing << dragGesture({50, 50}, {52, 52}) << false << 0 << 1 << 0;
        QTest::newRow("rectangle: 2.5 px in one direction")
            << T::rectangle << nothing << dragGesture({50, 50}, {52.5, 50}) << false << 1 << 1 << 1;
        // The mark changes with the mouse moves, yet the gesture ends up as one undo step.
        QTest::newRow("arrow dragged out over five events")
            << T::arrow << nothing << dragGesture({10, 10}, {90, 60}, 5) << false << 1 << 1 << 1;
        // A single point is no stroke, so the mark begun at the press is dropped again.
        QTest::newRow("freehand: a click keeps one point")
            << T::freehand << nothing << clickGesture({50, 50}) << false << 0 << 1 << 0;
        QTest::newRow("freehand stroke")
            << T::freehand << nothing << dragGesture({10, 10}, {90, 60}, 5) << false << 1 << 1 << 1;
        QTest::newRow("select: move over five events")
            << T::select << box << dragGesture({40, 40}, {90, 70}, 5) << false << 1 << 2 << 0;
        // Two delegate calls without an undo step: selecting counts as a change to report, but not
        // as an edit. The next row shows the same count for a press on empty space, even though
        // nothing was selected before.
        QTest::newRow("select: a click that only selects")
            << T::select << box << clickGesture({40, 40}) << false << 0 << 2 << 0;
        QTest::newRow("select: a drag from empty space only clears")
            << T::select << box << dragGesture({150, 120}, {180, 140}, 3) << false << 0 << 2 << 0;
        // Placing the badge is the edit that gets the undo step. Leaving its label with Esc brings
        // the second delegate call but no further step.
        QTest::newRow("step placed, then Esc on its label")
            << T::step << nothing << clickGesture({50, 50}) << true << 1 << 2 << 1;
        // The emoji is complete at the press, so the moves that follow have no mark to stretch.
        QTest::newRow("emoji placed, a drag after it changes nothing")
            << T::emoji << nothing << dragGesture({50, 50}, {80, 80}, 3) << false << 1 << 2 << 1;
        // 1.5 display pixels are 3 view points, one short of the 4 that start a drag-out. The held
        // Alt also keeps the press from selecting or moving the box, so only one delegate call is
        // left.
        QTest::newRow("Alt-drag of 3 points neither moves nor drags out")
            << T::select << box << dragGesture({40, 40}, {41.5, 40}, 2, Qt::AltModifier) << false
            << 0 << 1 << 0;
        // The press lands on the box, so a canvas that looked for marks before checking Space
        // would select and move it here.
        QTest::newRow("Space held: a press pans and never selects")
            << T::select << Prepare([](EditorCanvasView& canvas, EditorDocument& document) {
                   addMark(document, Annotation(Annotation::Kind::rectangle, {20, 20}, {60, 60}));
                   canvas.setSpaceDown(true);
               })
            << dragGesture({40, 40}, {90, 70}, 3) << false << 0 << 0 << 0;
    }
    void gestureUndoAndDelegate() {
        QFETCH(EditorCanvasTool, tool);
        QFETCH(Prepare, prepare);
        QFETCH(QList<MouseStep>, gesture);
        QFETCH(bool, escapeAfter);
        QFETCH(int, undoSteps);
        QFETCH(int, delegateCalls);
        QFETCH(int, marksAdded);
        PointerFixture f;
        f.canvas->setTool(tool);
        prepare(*f.canvas, f.document);
        // Taken after the preparation, so that marks put there by a row don't count as added.
        const qsizetype marksBefore = f.document.annotations().size();
        sendGesture(*f.canvas, gesture);
        if (escapeAfter) {
            // The key goes to the text editor and not to the canvas, since the editor is open over
            // the canvas at that point.
            QVERIFY(f.canvas->isTextEditing());
            sendKey(*f.canvas->textEditor(), QEvent::KeyPress, Qt::Key_Escape);
            QVERIFY(!f.canvas->isTextEditing());
        }
        QCOMPARE(f.document.undoStack().size(), undoSteps);
        QCOMPARE(f.delegate.calls, delegateCalls);
        QCOMPARE(f.document.annotations().size() - marksBefore, marksAdded);
        // The gesture has to be finished whether it kept its mark or dropped it; otherwise the
        // canvas would go on drawing an unfinished one.
        QVERIFY(!f.canvas->drawState().isCreating);
    }

    // The drag goes from (30, 25) to (80, 65), a shift of (50, 40), so the start moves from (20,
    // 20) to (70, 60) and the points follow by the same amount. The undo must go back to the
    // points from before the press, not to a place in between.
    void moveIsOneUndoStepBackToThePress() {
        PointerFixture f;
        f.canvas->setTool(EditorCanvasTool::select);
        Annotation stroke(Annotation::Kind::freehand, {20, 20}, {40, 30});
        stroke.setPoints({{20, 20}, {30, 25}, {40, 30}});
        stroke.setLineWidth(4);
        addMark(f.document, stroke);
        sendGesture(*f.canvas, dragGesture({30, 25}, {80, 65}, 5));
        const Annotation moved = markWithId(f.document, stroke.id());
        QCOMPARE(moved.start(), (YUpPoint{70, 60}));
        QCOMPARE(moved.points(), (QList<YUpPoint>{{70, 60}, {80, 65}, {90, 70}}));
        QCOMPARE(f.document.selectedID(), std::optional(stroke.id()));
        QCOMPARE(f.document.undoStack().size(), 1);
        f.document.undo();
        QCOMPARE(markWithId(f.document, stroke.id()).points(), stroke.points());
    }

    // While dragged, the mark is drawn at its new place and nowhere else; after the release
    // too, back among the others.
    void movedMarkIsDrawnWhereItIs() {
        PointerFixture f;
        f.canvas->setTool(EditorCanvasTool::select);
        Annotation box(Annotation::Kind::rectangle, {20, 20}, {60, 60});
        box.setColor(QColor(255, 0, 255));
        box.setLineWidth(8);
        addMark(f.document, box);
        // Renders the whole canvas and looks at one pixel. The limits of 200 and 60 instead of
        // exact values leave room for blending at the edges.
        const auto magentaAt = [&](YUpPoint display) {
            const QImage shown = f.canvas->grab().toImage();
            const QRgb pixel = shown.pixel(f.canvas->displayPointToWidget(display).toPoint());
            return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) > 200;
        };
        // Checked on the left edge away from its middle, where the selection's grip sits.
        QVERIFY(magentaAt({20, 30}));
        // The press lands on the left edge and the move goes 30 to the right, so that edge should
        // be drawn at 50 while the button is still down.
        sendMouse(*f.canvas, {QEvent::MouseButtonPress, {20, 40}});
        sendMouse(*f.canvas, {QEvent::MouseMove, {50, 40}});
        QVERIFY(magentaAt({50, 30}));
        // A cached picture that still held the mark at its old place would be caught here.
        QVERIFY(!magentaAt({20, 30}));
        sendMouse(*f.canvas, {QEvent::MouseButtonRelease, {50, 40}});
        QVERIFY(magentaAt({50, 30}));
        QVERIFY(!magentaAt({20, 30}));
    }

    void resizeByHandle() {
        PointerFixture f;
        f.canvas->setTool(EditorCanvasTool::select);
        const Annotation box = f.addBox({20, 20}, {60, 60});
        // Grips belong to the selection, so the box has to be selected before one can be dragged.
        sendGesture(*f.canvas, clickGesture({40, 40}));
        // The top-right grip, dragged out past the box's corner.
        sendGesture(*f.canvas, dragGesture({60, 60}, {100, 80}, 4));
        const Annotation resized = markWithId(f.document, box.id());
        // The grip must win over the mark beneath it: had the drag moved the box, its start would
        // be at (60, 40) now.
        QCOMPARE(resized.start(), (YUpPoint{20, 20}));
        QCOMPARE(resized.end(), (YUpPoint{100, 80}));
        QCOMPARE(f.document.undoStack().size(), 1);
    }

    void moveCarriesATranslationPlate() {
        PointerFixture f;
        f.canvas->setTool(EditorCanvasTool::select);
        Annotation overlay(Annotation::Kind::text, {20, 100}, {20, 100});
        overlay.setText(QStringLiteral("Hi"));
        overlay.setFontSize(16);
        overlay.setTextBackgroundRect(YUpRect{18, 80, 60, 102});
        addMark(f.document, overlay);
        // The shift is (10, −10), and the plate has to follow it, or the translated text would
        // leave its background behind.
        sendGesture(*f.canvas, dragGesture({25, 95}, {35, 85}, 2));
        QCOMPARE(*markWithId(f.document, overlay.id()).textBackgroundRect(),
                 (YUpRect{28, 70, 70, 92}));
    }

    // With another tool, Ctrl-click on a mark picks it up; on empty space the tool carries on.
    void commandClickSwitchesToSelect() {
        PointerFixture f;
        f.canvas->setTool(EditorCanvasTool::arrow);
        const Annotation box = f.addBox();
        // One gesture does three things: the press switches the tool and selects the box, and the
        // rest of the drag moves it by 10, from 20 to 30.
        sendGesture(*f.canvas, dragGesture({40, 40}, {50, 50}, 2, Qt::ControlModifier));
        QCOMPARE(f.canvas->tool(), EditorCanvasTool::select);
        QCOMPARE(f.document.selectedID(), std::optional(box.id()));
        QCOMPARE(markWithId(f.document, box.id()).start(), (YUpPoint{30, 30}));

        // The first gesture left the select tool active, so the arrow has to be chosen again
        // before trying empty space.
        f.canvas->setTool(EditorCanvasTool::arrow);
        sendGesture(*f.canvas, dragGesture({150, 120}, {180, 140}, 2, Qt::ControlModifier));
        QCOMPARE(f.canvas->tool(), EditorCanvasTool::arrow);
        // The new mark comes last in the list, and its kind shows that the held Ctrl didn't stop
        // the drawing.
        QCOMPARE(f.document.annotations().back().kind(), Annotation::Kind::arrow);
    }

    void doubleClickOpensTheTextBox_data() {
        QTest::addColumn<EditorCanvasTool>("tool");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<Annotation::Kind>("kind");
        QTest::addColumn<bool>("opens");
        using T = EditorCanvasTool;
        QTest::newRow("select, text")
            << T::select << Qt::KeyboardModifiers() << Annotation::Kind::text << true;
        QTest::newRow("select, step")
            << T::select << Qt::KeyboardModifiers() << Annotation::Kind::step << true;
        QTest::newRow("select, rectangle only selects")
            << T::select << Qt::KeyboardModifiers() << Annotation::Kind::rectangle << false;
        // With another tool the double click needs Ctrl, as a single click does, to reach the mark
        // at all.
        QTest::newRow("arrow with Ctrl, text")
            << T::arrow << Qt::KeyboardModifiers(Qt::ControlModifier) << Annotation::Kind::text
            << true;
    }
    void doubleClickOpensTheTextBox() {
        QFETCH(EditorCanvasTool, tool);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(Annotation::Kind, kind);
        QFETCH(bool, opens);
        PointerFixture f;
        f.canvas->setTool(tool);
        // Text and step marks are anchored at one point, so start and end coincide; a rectangle
        // needs two corners to have an inside to click.
        Annotation mark(kind, {50, 60},
                        kind == Annotation::Kind::rectangle ? YUpPoint{70, 40} : YUpPoint{50, 60});
        mark.setText(QStringLiteral("Note"));
        mark.setFontSize(16);
        mark.setBadgeSize(24);
        addMark(f.document, mark);
        // A point the mark covers whatever its kind: just inside its start.
        const YUpPoint at = kind == Annotation::Kind::text ? YUpPoint{52, 55} : YUpPoint{52, 58};
        sendGesture(*f.canvas, doubleClickGesture(at, modifiers));
        QCOMPARE(f.canvas->isTextEditing(), opens);
        QCOMPARE(f.document.selectedID(), std::optional(mark.id()));
        if (opens)
            QCOMPARE(f.canvas->textEditor()->toPlainText(), QStringLiteral("Note"));
        // Opening the editor is not an edit yet, so nothing may be recorded before the text
        // changes.
        QCOMPARE(f.document.undoStack().size(), 0);
    }

    // How far the pointer moved decides a click, not how many image pixels it crossed: a
    // one-pixel image zoomed in takes shapes.
    void tinyImageZoomedInTakesShapes_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<YUpPoint>("to");
        QTest::addColumn<int>("marks");
        // From 0.1 to 0.9 is just 0.8 of an image pixel, but 80 view points at this zoom, clearly
        // a drag.
        QTest::newRow("80 view points across a 1x1 image at 100x")
            << 100.0 << YUpPoint{0.9, 0.9} << 1;
        // 0.015 of a pixel times 100 is 1.5 view points, too little to be a drag.
        QTest::newRow("1.5 view points at 100x is a click") << 100.0 << YUpPoint{0.115, 0.1} << 0;
        QTest::newRow("half a pixel at 1x is a click") << 1.0 << YUpPoint{0.6, 0.6} << 0;
    }
    void tinyImageZoomedInTakesShapes() {
        QFETCH(double, zoom);
        QFETCH(YUpPoint, to);
        QFETCH(int, marks);
        CanvasFixture f({1, 1}, {400, 300});
        // The fitted scale of a 1 × 1 image in this view is 300, which raises the zoom's upper
        // limit above the usual 8. That is why 100 is accepted, as the next line confirms.
        f.canvas->setZoom(zoom);
        QCOMPARE(f.canvas->currentScale(), zoom);
        f.canvas->setTool(EditorCanvasTool::rectangle);
        sendGesture(*f.canvas, dragGesture({0.1, 0.1}, to, 3));
        QCOMPARE(f.document.annotations().size(), marks);
    }

    void cropRectangle_data() {
        QTest::addColumn<YUpPoint>("to");
        QTest::addColumn<bool>("kept");
        // The 30 of height don't help: both sides have to reach 4 display pixels.
        QTest::newRow("3.9 wide is dropped") << YUpPoint{53.9, 80} << false;
        QTest::newRow("4 by 4 stays") << YUpPoint{54, 54} << true;
    }
    void cropRectangle() {
        QFETCH(YUpPoint, to);
        QFETCH(bool, kept);
        PointerFixture f;
        f.canvas->setTool(EditorCanvasTool::crop);
        // Alt means nothing to the crop tool: no drag-out is armed.
        sendGesture(*f.canvas, dragGesture({50, 50}, to, 2, Qt::AltModifier));
        // The crop is kept on the canvas as pending and not in the document, which is why the undo
        // stack stays empty even when a rectangle was drawn.
        QCOMPARE(f.canvas->pendingCrop().has_value(), kept);
        QCOMPARE(f.delegate.calls, 1);
        QCOMPARE(f.document.undoStack().size(), 0);
    }

    void cropMovesAndStopsAtTheEdges() {
        PointerFixture f;
        f.canvas->setTool(EditorCanvasTool::crop);
        sendGesture(*f.canvas, dragGesture({50, 50}, {100, 90}, 2));
        QCOMPARE(*f.canvas->pendingCrop(), (YUpRect{50, 50, 100, 90}));
        // The press lies inside the crop, so it is moved and not drawn anew. The shift of (120,
        // 70) would take its far corner to (220, 160); it stops at (200, 150) with its size of 50
        // × 40 unchanged.
        sendGesture(*f.canvas, dragGesture({75, 70}, {195, 140}, 3));
        QCOMPARE(*f.canvas->pendingCrop(), (YUpRect{150, 110, 200, 150}));
    }

    void altDragStartsTheDragOut_data() {
        QTest::addColumn<double>("distance"); // view points
        QTest::addColumn<int>("drags");
        QTest::addColumn<int>("modifiers");
        const int alt = Qt::AltModifier;
        // What window managers that take Alt-drags leave alone.
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("3 points") << 3.0 << 0 << alt;
        // The threshold counts as reached at exactly 4, and the same holds for the other modifiers
        // below.
        QTest::newRow("4 points") << 4.0 << 1 << alt;
        QTest::newRow("Ctrl+Shift, 3 points") << 3.0 << 0 << ctrlShift;
        QTest::newRow("Ctrl+Shift, 4 points") << 4.0 << 1 << ctrlShift;
    }
    void altDragStartsTheDragOut() {
        QFETCH(double, distance);
        QFETCH(int, drags);
        QFETCH(int, modifiers);
        const auto held = Qt::KeyboardModifiers(modifiers);
        PointerFixture f;
        f.canvas->setTool(EditorCanvasTool::select);
        const Annotation box = f.addBox();
        // The canvas asks this function for the picture and its data when the drag begins, so the
        // test can recognise its own bytes in the drag.
        f.canvas->setExportDragMaker([](const EditorDocument& document) {
            auto data = std::make_unique<QMimeData>();
            data->setData(QStringLiteral("image/png"), "png");
            return std::optional<CanvasExportDrag>(
                CanvasExportDrag{document.displayImage(), std::move(data)});
        });
        int started = 0;
        QSize pixmap;
        // Takes the place of running the drag, which would otherwise wait for a drop that doesn't
        // come in a test. It records what the drag carries and returns at once.
        f.canvas->runExportDrag = [&](QDrag& drag, Qt::DropActions actions) {
            ++started;
            // The 200 × 150 picture shrinks by 140 / 200 = 0.7, so a pixmap of 140 × 105 is
            // expected below.
            pixmap = drag.pixmap().size();
            // A failed comparison in here leaves just this function, not the test around it.
            QCOMPARE(drag.mimeData()->data(QStringLiteral("image/png")), QByteArray("png"));
            QCOMPARE(actions, Qt::DropActions(Qt::CopyAction));
        };
        // One view point is half a display pixel here.
        sendMouse(*f.canvas, {QEvent::MouseButtonPress, {40, 40}, held});
        sendMouse(*f.canvas, {QEvent::MouseMove, {40 + distance / 2, 40}, held});
        QCOMPARE(started, drags);
        if (drags) {
            // The drag took the release: the gesture is over when it returns.
            QCOMPARE(pixmap, QSize(140, 105));
            // Without this the canvas would still be waiting to start a drag, as the release went
            // to the drag and not to the canvas.
            QVERIFY(!f.canvas->pointer().isExportArmed());
            QCOMPARE(f.delegate.calls, 1);
        }
        // For the short distances this ends the gesture. After a finished drag it is one release
        // too many and must not select or move the box.
        sendMouse(*f.canvas, {QEvent::MouseButtonRelease, {40 + distance / 2, 40}});
        QCOMPARE(markWithId(f.document, box.id()).start(), box.start());
        // A press that may become a drag-out leaves the selection alone, whether or not the drag
        // starts.
        QCOMPARE(f.document.selectedID(), std::nullopt);
        QCOMPARE(f.document.undoStack().size(), 0);
    }
};

QTEST_MAIN(CanvasPointerTest)
#include "tst_canvas_pointer.moc"
