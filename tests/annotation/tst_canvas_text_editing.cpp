/*
 * Drives the canvas's text box with mouse and key events in a live window, and checks when the
 * typing becomes a mark, when it is dropped and when the box stays open. Each test builds an
 * EditingWindow, waits for ready() because focus needs an active window, opens a box by a click
 * and then acts on it. Results are read from the document's marks and undo stack, or from the
 * editor's geometry and scroll bars. Style and zoom are set before the box opens, except where
 * restyling an open box is the point.
 */
#include "CanvasFixture.h"
#include "PointerEvents.h"
#include "annotation/TextMetrics.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

#include <functional>

namespace {

// The canvas in a real window beside a line edit, so focus moves as it does for a user.
struct EditingWindow {
    // The canvas gets the document and the defaults by reference, so both are built before it.
    // Adding the two widgets to the layout makes them children of the window, which deletes them.
    EditingWindow()
        : document(quadrantImage(200, 150))
        , defaults(settingsPath()) {
        auto* layout = new QVBoxLayout(&window);
        canvas = new EditorCanvasView(document, defaults);
        // A fixed size keeps the layout from stretching the canvas, so points convert to the same
        // pixels in each run and the box's limits can be checked against a known width.
        canvas->setFixedSize(400, 300);
        other = new QLineEdit;
        layout->addWidget(canvas);
        layout->addWidget(other);
        canvas->setDelegate(&delegate, &delegate);
        canvas->setTool(EditorCanvasTool::text);
        window.show();
        window.activateWindow();
    }

    // Activation is up to the window system and takes time. Call this before any input: a click in
    // a window that is not active may not give the box the focus.
    bool ready() { return QTest::qWaitForWindowActive(&window); }

    // Tests give positions in display coordinates, where y grows upwards, while mouse events need
    // whole widget pixels.
    QPoint widgetPoint(YUpPoint display) const {
        return canvas->displayPointToWidget(display).toPoint();
    }

    // Opens a box with a click and types into it.
    bool openAndType(const QString& text, YUpPoint at = {60, 100}) {
        QTest::mouseClick(canvas, Qt::LeftButton, {}, widgetPoint(at));
        // Stops here if the click opened no box or the box lacks the focus, so that a failed
        // opening isn't mistaken for lost keys. An empty text passes this check and leaves the box
        // open and blank.
        if (!canvas->isTextEditing() || !canvas->textEditor()->hasFocus())
            return false;
        QTest::keyClicks(canvas->textEditor(), text);
        return true;
    }

    // Members are destroyed in reverse order, so the window and the canvas in it go before the
    // delegate, the defaults and the document that the canvas refers to. Keep the window below
    // them.
    EditorDocument document;
    UserDefaults defaults;
    CountingDelegate delegate;
    QWidget window;
    EditorCanvasView* canvas = nullptr;
    QLineEdit* other = nullptr;
};

using Action = std::function<void(EditingWindow&)>;

// Gives the text of the last mark. A document without marks and a mark without text both give an
// empty string, so tests that need to tell them apart count the marks.
QString textOf(const EditorDocument& document) {
    return document.annotations().isEmpty() ? QString() : document.annotations().back().text();
}

} // namespace

Q_DECLARE_METATYPE(Action)

class CanvasTextEditingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row ends or keeps the editing in its own way. The number of marks is also the number of
    // undo steps expected, since one commit is one step.
    void commitPaths_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("marks");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("Ctrl+Return") << Action([](EditingWindow& w) {
            QTest::keyClick(w.canvas->textEditor(), Qt::Key_Return, Qt::ControlModifier);
        }) << 1 << false;
        // Enter on the keypad and Return are different key codes, so each has its row.
        QTest::newRow("Enter breaks the line") << Action([](EditingWindow& w) {
            QTest::keyClick(w.canvas->textEditor(), Qt::Key_Enter);
            // A failed check inside the lambda leaves just the lambda: the row counts as failed,
            // but the checks after the action still run.
            QCOMPARE(w.canvas->textEditor()->toPlainText(), QStringLiteral("Hello\n"));
        }) << 0 << true;
        QTest::newRow("Return breaks the line") << Action([](EditingWindow& w) {
            QTest::keyClick(w.canvas->textEditor(), Qt::Key_Return);
            QCOMPARE(w.canvas->textEditor()->toPlainText(), QStringLiteral("Hello\n"));
        }) << 0 << true;
        QTest::newRow("Esc drops the typing") << Action([](EditingWindow& w) {
            QTest::keyClick(w.canvas->textEditor(), Qt::Key_Escape);
        }) << 0 << false;
        // The click only finishes the text: with the text tool it would otherwise open a box.
        QTest::newRow("click in the canvas") << Action([](EditingWindow& w) {
            QTest::mouseClick(w.canvas, Qt::LeftButton, {}, w.widgetPoint({150, 30}));
        }) << 1 << false;
        // Focus that moves to another widget of the same window commits the text, unlike the
        // change of window in the next row.
        QTest::newRow("click on another widget") << Action([](EditingWindow& w) {
            QTest::mouseClick(w.other, Qt::LeftButton);
            QVERIFY(w.other->hasFocus());
        }) << 1 << false;
        QTest::newRow("window deactivated") << Action([](EditingWindow& w) {
            QWidget elsewhere;
            elsewhere.resize(100, 100);
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            // Looked at while the other window is active, so a box that closed and opened again on
            // return would be noticed.
            QVERIFY(w.canvas->isTextEditing());
            // The first window is made active again while the other still exists, so the later
            // checks run with the focus back where it was.
            w.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w.window));
        }) << 0 << true;
        QTest::newRow("opening a second box") << Action([](EditingWindow& w) {
            // Without an existing mark to edit this starts a new text, which first commits
            // "Hello". That gives one mark and a box that is still open, now empty.
            w.canvas->beginTextEditing(std::nullopt, {150, 30});
            QVERIFY(w.canvas->textEditor()->toPlainText().isEmpty());
        }) << 1 << true;
    }
    void commitPaths() {
        QFETCH(Action, action);
        QFETCH(int, marks);
        QFETCH(bool, stillOpen);
        EditingWindow w;
        QVERIFY(w.ready());
        QVERIFY(w.openAndType(QStringLiteral("Hello")));
        action(w);
        QCOMPARE(w.document.annotations().size(), marks);
        QCOMPARE(w.document.undoStack().size(), marks);
        QCOMPARE(w.canvas->isTextEditing(), stillOpen);
        if (marks) {
            const Annotation& text = w.document.annotations().back();
            QCOMPARE(text.kind(), Annotation::Kind::text);
            QCOMPARE(text.text(), QStringLiteral("Hello"));
            // The mark starts at the clicked point itself, although the box is drawn a few pixels
            // outside it.
            QCOMPARE(text.start(), (YUpPoint{60, 100}));
        }
        // Esc inside the box never reaches the window around it.
        QVERIFY(w.window.isVisible());
    }

    void opensAroundTheClickWithItsHint() {
        EditingWindow w;
        QVERIFY(w.ready());
        QVERIFY(w.openAndType(QString()));
        const QPoint click = w.widgetPoint({60, 100});
        const QRect box = w.canvas->textEditor()->geometry();
        // The box begins 4 pixels left of and above the click, which leaves room for its edge
        // around the text.
        QCOMPARE(box.left(), click.x() - 4);
        QCOMPARE(box.top(), click.y() - 4);
        QCOMPARE(w.canvas->textHintLabel()->text(), QStringLiteral("Ctrl+↩ 完成 · Esc 取消"));
        QVERIFY(w.canvas->textHintLabel()->geometry().top() >= box.bottom());
        // A long line widens the box up to its limit, then wraps and grows downwards.
        const int emptyWidth = box.width();
        QTest::keyClicks(w.canvas->textEditor(), QStringLiteral("wide "));
        // A short word may fit into the empty box, so the width is allowed to stay the same but
        // not to shrink.
        QVERIFY(w.canvas->textEditor()->width() >= emptyWidth);
        // These 240 characters are far more than one line of a 400 pixel canvas can hold, so the
        // box has to wrap them.
        QTest::keyClicks(w.canvas->textEditor(), QString(QStringLiteral("words ")).repeated(40));
        const QRect grown = w.canvas->textEditor()->geometry();
        QVERIFY(grown.height() > box.height());
        // The right edge keeps 4 pixels from the canvas border, so with a width of 400 it lies at
        // 396 or less.
        QVERIFY(grown.right() <= w.canvas->width() - 4);
    }

    // Every letter typed on one line stays in view: the box leaves room for the caret, so the
    // edit never scrolls its first glyph away sideways.
    void oneLineBeingTypedShowsItsFirstGlyph_data() {
        QTest::addColumn<double>("fontSize");
        QTest::newRow("default size") << 24.0;
        QTest::newRow("large") << 48.0;
        QTest::newRow("small") << 12.0;
    }
    void oneLineBeingTypedShowsItsFirstGlyph() {
        QFETCH(double, fontSize);
        EditingWindow w;
        QVERIFY(w.ready());
        // The size is set first, so that the box opens with it and is laid out for it from the
        // first letter.
        w.canvas->setStyleFontSize(fontSize);
        QVERIFY(w.openAndType(QString()));
        QPlainTextEdit* editor = w.canvas->textEditor();
        const QString typed = QStringLiteral("Hello world");
        for (const QChar letter : typed) {
            // One letter at a time, because a sideways scroll that a later letter undid would not
            // show at the end.
            QTest::keyClicks(editor, QString(letter));
            QVERIFY2(editor->horizontalScrollBar()->value() == 0,
                     qPrintable(editor->toPlainText()));
            // A value of 0 says that nothing has scrolled; a maximum of 0 says that nothing could,
            // as the line with its caret fits the box.
            QVERIFY2(editor->horizontalScrollBar()->maximum() == 0,
                     qPrintable(editor->toPlainText()));
        }
    }

    // A long text wraps inside the box while it is typed, letter by letter; the lines never
    // shift sideways, which would cut off the start of each one. The sizes and zooms are
    // those where a line filling the box's width used to put the caret past its edge.
    void wrappingLinesKeepTheirStartInView_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("fontSize");
        QTest::newRow("Chinese and Latin, 24 at 60 %")
            << QStringLiteral("混合 Chinese 和 English 的文字 mixed text 在一起 together 换行")
            << 0.6 << 24.0;
        QTest::newRow("one long word, 18 at 60 %")
            << QStringLiteral("x").repeated(60) << 0.6 << 18.0;
        QTest::newRow("Latin words, 30 at 70 %")
            << QStringLiteral("The quick brown fox jumps over the lazy dog. Pack my box with five "
                              "dozen liquor jugs.")
            << 0.7 << 30.0;
    }
    void wrappingLinesKeepTheirStartInView() {
        QFETCH(QString, typed);
        QFETCH(double, zoom);
        QFETCH(double, fontSize);
        EditingWindow w;
        QVERIFY(w.ready());
        w.canvas->setZoom(zoom);
        w.canvas->setStyleFontSize(fontSize);
        // With y growing upwards, 140 lies close to the top edge of the image, which leaves room
        // below for the lines to come.
        QVERIFY(w.openAndType(QString(), {20, 140}));
        QPlainTextEdit* editor = w.canvas->textEditor();
        for (const QChar letter : typed) {
            // keyClicks knows only ASCII keys.
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
            // Where the first letter is drawn in the box's visible part.
            const QRect start = editor->cursorRect(QTextCursor(editor->document()));
            QVERIFY2(start.left() >= 0 && editor->horizontalScrollBar()->value() == 0,
                     qPrintable(editor->toPlainText()));
        }
        QCOMPARE(editor->toPlainText(), typed);
        // The typed text has no line breaks of its own, so a second line proves that it wrapped.
        // Without this check a box wide enough for the whole text would pass without testing
        // anything.
        QVERIFY(editor->document()->lineCount() > 1 ||
                editor->document()->firstBlock().layout()->lineCount() > 1);
    }

    void committedTextIsTrimmedAndStyled_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Blanks and breaks go from both ends, while the break between the two words stays.
        QTest::newRow("outer blanks trimmed")
            << QStringLiteral("  two\nlines \n") << QStringLiteral("two\nlines");
        // Nothing is left after trimming, so no mark is made and textOf() returns an empty string.
        QTest::newRow("only blanks add nothing") << QStringLiteral("  \n ") << QString();
    }
    void committedTextIsTrimmedAndStyled() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        EditingWindow w;
        QVERIFY(w.ready());
        w.canvas->setStyleColor(Qt::blue);
        w.canvas->setStyleFontSize(30);
        QVERIFY(w.openAndType(QString()));
        w.canvas->textEditor()->setPlainText(typed);
        QTest::keyClick(w.canvas->textEditor(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(textOf(w.document), kept);
        if (!kept.isEmpty()) {
            QCOMPARE(w.document.annotations().back().color(), QColor(Qt::blue));
            QCOMPARE(w.document.annotations().back().fontSize(), 30.0);
        }
    }

    void restyleWhileOpen() {
        EditingWindow w;
        QVERIFY(w.ready());
        QVERIFY(w.openAndType(QStringLiteral("Big")));
        const double before = w.canvas->textEditor()->font().pixelSize();
        const int height = w.canvas->textEditor()->height();
        w.canvas->setStyleFontSize(w.canvas->currentToolStyle().fontSize * 2);
        // The setter changes the style for the text; this call carries the new style over to the
        // box that is already open.
        w.canvas->restyleTextEditor();
        // The size was doubled, so a factor of 1.5 proves the growth and leaves room for rounding
        // to whole pixels.
        QVERIFY(w.canvas->textEditor()->font().pixelSize() > before * 1.5);
        QVERIFY(w.canvas->textEditor()->height() > height);
        QTest::keyClick(w.canvas->textEditor(), Qt::Key_Return, Qt::ControlModifier);
        // The mark takes the size from the style, not the editor's pixel size, which is measured
        // on screen.
        QCOMPARE(w.document.annotations().back().fontSize(), w.canvas->currentToolStyle().fontSize);
    }

    // Editing an existing mark: an unchanged text records nothing; an emptied text leaves in
    // the same undo step; an emptied step label keeps the step.
    void editingAnExistingMark_data() {
        QTest::addColumn<Annotation::Kind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("undoSteps");
        QTest::addColumn<int>("marks");
        QTest::newRow("text unchanged")
            << Annotation::Kind::text << QStringLiteral("Note") << 0 << 1;
        QTest::newRow("text changed") << Annotation::Kind::text << QStringLiteral("Memo") << 1 << 1;
        QTest::newRow("text emptied") << Annotation::Kind::text << QStringLiteral(" ") << 1 << 0;
        // A step still has its badge without a label, so it stays, whereas a text mark with
        // nothing in it is removed.
        QTest::newRow("step label emptied") << Annotation::Kind::step << QString() << 1 << 1;
    }
    void editingAnExistingMark() {
        QFETCH(Annotation::Kind, kind);
        QFETCH(QString, typed);
        QFETCH(int, undoSteps);
        QFETCH(int, marks);
        EditingWindow w;
        QVERIFY(w.ready());
        // With the select tool the double click edits the mark under it.
        w.canvas->setTool(EditorCanvasTool::select);
        Annotation mark(kind, {50, 100}, {50, 100});
        mark.setText(QStringLiteral("Note"));
        mark.setFontSize(16);
        mark.setBadgeSize(24);
        // Setting the marks directly records no undo step, so the count below covers just the
        // edit.
        w.document.setAnnotations({mark});
        // A text reaches right and down from its start, so the click goes 5 units into it, and
        // down is a smaller y. A step is hit at its own position.
        const QPoint at =
            w.widgetPoint(kind == Annotation::Kind::text ? YUpPoint{55, 95} : YUpPoint{50, 100});
        QTest::mouseDClick(w.canvas, Qt::LeftButton, {}, at);
        QVERIFY(w.canvas->isTextEditing());
        w.canvas->textEditor()->setPlainText(typed);
        QTest::keyClick(w.canvas->textEditor(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(w.document.undoStack().size(), undoSteps);
        QCOMPARE(w.document.annotations().size(), marks);
        if (marks)
            QCOMPARE(w.document.annotations().front().text(), typed.trimmed());
        if (undoSteps) {
            // One undo has to bring back "Note" in each changed row. For the emptied text this
            // shows that clearing and removing are one step, since otherwise the mark would come
            // back blank.
            w.document.undo();
            QCOMPARE(textOf(w.document), QStringLiteral("Note"));
        }
    }
};

// Supplies main() with the application object that widgets need, and runs the tests of the class
// above.
QTEST_MAIN(CanvasTextEditingTest)
#include "tst_canvas_text_editing.moc"
