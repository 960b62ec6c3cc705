/*
 * Sends key, focus and mouse events straight to a canvas and checks what they do to the document,
 * the cursor and the panning state. Delete and Backspace act on the selected mark, and only under
 * the select tool. Space is a held state: while it is down a mouse press pans instead of using the
 * tool, and a pan once begun lasts until the mouse is released or the keyboard is lost. The
 * fixture supplies the document, the canvas and a delegate that counts its calls.
 */
#include "CanvasFixture.h"
#include "PointerEvents.h"

#include <QTest>

namespace {

// The x tells the marks apart after a renumbering, when the number no longer can.
Annotation step(double x, qint64 number) {
    Annotation mark(Annotation::Kind::step, {x, 50}, {x, 50});
    mark.setNumber(number);
    mark.setBadgeSize(24);
    return mark;
}

// Numbers come in the document's list order, so a comparison checks order and numbering together.
QList<qint64> stepNumbers(const EditorDocument& document) {
    QList<qint64> numbers;
    for (const Annotation& mark : document.annotations())
        numbers.append(mark.number());
    return numbers;
}

} // namespace

class CanvasKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deleteRemovesTheSelection_data() {
        QTest::addColumn<int>("key");
        // The column is an int because QKeyEvent's constructor takes the key as one.
        QTest::newRow("Delete") << int(Qt::Key_Delete);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    }
    void deleteRemovesTheSelection() {
        QFETCH(int, key);
        CanvasFixture f;
        f.document.setAnnotations({step(20, 1), step(60, 2), step(100, 3)});
        f.canvas->setTool(EditorCanvasTool::select);
        // The middle mark is chosen so that the one after it has to be renumbered. Deleting number
        // 2 turns 1, 2, 3 into 1, 2, and the new number 2 is the mark at x = 100 that used to be
        // 3.
        f.document.setSelectedID(f.document.annotations()[1].id());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(f.canvas.get(), &press);
        QVERIFY(press.isAccepted());
        QCOMPARE(stepNumbers(f.document), (QList<qint64>{1, 2}));
        QCOMPARE(f.document.annotations()[1].start().x, 100.0);
        QCOMPARE(f.document.selectedID(), std::nullopt);
        // The removal and the renumbering share one undo step, so a single undo brings back both
        // the mark and the old numbers.
        QCOMPARE(f.document.undoStack().size(), 1);
        QCOMPARE(f.delegate.calls, 1);
        f.document.undo();
        QCOMPARE(stepNumbers(f.document), (QList<qint64>{1, 2, 3}));
    }

    // Passed on unchanged: another tool, no selection, or a selection whose mark is gone.
    void deleteWithoutASelectedMarkChangesNothing_data() {
        QTest::addColumn<EditorCanvasTool>("tool");
        QTest::addColumn<int>("selection"); // index, -1 none, -2 an identifier of no mark
        QTest::newRow("another tool") << EditorCanvasTool::rectangle << 0;
        QTest::newRow("no selection") << EditorCanvasTool::select << -1;
        QTest::newRow("a removed mark's identifier") << EditorCanvasTool::select << -2;
    }
    void deleteWithoutASelectedMarkChangesNothing() {
        QFETCH(EditorCanvasTool, tool);
        QFETCH(int, selection);
        CanvasFixture f;
        f.document.setAnnotations({step(20, 1)});
        f.canvas->setTool(tool);
        // Setting the identifier directly also allows one that belongs to no mark, as happens when
        // the selected mark has been removed by other means.
        if (selection >= 0)
            f.document.setSelectedID(f.document.annotations()[selection].id());
        else if (selection == -2)
            f.document.setSelectedID(QUuid::createUuid());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(f.canvas.get(), &press);
        // Events start out accepted, so this shows that the canvas ignored the key explicitly and
        // left it to others.
        QVERIFY(!press.isAccepted());
        QCOMPARE(f.document.annotations().size(), 1);
        QCOMPARE(f.document.undoStack().size(), 0);
        QCOMPARE(f.delegate.calls, 0);
    }

    // Held Space repeats press and release pairs; only the real release lets go.
    void spaceHeldIgnoresRepeats() {
        CanvasFixture f;
        sendKey(*f.canvas, QEvent::KeyPress, Qt::Key_Space);
        QVERIFY(f.canvas->isSpaceDown());
        QCOMPARE(f.canvas->cursor().shape(), Qt::OpenHandCursor);
        // The last argument marks the event as an auto-repeat.
        sendKey(*f.canvas, QEvent::KeyRelease, Qt::Key_Space, true);
        sendKey(*f.canvas, QEvent::KeyPress, Qt::Key_Space, true);
        QVERIFY(f.canvas->isSpaceDown());
        sendKey(*f.canvas, QEvent::KeyRelease, Qt::Key_Space);
        QVERIFY(!f.canvas->isSpaceDown());
        QCOMPARE(f.canvas->cursor().shape(), Qt::ArrowCursor);
    }

    // Letting go of Space mid-pan keeps the closed hand until the mouse is released.
    void panOutlivesSpaceUntilTheRelease() {
        CanvasFixture f({300, 200}, {400, 300});
        // At zoom 4 the image is 1200 × 800 in a 400 × 300 view, so there is room to pan. At the
        // fitted size the offset would be held at zero and the move below would show nothing.
        f.canvas->setZoom(4);
        const PanOffset before = f.canvas->panOffset();
        sendKey(*f.canvas, QEvent::KeyPress, Qt::Key_Space);
        sendMouse(*f.canvas, {QEvent::MouseButtonPress, {150, 100}});
        QVERIFY(f.canvas->isPanning());
        QCOMPARE(f.canvas->cursor().shape(), Qt::ClosedHandCursor);
        sendMouse(*f.canvas, {QEvent::MouseMove, {145, 100}});
        QCOMPARE(f.canvas->panOffset().width, before.width - 20); // 5 pixels left at 4×
        sendKey(*f.canvas, QEvent::KeyRelease, Qt::Key_Space);
        QCOMPARE(f.canvas->cursor().shape(), Qt::ClosedHandCursor);
        sendMouse(*f.canvas, {QEvent::MouseButtonRelease, {145, 100}});
        QVERIFY(!f.canvas->isPanning());
        QCOMPARE(f.canvas->cursor().shape(), Qt::ArrowCursor);
        // Panning changes the view, not the document, so there is nothing to undo.
        QCOMPARE(f.document.undoStack().size(), 0);
    }

    // A dialog or another window taking the keyboard hides Space's release from the canvas.
    void losingTheKeyboardLetsGoOfSpace_data() {
        QTest::addColumn<bool>("deactivate");
        QTest::newRow("focus out") << false;
        QTest::newRow("window deactivated") << true;
    }
    void losingTheKeyboardLetsGoOfSpace() {
        QFETCH(bool, deactivate);
        CanvasFixture f({300, 200}, {400, 300});
        f.canvas->setZoom(4);
        sendKey(*f.canvas, QEvent::KeyPress, Qt::Key_Space);
        sendMouse(*f.canvas, {QEvent::MouseButtonPress, {150, 100}});
        QVERIFY(f.canvas->isPanning());
        // The events are sent directly, so the test doesn't depend on the window system really
        // moving the focus.
        if (deactivate) {
            QEvent change(QEvent::ActivationChange);
            QCoreApplication::sendEvent(f.canvas.get(), &change);
        } else {
            QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(f.canvas.get(), &out);
        }
        // Both states must end at once, although neither Space nor the mouse button has been
        // released yet.
        QVERIFY(!f.canvas->isSpaceDown());
        QVERIFY(!f.canvas->isPanning());
        QCOMPARE(f.canvas->cursor().shape(), Qt::ArrowCursor);
        // The next press acts with the tool again.
        sendMouse(*f.canvas, {QEvent::MouseButtonRelease, {150, 100}});
        f.canvas->setTool(EditorCanvasTool::rectangle);
        // A Space still counted as held would turn this drag into a pan and leave the document
        // empty.
        sendGesture(*f.canvas, dragGesture({100, 100}, {120, 120}));
        QCOMPARE(f.document.annotations().size(), 1);
    }
};

QTEST_MAIN(CanvasKeysTest)
#include "tst_canvas_keys.moc"
