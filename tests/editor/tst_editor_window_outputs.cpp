// What the editor window makes of its image: Done, copy, save and pin, their progress and
// their failures, and the edited pin.
#include "EditorWindowFixture.h"
#include "support/TestFiles.h"

#include <sys/stat.h>

using namespace EditorWindowFixture;

// A test steers services_, starts an output with done(), copyImage(), saveImage(), pinImage() or a
// key, and reads what reached the fakes. done() has three ways out: a window opened with a pin's
// id replaces that pin, primarySaveAction set to local saves, and otherwise it copies. Copies and
// saves end later and have to be waited for; pins and replacements are complete when the call
// returns. When an output fails, the window stays open with its marks.
class EditorWindowOutputsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { services_ = freshServices(); }
    void cleanup() {
        closeEveryEditor();
        services_.reset();
    }

    void doneCopiesAndCloses();
    void doneKeepsTheEditsWhenTheCopyFails();
    void doneCommitsTextBeingTyped();
    void copyKeyShowsMessageAndSound();
    void slowCopyShowsProgressAndKeepsTheWindowLive();
    void copyGivenUpOnItsWayEndsTheExport_data();
    void copyGivenUpOnItsWayEndsTheExport();
    void saveFromDone_data();
    void saveFromDone();
    void saveKeepsWindowAndBringsPanelBack();
    void failedWriteKeepsTheWindow();
    void alsoCopyOnSaveUsesTheDefaultName();
    void copyFinishingAfterTheEditorClosed();
    void pinClosesOnlyWhenAccepted_data();
    void pinClosesOnlyWhenAccepted();
    void editedPinIsReplaced_data();
    void editedPinIsReplaced();
    void outputsTakeTheDrawnCrop_data();
    void outputsTakeTheDrawnCrop();

private:
    std::unique_ptr<FakeServices> services_;
};

void EditorWindowOutputsTest::doneCopiesAndCloses() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    const Annotation mark = rectangleMark(*editor);
    addMark(*editor, mark);
    editor->done();
    QTRY_VERIFY(!isOpen(editor));
    // The bare image is converted to the copy's format before the comparison below, since images
    // of different formats can be unequal even where they show the same.
    QCOMPARE(services_->copied.size(), 1);
    // The copy is the picture with the mark drawn in, not the bare image.
    QVERIFY(services_->copied.constFirst() !=
            quadrantImage(300, 200).convertToFormat(services_->copied.constFirst().format()));
    QVERIFY(services_->copiedNames.constFirst().endsWith(u".png"));
    QCOMPARE(services_->toasts, QStringList{QStringLiteral("已复制到剪贴板")});
}

void EditorWindowOutputsTest::doneKeepsTheEditsWhenTheCopyFails() {
    services_->clipboardWorks = false;
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    addMark(*editor, rectangleMark(*editor));
    // Return on the canvas is Done, which would close the window; the failure must keep both the
    // window and the mark. It is told by an alert, not a toast, and without the sound.
    QTest::keyClick(&editor->canvas(), Qt::Key_Return);
    QTRY_COMPARE(services_->alerts.size(), 1);
    QVERIFY(isOpen(editor));
    QCOMPARE(editor->document().annotations().size(), 1);
    QVERIFY(services_->alerts.constFirst().startsWith(u"复制失败|"));
    QVERIFY(services_->toasts.isEmpty());
    QCOMPARE(services_->sounds, 0);
}

void EditorWindowOutputsTest::doneCommitsTextBeingTyped() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
    editor->chooseTool(EditorCanvasTool::text);
    editor->canvas().beginTextEditing(std::nullopt, {60, 60});
    QVERIFY(editor->canvas().isTextEditing());
    QTest::keyClicks(editor->canvas().textEditor(), QStringLiteral("Hi"));
    // Return inside the text box is the box's, not done.
    QTest::keyClick(editor->canvas().textEditor(), Qt::Key_Return);
    QVERIFY(isOpen(editor));
    editor->done();
    // Read without waiting: done() itself ends the text editing, and the window is still there to
    // ask because it closes only after the copy. The text must hold no line break from the Return
    // above.
    QCOMPARE(editor->document().annotations().size(), 1);
    QCOMPARE(editor->document().annotations().constFirst().text(), QStringLiteral("Hi"));
    QTRY_VERIFY(!isOpen(editor));
}

void EditorWindowOutputsTest::copyKeyShowsMessageAndSound() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QSignalSpy finished(editor, &EditorWindowController::copyFinished);
    // A plain copy leaves the window open, so its outcome is told by a toast and a sound, and
    // copyFinished carries whether it worked.
    QTest::keyClick(&editor->canvas(), Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.constFirst().constFirst().toBool(), true);
    QVERIFY(isOpen(editor));
    QCOMPARE(services_->copied.size(), 1);
    QCOMPARE(services_->toasts, QStringList{QStringLiteral("已复制到剪贴板")});
    QCOMPARE(services_->sounds, 1);

    // From here a failing copy with the sound switched off. It gives a toast, where a failing Done
    // gives an alert, and the count of sounds stays at the one from before.
    services_->set("playCaptureSound", false);
    services_->clipboardWorks = false;
    editor->copyImage();
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(finished.constLast().constFirst().toBool(), false);
    QCOMPARE(services_->toasts,
             (QStringList{QStringLiteral("已复制到剪贴板"), QStringLiteral("复制失败")}));
    QCOMPARE(services_->sounds, 1);
}

// An empty string means that nothing may appear there: a failed copy is told by a toast alone, a
// failed Done by an alert alone.
void EditorWindowOutputsTest::copyGivenUpOnItsWayEndsTheExport_data() {
    QTest::addColumn<bool>("viaDone");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("alert");
    QTest::newRow("copy key") << false << "复制失败" << QString();
    QTest::newRow("done") << true << QString() << "复制失败|无法把图片放到剪贴板。";
}

// The clipboard's side may drop the copy without an answer (its promise destroyed unfinished):
// the editor says so and takes the next output, rather than waiting for it for ever.
void EditorWindowOutputsTest::copyGivenUpOnItsWayEndsTheExport() {
    QFETCH(bool, viaDone);
    QFETCH(QString, toast);
    QFETCH(QString, alert);
    // On the heap so that the test can destroy it unfinished, which makes Qt cancel and finish the
    // future without a result. That is the ending the editor has to notice.
    auto clipboard = std::make_unique<QPromise<std::optional<ClipboardCopy>>>();
    EditorWindowServices& services = EditorWindowController::services();
    const auto working = services.copyImage;
    services.copyImage = [&clipboard](QFuture<std::optional<QImage>>, const QString&) {
        clipboard->start();
        return clipboard->future();
    };
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    addMark(*editor, rectangleMark(*editor));
    QSignalSpy finished(editor, &EditorWindowController::copyFinished);
    viaDone ? editor->done() : editor->copyImage();
    QTRY_VERIFY(clipboard->future().isStarted());
    QVERIFY(editor->isExporting());
    clipboard.reset();
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.constFirst().constFirst().toBool(), false);
    QVERIFY(!editor->isExporting());
    QVERIFY(isOpen(editor));
    QCOMPARE(editor->document().annotations().size(), 1);
    QCOMPARE(services_->toasts, toast.isEmpty() ? QStringList() : QStringList{toast});
    QCOMPARE(services_->alerts, alert.isEmpty() ? QStringList() : QStringList{alert});
    // Put back before the next copy, as the lambda above would now go through an empty pointer.
    // That this copy succeeds shows that the export given up does not block later outputs.
    services.copyImage = working;
    editor->copyImage();
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(finished.constLast().constFirst().toBool(), true);
}

void EditorWindowOutputsTest::slowCopyShowsProgressAndKeepsTheWindowLive() {
    // Left unanswered until the test has tried to close the window and to start a second Done, so
    // the export stays under way for as long as that takes.
    QPromise<std::optional<ClipboardCopy>> clipboard;
    QList<QFuture<std::optional<QImage>>> handed;
    EditorWindowController::services().copyImage = [&](QFuture<std::optional<QImage>> image,
                                                       const QString&) {
        handed.append(image);
        return clipboard.future();
    };
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QTest::keyClick(&editor->canvas(), Qt::Key_Return);
    QTRY_COMPARE(handed.size(), 1);
    QTRY_COMPARE(services_->progressShown, QStringList{QStringLiteral("正在复制…")});
    QVERIFY(editor->isExporting());
    // The window stays while the copy runs, and a second Done does not start another.
    editor->window()->close();
    editor->done();
    QVERIFY(isOpen(editor));
    QCOMPARE(handed.size(), 1);

    // finish() comes last, since a result added to a finished promise is dropped. The answer lets
    // the first Done go through and close the window, and the progress is taken down once.
    clipboard.start();
    clipboard.addResult(std::optional(ClipboardCopy{"png", {}}));
    clipboard.finish();
    QTRY_VERIFY(!isOpen(editor));
    QCOMPARE(services_->progressHidden, 1);
    QCOMPARE(services_->toasts, QStringList{QStringLiteral("已复制到剪贴板")});
}

// The name given in the dialog need not have the right extension: shot.png with the format jpg is
// written as shot.png.jpg. The last column is the image reader's name for the format, jpeg where
// the setting says jpg.
void EditorWindowOutputsTest::saveFromDone_data() {
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("writtenName");
    QTest::addColumn<QByteArray>("readerFormat");
    QTest::newRow("png as typed") << "shot.png"
                                  << "png"
                                  << "shot.png" << QByteArray("png");
    QTest::newRow("jpeg gets its extension") << "shot.png"
                                             << "jpg"
                                             << "shot.png.jpg" << QByteArray("jpeg");
    QTest::newRow("no extension") << "shot"
                                  << "tiff"
                                  << "shot.tiff" << QByteArray("tiff");
}

void EditorWindowOutputsTest::saveFromDone() {
    QFETCH(QString, typedName);
    QFETCH(QString, format);
    QFETCH(QString, writtenName);
    QFETCH(QByteArray, readerFormat);
    QTemporaryDir folder;
    services_->set("primarySaveAction", QStringLiteral("local"));
    services_->set("saveFormat", format);
    services_->savePath = folder.filePath(typedName);
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QSignalSpy finished(editor, &EditorWindowController::saveFinished);
    editor->done();
    // The dialog is asked for within done(), so its parent and the proposed path can be read at
    // once; only the writing is waited for.
    QCOMPARE(services_->dialogParents, QList<QWidget*>{editor->window()});
    QVERIFY(services_->proposedPaths.constFirst().endsWith(u'.' + format));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(finished.constFirst().constFirst().toBool(), true);
    QVERIFY(!isOpen(editor));
    QImageReader reader(folder.filePath(writtenName));
    QCOMPARE(reader.format(), readerFormat);
    QCOMPARE(reader.size(), QSize(300, 200));
    // The user's own file, readable as the umask allows, like any program's (not 0600).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // umask() tells the mask only by replacing it, so it is set to 0 and put back at once. With a
    // mask of 022 the file must have 0666 & ~022, which is 0644.
    QCOMPARE(modeOf(folder.filePath(writtenName)), mode_t(0666 & ~mask));
    QVERIFY(services_->copied.isEmpty());
}

void EditorWindowOutputsTest::saveKeepsWindowAndBringsPanelBack() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    editor->chooseTool(EditorCanvasTool::rectangle);
    QVERIFY(!editor->optionsPanel()->isHidden());

    services_->savePath = std::nullopt; // the dialog is cancelled
    QTest::keyClick(&editor->canvas(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(services_->dialogParents.size(), 1);
    QVERIFY(isOpen(editor));
    // A cancelled save leaves the panel hidden; the save that succeeds below brings it back.
    QVERIFY(editor->optionsPanel()->isHidden());

    QTemporaryDir folder;
    services_->savePath = folder.filePath(QStringLiteral("kept.png"));
    QSignalSpy finished(editor, &EditorWindowController::saveFinished);
    // With false the window outlives a successful save. One sound is counted below for the two
    // attempts, the cancelled one and this.
    editor->saveImage(false);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QVERIFY(isOpen(editor));
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("kept.png"))));
    QVERIFY(!editor->optionsPanel()->isHidden());
    QCOMPARE(services_->sounds, 1);
}

void EditorWindowOutputsTest::failedWriteKeepsTheWindow() {
    QTemporaryDir folder;
    services_->set("primarySaveAction", QStringLiteral("local"));
    // No folder named missing exists in a fresh temporary directory, so the write fails after the
    // dialog has given its answer.
    services_->savePath = folder.filePath(QStringLiteral("missing/shot.png"));
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    addMark(*editor, rectangleMark(*editor));
    QSignalSpy finished(editor, &EditorWindowController::saveFinished);
    editor->done();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(finished.constFirst().constFirst().toBool(), false);
    QVERIFY(isOpen(editor));
    QCOMPARE(editor->document().annotations().size(), 1);
    QCOMPARE(services_->alerts.size(), 1);
    QVERIFY(services_->alerts.constFirst().startsWith(u"保存失败|"));
    QVERIFY(services_->alerts.constFirst().size() > QStringLiteral("保存失败|").size());
    QCOMPARE(services_->sounds, 0);
}

void EditorWindowOutputsTest::alsoCopyOnSaveUsesTheDefaultName() {
    QTemporaryDir folder;
    services_->set("alsoCopyOnSave", true);
    services_->savePath = folder.filePath(QStringLiteral("chosen-name.png"));
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QSignalSpy finished(editor, &EditorWindowController::saveFinished);
    editor->saveImage(false);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    // The copy has been recorded by the time saveFinished arrives, so nothing more is waited for.
    // It goes under a name of its own, not the one chosen in the dialog, but with the format's
    // extension.
    QCOMPARE(services_->copied.size(), 1);
    QVERIFY(services_->copiedNames.constFirst() != QStringLiteral("chosen-name.png"));
    QVERIFY(services_->copiedNames.constFirst().endsWith(u".png"));
    // The clipboard's copy is the saved picture, not a message of its own.
    QVERIFY(services_->toasts.isEmpty());
}

// Save and close with the copy to the clipboard still on its way: the copy's end finds no
// editor and must leave it at that.
void EditorWindowOutputsTest::copyFinishingAfterTheEditorClosed() {
    QTemporaryDir folder;
    services_->set("primarySaveAction", QStringLiteral("local"));
    services_->set("alsoCopyOnSave", true);
    services_->savePath = folder.filePath(QStringLiteral("closed.png"));
    // Not answered until the window is gone: the finished save alone must let the editor close,
    // while the clipboard is still at work.
    QPromise<std::optional<ClipboardCopy>> clipboard;
    int copies = 0;
    EditorWindowController::services().copyImage = [&](QFuture<std::optional<QImage>>,
                                                       const QString&) {
        ++copies;
        return clipboard.future();
    };
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    // Becomes null when the widget is destroyed, which says more than its absence from the open
    // editors. The copy is answered only after that.
    QPointer<QWidget> window = editor->window();
    editor->done();
    QTRY_COMPARE_WITH_TIMEOUT(copies, 1, 10000);
    QTRY_VERIFY(!isOpen(editor));
    flushDeletes();
    QTRY_VERIFY(!window);

    // Marks the point where the event queue has been worked off. The queued call below is posted
    // after finish() and changes the application's object name, which emits this signal; waiting
    // for it gives a late callback the time to run. setObjectName() emits only on a change, so the
    // text must differ from the present name.
    QSignalSpy copyFinished(QCoreApplication::instance(), &QObject::objectNameChanged);
    clipboard.start();
    clipboard.addResult(std::optional(ClipboardCopy{"png", {}}));
    clipboard.finish();
    // Anything the copy's end had queued runs before this.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] { QCoreApplication::instance()->setObjectName(QStringLiteral("after the copy")); },
        Qt::QueuedConnection);
    QVERIFY(copyFinished.wait(10000));
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("closed.png"))));
}

// Closing takes both an accepted pin and the setting. A refused pin keeps the window even with the
// setting on, so that the marks are not lost.
void EditorWindowOutputsTest::pinClosesOnlyWhenAccepted_data() {
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("closesEditor");
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("accepted, closing on") << true << true << false;
    QTest::newRow("accepted, closing off") << true << false << true;
    QTest::newRow("refused, closing on") << false << true << true;
}

void EditorWindowOutputsTest::pinClosesOnlyWhenAccepted() {
    QFETCH(bool, accepted);
    QFETCH(bool, closesEditor);
    QFETCH(bool, stillOpen);
    services_->pinAccepted = accepted;
    services_->set("pinClosesEditor", closesEditor);
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    addMark(*editor, rectangleMark(*editor));
    QTest::keyClick(&editor->canvas(), Qt::Key_P, Qt::AltModifier);
    QCOMPARE(services_->pinned.size(), 1);
    QCOMPARE(services_->pinned.constFirst().size(), QSize(300, 200));
    QCOMPARE(isOpen(editor), stillOpen);
    if (stillOpen)
        QCOMPARE(editor->document().annotations().size(), 1);
}

void EditorWindowOutputsTest::editedPinIsReplaced_data() {
    QTest::addColumn<bool>("throughPin");
    QTest::addColumn<bool>("fails");
    QTest::newRow("done") << false << false;
    QTest::newRow("pin") << true << false;
    QTest::newRow("done, store fails") << false << true;
    QTest::newRow("pin, store fails") << true << true;
}

void EditorWindowOutputsTest::editedPinIsReplaced() {
    QFETCH(bool, throughPin);
    QFETCH(bool, fails);
    // The text stands for the store's failure, and the editor must pass it on as the message of
    // its alert.
    if (fails)
        services_->replaceProblem = QStringLiteral("磁盘已满");
    const QUuid pin = QUuid::createUuid();
    // Opened with a pin's id, so Done and pin lead to the same place: that pin's picture is
    // replaced, with no second pin and no copy. The window closes only if the store succeeds.
    auto* editor = EditorWindowController::show(quadrantImage(300, 200), pin);
    addMark(*editor, rectangleMark(*editor));
    if (throughPin)
        editor->pinImage();
    else
        editor->done();
    QCOMPARE(services_->replaced.size(), 1);
    QCOMPARE(services_->replaced.constFirst().first, pin);
    QVERIFY(services_->pinned.isEmpty());
    QVERIFY(services_->copied.isEmpty());
    QCOMPARE(isOpen(editor), fails);
    if (fails) {
        QCOMPARE(services_->alerts, QStringList{QStringLiteral("保存失败|磁盘已满")});
        QCOMPARE(editor->document().annotations().size(), 1);
    }
}

// Key and modifiers travel as int and are cast back in the test. With the settings untouched,
// Return and Alt+P close the window and Ctrl+C does not.
void EditorWindowOutputsTest::outputsTakeTheDrawnCrop_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("pins");
    QTest::newRow("return copies") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << false;
    QTest::newRow("ctrl+c copies") << int(Qt::Key_C) << int(Qt::ControlModifier) << false << false;
    QTest::newRow("alt+p pins") << int(Qt::Key_P) << int(Qt::AltModifier) << true << true;
}

void EditorWindowOutputsTest::outputsTakeTheDrawnCrop() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    QFETCH(bool, pins);
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
    editor->chooseTool(EditorCanvasTool::crop);
    // Drawn but not applied: the output must take it in by itself. From (10, 10) to (110, 90) is
    // the 100 × 80 expected of the copy or the pin.
    editor->canvas().setPendingCrop(YUpRect{10, 10, 110, 90});
    QTest::keyClick(&editor->canvas(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A reference, so that the wait below sees the list grow; a copy would stay empty and time
    // out.
    const QList<QImage>& output = pins ? services_->pinned : services_->copied;
    QTRY_COMPARE(output.size(), 1);
    QCOMPARE(output.constFirst().size(), QSize(100, 80));
    QTRY_COMPARE(isOpen(editor), !closes);
    // Return and Alt+P have closed their editor, so only the Ctrl+C row may look into the
    // document.
    if (!closes) {
        // The crop is the document's now: undo brings the whole picture back.
        QVERIFY(!editor->canvas().pendingCrop());
        QCOMPARE(editor->document().displaySize(), QSizeF(100, 80));
        editor->undo();
        QCOMPARE(editor->document().displaySize(), QSizeF(300, 200));
    }
}

QTEST_MAIN(EditorWindowOutputsTest)
#include "tst_editor_window_outputs.moc"
