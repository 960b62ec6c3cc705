// The in-place editor's outputs inside a stand-in capture window: copy and Done on a worker,
// save with its dialog and failures, pin and the hand-over to the editor window, each with the
// drawing burnt in.
#include "InlineEditorFixture.h"
#include "editor/CaptureCopies.h"
#include "editor/EditingSession.h"
#include "editor/toolbar/ModernToolbar.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace InlineFixture;

namespace {

using T = EditorCanvasTool;

// At two pixels to a point this is 600 × 400 pixels, the size expected of the outputs that have no
// crop of their own.
const QRectF startSelection(1150, 300, 300, 200);

} // namespace

// The fixture answers in place of the clipboard, the save dialog, pinning and the hand-over:
// f.answers sets what they reply and f.calls records what reached them. Copies and file writes
// finish later, so those tests wait with QTRY_COMPARE for a signal or for the close before they
// check the rest; the cancelled dialog, pin and hand-over are checked straight after the call.
class InlineEditorOutputsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every data row as well, ahead of the rows that then change a setting for
    // themselves.
    void init() { useTestSettings(); }

    void copyAddsOneCaptureAndCloses() {
        EditorFixture f;
        f.drawRectangle(QPointF(20, 20), QPointF(80, 60));
        f.key(Qt::Key_C, Qt::ControlModifier);
        // The close comes last, after the clipboard has answered, so waiting for it makes the
        // checks below valid without further waits.
        QTRY_COMPARE(f.calls.closes, 1);
        QCOMPARE(f.calls.copies, 1);
        QCOMPARE(f.calls.history.size(), 1);
        // The history receives the bytes the clipboard service handed back, with the size in
        // pixels rather than points.
        QCOMPARE(f.calls.history.constFirst().first, QByteArray("png bytes"));
        QCOMPARE(f.calls.history.constFirst().second, QSize(600, 400));
        QCOMPARE(f.calls.toasts, QStringList{QStringLiteral("已复制到剪贴板")});
        QCOMPARE(f.calls.sounds, 1);
    }

    // The flattening and the encoding run off the interface thread: the editor stays up and
    // answers while the clipboard has not taken the image, and only then closes.
    void copyWaitsForTheClipboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    }

    void copyWaitsForTheClipboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // Declared before the fixture so that it is destroyed after it: the fixture holds a
        // pointer to it. As long as it has no result, the copy stays pending.
        QPromise<std::optional<ClipboardCopy>> clipboard;
        EditorFixture f;
        f.answers.clipboard = &clipboard;
        f.drawRectangle(QPointF(20, 20), QPointF(80, 60));
        f.key(key, Qt::KeyboardModifiers(modifiers));
        // The image has reached the clipboard service, which has not answered. From here to
        // clipboard.start() the editor is held in the middle of its export.
        QTRY_COMPARE(f.calls.copies, 1);
        QTRY_COMPARE(f.calls.progress, QStringList{QStringLiteral("正在复制…")});
        QVERIFY(f.editor->session().isExporting());
        QCOMPARE(f.calls.closes, 0);
        QVERIFY(f.calls.history.isEmpty());
        QVERIFY(f.editor->editorWindow()->isVisible());
        // A second Done meanwhile starts no second copy, and the editor stays until the copy
        // is out.
        f.key(Qt::Key_Return);
        QCOMPARE(f.calls.copies, 1);
        // Cancel is refused during the export too, so the close below can come from the finished
        // copy alone.
        f.editor->toolbar()->actionClicked(toRaw(ModernToolbarAction::cancel));
        QCOMPARE(f.calls.closes, 0);

        // QPromise takes results after start, and finish completes the future the editor is
        // waiting for.
        clipboard.start();
        clipboard.addResult(std::optional(ClipboardCopy{"png bytes", {}}));
        clipboard.finish();
        QTRY_COMPARE(f.calls.closes, 1);
        // The progress notice shown during the wait has to be taken down once, and the toast
        // replaces it.
        QCOMPARE(f.calls.progressHidden, 1);
        QCOMPARE(f.calls.history.size(), 1);
        QCOMPARE(f.calls.toasts, QStringList{QStringLiteral("已复制到剪贴板")});
    }

    // Masks applied after a copy or a save must not leave the unmasked picture among the
    // recent captures; what is copied after them is the masked picture, and stays.
    void maskingTakesEarlierCapturesOutOfTheHistory() {
        QTemporaryDir folder;
        EditorFixture f;
        f.answers.savePath = folder.filePath(QStringLiteral("capture.png"));
        QSignalSpy copied(&f.editor->session(), &EditingSession::copyFinished);
        QSignalSpy saved(&f.editor->session(), &EditingSession::saveFinished);
        // The false argument leaves the editor open after the output, which the test needs for two
        // more.
        f.editor->session().copyImage(false);
        QTRY_COMPARE(copied.size(), 1);
        f.editor->session().saveImage(false);
        // Rendering, encoding and writing a real file can outlast the default wait of five
        // seconds, so this one allows ten.
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 10000);
        // One entry from the copy and one from the save. Their ids are what a later removal has to
        // name.
        QCOMPARE(f.calls.historyIds.size(), 2);
        QVERIFY(f.calls.historyRemovals.isEmpty());

        // What applying privacy masks does to the capture's earlier copies.
        CaptureCopies* copies = CaptureCopies::find(*f.editor->canvas());
        // The record of earlier copies is looked up by the canvas they were made from; without it
        // the next line would dereference null.
        QVERIFY(copies);
        copies->discardAll();
        // Both ids must be removed, in the order they were added.
        QCOMPARE(f.calls.historyRemovals, f.calls.historyIds);

        f.editor->session().copyImage(false);
        QTRY_COMPARE(copied.size(), 2);
        QCOMPARE(f.calls.historyIds.size(), 3);
        // The third entry stays: discardAll concerns the copies made before it, so the removals
        // are still the first two.
        QCOMPARE(f.calls.historyRemovals.size(), 2);
    }

    void refusedCopyKeepsTheEditor() {
        EditorFixture f;
        f.answers.copyAccepted = false;
        f.drawRectangle(QPointF(20, 20), QPointF(80, 60));
        QSignalSpy finished(&f.editor->session(), &EditingSession::copyFinished);
        // True asks for a close after the copy, so the editor staying open here is due to the
        // refusal.
        f.editor->session().copyImage(true);
        QTRY_COMPARE(finished.size(), 1);
        // The first argument of the first signal says whether the copy succeeded.
        QCOMPARE(finished.constFirst().constFirst().toBool(), false);
        QCOMPARE(f.calls.closes, 0);
        QVERIFY(f.calls.history.isEmpty());
        // Without a word the editor would seem not to have heard the key.
        QCOMPARE(f.calls.toasts, QStringList{QStringLiteral("复制失败")});
        QCOMPARE(f.editor->document().annotations().size(), 1);
        QVERIFY(f.editor->editorWindow()->isVisible());
    }

    // Return follows the setting: it copies for "clipboard" and opens the save dialog for "local".
    // Ctrl+Return is tried with "clipboard", where it copies as well.
    void doneFollowsThePrimarySaveAction_data() {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("saves");
        QTest::newRow("clipboard, Return") << "clipboard" << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("clipboard, Ctrl+Return")
            << "clipboard" << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
        QTest::newRow("local, Return") << "local" << int(Qt::Key_Return) << 0 << true;
    }

    void doneFollowsThePrimarySaveAction() {
        QFETCH(QString, primary);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, saves);
        // Written before the fixture opens the editor, so it is in force from the start.
        setSetting(SettingKeys::primarySaveAction.name, primary);
        EditorFixture f;
        f.key(key, Qt::KeyboardModifiers(modifiers));
        // The cancelled dialog keeps the editor; the copy ends it.
        QTRY_COMPARE(f.calls.closes, saves ? 0 : 1);
        // The dialog counts as called even though it was cancelled. A save row must show no copy,
        // and a copy row no dialog.
        QCOMPARE(f.calls.savePaths.size(), saves ? 1 : 0);
        QCOMPARE(f.calls.copies, saves ? 0 : 1);
    }

    void cancelledSaveBringsEverythingBack() {
        EditorFixture f;
        f.drawRectangle(QPointF(20, 20), QPointF(80, 60));
        f.editor->session().saveImage(true);
        // The dialog has already come and gone when saveImage returns, so nothing has to be waited
        // for. The editor and the backdrop are taken off the screen while it is open, and a cancel
        // has to bring both back.
        QVERIFY(f.calls.editorHiddenDuringDialog);
        QCOMPARE(f.calls.backdropOrderedOut, 1);
        QCOMPARE(f.calls.backdropRestored, 1);
        // The name proposed to the dialog already carries the format's extension.
        QVERIFY(f.calls.savePaths.constFirst().endsWith(QStringLiteral(".png")));
        QVERIFY(f.editor->editorWindow()->isVisible());
        QVERIFY(f.editor->toolbarWindow()->isVisible());
        QCOMPARE(f.editor->document().annotations().size(), 1);
        QVERIFY(f.calls.history.isEmpty());
        QCOMPARE(f.calls.closes, 0);
    }

    void savedCaptureIsWrittenAndAddedOnce_data() {
        QTest::addColumn<bool>("alsoCopy");
        QTest::newRow("save only") << false;
        QTest::newRow("save and copy") << true;
    }

    // With the extra copy switched on, the capture goes both to the file and to the clipboard, yet
    // it must enter the history once and play one sound.
    void savedCaptureIsWrittenAndAddedOnce() {
        QFETCH(bool, alsoCopy);
        setSetting(SettingKeys::alsoCopyOnSave.name, alsoCopy);
        QTemporaryDir folder;
        EditorFixture f;
        // A name typed without its extension gets the format's.
        f.answers.savePath = folder.filePath(QStringLiteral("capture"));
        f.drawRectangle(QPointF(20, 20), QPointF(80, 60));
        QSignalSpy finished(&f.editor->session(), &EditingSession::saveFinished);
        f.editor->session().saveImage(true);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished.constFirst().constFirst().toBool(), true);
        // Read back from the disk under the completed name. A missing or unreadable file would
        // give a null image, and the size check would fail.
        QImage saved(folder.filePath(QStringLiteral("capture.png")), "PNG");
        QCOMPARE(saved.size(), QSize(600, 400));
        QCOMPARE(f.calls.history.size(), 1);
        QCOMPARE(f.calls.history.constFirst().second, QSize(600, 400));
        QCOMPARE(f.calls.copies, alsoCopy ? 1 : 0);
        QVERIFY(f.calls.toasts.isEmpty());
        QCOMPARE(f.calls.sounds, 1);
        QCOMPARE(f.calls.closes, 1);
    }

    void failedSaveKeepsTheDrawing() {
        QTemporaryDir folder;
        EditorFixture f;
        // The folder "missing" does not exist, so the dialog is accepted but the write fails.
        f.answers.savePath = folder.filePath(QStringLiteral("missing/capture.png"));
        f.drawRectangle(QPointF(20, 20), QPointF(80, 60));
        QSignalSpy finished(&f.editor->session(), &EditingSession::saveFinished);
        f.editor->session().saveImage(true);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished.constFirst().constFirst().toBool(), false);
        QCOMPARE(f.calls.alerts.size(), 1);
        // The backdrop returns after a failure too, so the drawing is on the screen again for
        // another try.
        QCOMPARE(f.calls.backdropRestored, 1);
        QVERIFY(f.editor->editorWindow()->isVisible());
        QCOMPARE(f.editor->document().annotations().size(), 1);
        QVERIFY(f.calls.history.isEmpty());
        QCOMPARE(f.calls.sounds, 0);
        QCOMPARE(f.calls.closes, 0);
    }

    // Both conditions are needed for a close: the pin was accepted and the setting asks for it.
    // Each of the other rows takes one of them away.
    void pinClosesOnlyWhenAcceptedAndWanted_data() {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("pinCloses");
        QTest::addColumn<bool>("closed");
        QTest::newRow("accepted, closing") << true << true << true;
        QTest::newRow("refused, closing") << false << true << false;
        QTest::newRow("accepted, staying") << true << false << false;
    }

    void pinClosesOnlyWhenAcceptedAndWanted() {
        QFETCH(bool, accepted);
        QFETCH(bool, pinCloses);
        QFETCH(bool, closed);
        setSetting(SettingKeys::pinClosesEditor.name, pinCloses);
        EditorFixture f;
        f.answers.pinAccepted = accepted;
        f.drawRectangle(QPointF(20, 20), QPointF(80, 60));
        f.key(Qt::Key_P, Qt::AltModifier);
        // The scale goes along with the image, 2 pixels to a point, and the service is asked once
        // even when it then refuses.
        QCOMPARE(f.calls.pinScales, QList<double>{2.0});
        QCOMPARE(f.calls.closes, closed ? 1 : 0);
        QCOMPARE(f.editor->document().annotations().size(), 1);
        // An editor left open still copies.
        if (!closed) {
            // A pin must not leave the session stuck: the copy that follows still goes through and
            // closes the editor.
            f.editor->session().copyImage(true);
            QTRY_COMPARE(f.calls.closes, 1);
        }
    }

    void handOverClosesFirstAndPassesTheDrawing_data() {
        QTest::addColumn<bool>("translate");
        QTest::newRow("recognise") << false;
        QTest::newRow("translate") << true;
    }

    // Alt+O and Alt+T take the same path and differ in the flag passed with the image. The close
    // is counted at once, without a wait.
    void handOverClosesFirstAndPassesTheDrawing() {
        QFETCH(bool, translate);
        EditorFixture f;
        f.drawRectangle(QPointF(20, 20), QPointF(80, 60));
        f.key(translate ? Qt::Key_T : Qt::Key_O, Qt::AltModifier);
        QCOMPARE(f.calls.closes, 1);
        QCOMPARE(f.calls.handOvers.size(), 1);
        QCOMPARE(f.calls.handOvers.constFirst().second, translate);
        const QImage& image = f.calls.handOvers.constFirst().first;
        QCOMPARE(image.size(), QSize(600, 400));
        // The mark is burnt in: the image is no longer the bare screenshot.
        QVERIFY(image.convertToFormat(QImage::Format_RGB32) != f.image.copy(300, 200, 600, 400));
        QVERIFY(f.calls.history.isEmpty());
    }

    // The capture's screen went away: what was drawn goes on in the editor window, on the bare
    // picture with each mark still a mark, a text being typed included; with nothing drawn
    // the capture just ends.
    void lostScreenKeepsTheDrawings_data() {
        // The kind is held as an int, with -1 for nothing drawn, which is not a kind at all.
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<int>("kind");
        QTest::newRow("a rectangle")
            << QStringLiteral("rectangle") << int(Annotation::Kind::rectangle);
        QTest::newRow("a text being typed")
            << QStringLiteral("text") << int(Annotation::Kind::text);
        QTest::newRow("nothing") << QString() << -1;
    }
    void lostScreenKeepsTheDrawings() {
        QFETCH(QString, drawn);
        QFETCH(int, kind);
        EditorFixture f;
        if (drawn == QLatin1StringView("rectangle")) {
            f.drawRectangle(QPointF(20, 20), QPointF(80, 60));
        } else if (drawn == QLatin1StringView("text")) {
            f.canvas().setTool(EditorCanvasTool::text);
            // The click opens the text editor and the typing is left unfinished, so the text is
            // not yet an annotation when the screen is lost.
            QTest::mouseClick(&f.canvas(), Qt::LeftButton, {}, QPoint(40, 40));
            QVERIFY(f.canvas().isTextEditing());
            QTest::keyClicks(f.canvas().textEditor(), QStringLiteral("keep me"));
        }
        f.editor->keepDrawingsInEditorWindow();
        QCOMPARE(f.calls.closes, 1);
        // This way out is apart from the hand-over above: the picture and its marks go separately,
        // through keptDrawings.
        QVERIFY(f.calls.handOvers.isEmpty());
        QVERIFY(f.calls.history.isEmpty());
        // With nothing drawn, no window may be opened for the capture; it has closed already.
        if (kind < 0) {
            QVERIFY(f.calls.keptDrawings.isEmpty());
            return;
        }
        QCOMPARE(f.calls.keptDrawings.size(), 1);
        const auto& [picture, marks] = f.calls.keptDrawings.constFirst();
        QCOMPARE(marks.size(), 1);
        QCOMPARE(int(marks.constFirst().kind()), kind);
        if (marks.constFirst().kind() == Annotation::Kind::text)
            QCOMPARE(marks.constFirst().text(), QStringLiteral("keep me"));
        // The bare selection: the marks are not burnt in.
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
                 f.image.copy(300, 200, 600, 400).convertToFormat(QImage::Format_RGB32));
    }

    void outputsTakeTheDrawnCrop_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("return copies") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("hand-over") << int(Qt::Key_O) << int(Qt::AltModifier);
    }

    // The crop is drawn but not applied when the key is pressed. The output must use it all the
    // same: from (20, 20) to (120, 70) is 100 × 50 points, which makes 200 × 100 pixels.
    void outputsTakeTheDrawnCrop() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        EditorFixture f(startSelection, T::crop);
        f.canvas().setTool(T::crop);
        // Canvas points at half scale: 200 × 100 of the screenshot's pixels.
        f.drag(QPointF(20, 20), {QPointF(70, 45), QPointF(120, 70)});
        QVERIFY(f.canvas().pendingCrop());
        f.key(key, Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(f.calls.closes, 1);
        // A copy leaves its size in the history and a hand-over leaves the history empty, so this
        // picks whichever output the row produced.
        const QSize output = f.calls.history.isEmpty() ? f.calls.handOvers.constFirst().first.size()
                                                       : f.calls.history.constFirst().second;
        QCOMPARE(output, QSize(200, 100));
    }
};

QTEST_MAIN(InlineEditorOutputsTest)
#include "tst_inline_editor_outputs.moc"
