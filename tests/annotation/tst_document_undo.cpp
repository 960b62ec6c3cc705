// The document's undo and redo: which changes make a step, and what a step brings back.
#include "GeometryPrinting.h"
#include "annotation/EditorDocument.h"

#include <QTest>

#include <functional>

using Kind = Annotation::Kind;
using Operation = std::function<void(EditorDocument&)>;
Q_DECLARE_METATYPE(Operation)

class DocumentUndoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Undo twice, redo once: one step is left to redo, and the state is the one undone first.
    void undoTwiceRedoOnce() {
        EditorDocument document(QImage(1000, 600, QImage::Format_RGB32));
        document.setAnnotations({Annotation(Kind::rectangle, {10, 10}, {200, 200})});
        document.rotate(true);
        // The turn takes (x, y) to (y, 1000 - x), so the mark now spans (10, 800) to (200, 990),
        // inside this crop of the 600 x 1000 display.
        QVERIFY(document.applyCrop(YUpRect{0, 700, 300, 1000}));
        // The turn and the crop each pushed the state before them, so the last entry is the
        // turned, uncropped document. It is copied because the undo calls below take entries off
        // the stack.
        const EditorDocument::Snapshot afterTurn = document.undoStack().constLast();

        document.undo();
        document.undo();
        QCOMPARE(document.rotation(), 0);
        document.redo();
        QCOMPARE(document.redoStack().size(), qsizetype(1));
        QCOMPARE(document.undoStack().size(), qsizetype(1));
        QCOMPARE(document.rotation(), afterTurn.rotation);
        QCOMPARE(document.cropRect(), afterTurn.cropRect);
        QCOMPARE(document.annotations().constFirst().start(),
                 afterTurn.annotations.constFirst().start());
        QCOMPARE(document.displaySize(), QSizeF(600, 1000));
    }

    void undoRule_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("undoGrowth");
        QTest::addColumn<int>("redoAfter");

        // Every row starts with one undo and one redo step.
        QTest::newRow("crop") << Operation([](EditorDocument& d) {
            // A failing QVERIFY returns from this lambda only: the failure is recorded, and
            // undoRule() still goes on to compare the stacks.
            QVERIFY(d.applyCrop(YUpRect{10, 10, 500, 500}));
        }) << 1 << 0;
        QTest::newRow("crop to the whole display") << Operation([](EditorDocument& d) {
            // Clipped to the 1000 x 600 display this is the whole display. Nothing would be cut,
            // so the call is refused and the redo step stays.
            QVERIFY(!d.applyCrop(YUpRect{-50, -50, 2000, 2000}));
        }) << 0 << 1;
        QTest::newRow("crop 7 pixels wide") << Operation([](EditorDocument& d) {
            QVERIFY(!d.applyCrop(YUpRect{10, 10, 17, 110}));
        }) << 0 << 1;
        QTest::newRow("crop outside the display") << Operation([](EditorDocument& d) {
            QVERIFY(!d.applyCrop(YUpRect{1100, 10, 1200, 110}));
        }) << 0 << 1;
        QTest::newRow("crop with an edge that is not a number") << Operation([](EditorDocument& d) {
            QVERIFY(!d.applyCrop(YUpRect{qQNaN(), 10, 500, 500}));
            QCOMPARE(d.cropRect(), (YUpRect{0, 0, 1000, 600}));
        }) << 0 << 1;
        QTest::newRow("set crop with an edge that is not a number")
            << Operation([](EditorDocument& d) {
                   QVERIFY(!d.setCropRect(YUpRect{0, 0, 500, qQNaN()}, true));
                   QCOMPARE(d.cropRect(), (YUpRect{0, 0, 1000, 600}));
               })
            << 0 << 1;
        QTest::newRow("set crop with undo") << Operation([](EditorDocument& d) {
            QVERIFY(d.setCropRect(YUpRect{0, 0, 500, 500}, true));
        }) << 1 << 0;
        QTest::newRow("set crop without undo") << Operation([](EditorDocument& d) {
            // The crop changes but the history does not: neither stack is touched, so the redo
            // step survives.
            QVERIFY(d.setCropRect(YUpRect{0, 0, 500, 500}, false));
        }) << 0 << 1;
        QTest::newRow("set crop to the same rectangle") << Operation([](EditorDocument& d) {
            QVERIFY(!d.setCropRect(YUpRect{0, 0, 1000, 600}, true));
        }) << 0 << 1;
        QTest::newRow("set crop on a turned document") << Operation([](EditorDocument& d) {
            d.rotate(true);
            // The turn accounts for the one new undo step and the emptied redo stack. The refused
            // crop must not add a second step.
            QVERIFY(!d.setCropRect(YUpRect{0, 0, 500, 500}, true));
        }) << 1 << 0;
        QTest::newRow("turn clockwise")
            << Operation([](EditorDocument& d) { d.rotate(true); }) << 1 << 0;
        QTest::newRow("turn back")
            << Operation([](EditorDocument& d) { d.rotate(false); }) << 1 << 0;
        QTest::newRow("renumber steps")
            << Operation([](EditorDocument& d) { d.renumberSteps(); }) << 0 << 1;
        QTest::newRow("select") << Operation([](EditorDocument& d) {
            d.setSelectedID(d.annotations().constFirst().id());
        }) << 0 << 1;
        QTest::newRow("recorded change") << Operation([](EditorDocument& d) {
            // The snapshot has to be taken before the change, since undo returns to the state that
            // was pushed. Pushing it also empties the redo stack.
            const EditorDocument::Snapshot before = d.makeSnapshot();
            d.setAnnotations({});
            d.pushUndo(before);
        }) << 1 << 0;
        QTest::newRow("undo past the start") << Operation([](EditorDocument& d) {
            // The first undo moves the only step across, from 1 and 1 to 0 and 2. The second finds
            // nothing and changes nothing.
            d.undo();
            d.undo();
        }) << -1 << 2;
        QTest::newRow("redo past the end") << Operation([](EditorDocument& d) {
            d.redo();
            d.redo();
        }) << 1 << 0;
    }

    void undoRule() {
        QFETCH(Operation, operation);
        QFETCH(int, undoGrowth);
        QFETCH(int, redoAfter);
        EditorDocument document(QImage(1000, 600, QImage::Format_RGB32));
        Annotation step(Kind::step, {100, 100}, {});
        // Two recorded changes and the undo after them give the start the rows count on: one step
        // to undo, one to redo, and a single mark, step number 1, in the document.
        for (const qint64 number : {1, 2}) {
            const EditorDocument::Snapshot before = document.makeSnapshot();
            step.setNumber(number);
            document.setAnnotations(QList<Annotation>(document.annotations()) << step);
            document.pushUndo(before);
        }
        document.undo();
        QCOMPARE(document.undoStack().size(), qsizetype(1));
        QCOMPARE(document.redoStack().size(), qsizetype(1));

        operation(document);
        QCOMPARE(document.undoStack().size(), qsizetype(1 + undoGrowth));
        QCOMPARE(document.redoStack().size(), qsizetype(redoAfter));
    }

    void undoAndRedoRestoreWholeStates() {
        EditorDocument document(QImage(1000, 600, QImage::Format_RGB32));
        document.setAnnotations({Annotation(Kind::rectangle, {10, 10}, {200, 200})});
        document.rotate(true);
        QVERIFY(document.applyCrop(YUpRect{0, 700, 300, 1000}));
        QCOMPARE(document.annotations().size(), qsizetype(1));
        const EditorDocument::Snapshot cropped = document.makeSnapshot();
        // The selection is set and the display image built just so that the undo can be seen to
        // drop both. Without the call below, the cache check would pass on an image that was never
        // built.
        document.setSelectedID(document.annotations().constFirst().id());
        (void)document.displayImage();

        document.undo();
        QCOMPARE(document.rotation(), 90);
        // The crop is kept in source pixels, so on a turned document it still reads 1000 x 600,
        // not the display's 600 x 1000.
        QCOMPARE(document.cropRect(), (YUpRect{0, 0, 1000, 600}));
        QVERIFY(!document.selectedID());
        QVERIFY(!document.hasCachedDisplayImage());

        document.redo();
        QCOMPARE(document.cropRect(), cropped.cropRect);
        QCOMPARE(document.rotation(), cropped.rotation);
        QCOMPARE(document.annotations().constFirst().start(),
                 cropped.annotations.constFirst().start());
        QCOMPARE(document.redoStack().size(), qsizetype(0));

        document.undo();
        document.undo();
        QCOMPARE(document.rotation(), 0);
        QCOMPARE(document.annotations().constFirst().start(), (YUpPoint{10, 10}));
        document.undo(); // nothing left: changes nothing
        QCOMPARE(document.redoStack().size(), qsizetype(2));
    }

    // Snapshots share their lists with the document until something changes.
    void snapshotsShareUnchangedData() {
        EditorDocument document(QImage(100, 100, QImage::Format_RGB32));
        QList<Annotation> marks;
        for (int i = 0; i < 100; ++i)
            marks.append(Annotation(Kind::step, {50, 50}, {}));
        document.setAnnotations(marks);
        const EditorDocument::Snapshot snapshot = document.makeSnapshot();
        document.pushUndo(snapshot);
        document.renumberSteps();
        // Equal data pointers mean one shared list, different ones a copy. The marks were built
        // alike, so renumbering has to write, and the document moves to its own list while the
        // snapshot keeps the old numbers. constData() is used because a non-const data() could
        // itself detach a list.
        QVERIFY(document.annotations().constData() != snapshot.annotations.constData());
        // Pushes the renumbered state, so that the top of the stack and the document share one
        // list again before the second renumbering.
        document.pushUndo(document.makeSnapshot());
        QCOMPARE(document.undoStack().constLast().annotations.constData(),
                 document.annotations().constData());
        document.renumberSteps(); // already in order: nothing detaches
        QCOMPARE(document.undoStack().constLast().annotations.constData(),
                 document.annotations().constData());
    }
};

QTEST_MAIN(DocumentUndoTest)
#include "tst_document_undo.moc"
