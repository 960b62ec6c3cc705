// The editor window itself: opening and reuse, keys, tools, the panel and the popover, turns,
// crops, zoom, and the services it hands work to.
#include "EditorWindowFixture.h"
#include "editor/window/EditorWindowGeometry.h"

#include <QRegularExpression>

using namespace EditorWindowFixture;

// Apart from realSaveDialogIsWindowModal(), which needs no editor, a test here opens one with
// show(), acts through its methods or by key presses on the canvas, and reads back the canvas, the
// document, the toolbar and the records in services_. The list of open editors is static and so
// shared by all the tests: cleanup() must leave it empty, or the exact comparisons with
// openEditors() would fail.
class EditorWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { services_ = freshServices(); }
    // Runs after a failed test as well, since a failed QVERIFY only returns from the test
    // function. The editors close before the fakes go because closing still calls them:
    // pinWindowsAreReusedPlainImagesAreNot() counts an OCR cancel made by close().
    void cleanup() {
        closeEveryEditor();
        services_.reset();
    }

    void opensSizedWithinTheScreen();
    void pinWindowsAreReusedPlainImagesAreNot();
    void startOCRReachesAReusedWindow();
    void escapeStepsBackThenCloses();
    void emojiPickFeedsTheCanvas();
    void rotateClearsSidebarAndRefits();
    void undoAfterRotateKeepsZoom();
    void panelDeleteKeepsStepNumbers();
    void cropCommands();
    void zoomKeysAndLabel();
    void zoomLabelShowsTheLargestZoomWhole();
    void toolbarItemsNeverOverlap();
    void resigningActiveHidesPanelAndPicker();
    void privacyAndOCRGoToTheirServices();
    void realSaveDialogIsWindowModal();
    void titleNamesTheCapture();

private:
    std::unique_ptr<FakeServices> services_;
};

// The screen of these tests is narrower than the toolbar's one row: its items go into two
// rows, each one apart from the others and inside the toolbar, inside the window.
void EditorWindowTest::toolbarItemsNeverOverlap() {
    auto* editor = EditorWindowController::show(quadrantImage(400, 300));
    QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
    ModernToolbar* toolbar = editor->toolbar();
    // The precondition of the rest: on a screen wide enough for one row the test fails here rather
    // than passing without having tried two.
    QVERIFY(toolbar->hasTwoRows());
    QVERIFY(editor->window()->rect().contains(toolbar->geometry()));
    QList<QWidget*> items;
    // Direct children only, as geometry() is relative to the parent: these rectangles share the
    // coordinates of toolbar->rect(), while a grandchild's would not.
    for (QWidget* child : toolbar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            items.append(child);
    }
    // Without these two loops a toolbar that hid what did not fit would pass, because hidden items
    // are not in the list.
    for (const auto& [tool, button] : toolbar->toolButtons())
        QVERIFY(button->isVisible());
    for (const auto& [action, button] : toolbar->actionButtons())
        QVERIFY(button->isVisible());
    for (qsizetype i = 0; i < items.size(); ++i) {
        QVERIFY2(toolbar->rect().contains(items[i]->geometry()),
                 qPrintable(items[i]->accessibleName()));
        // From i + 1, so that each pair is tried once and no item is compared with itself.
        for (qsizetype j = i + 1; j < items.size(); ++j) {
            QVERIFY2(!items[i]->geometry().intersects(items[j]->geometry()),
                     qPrintable(items[i]->accessibleName() + QStringLiteral(" / ") +
                                items[j]->accessibleName()));
        }
    }
}

// Two editors in a task bar are told apart by the time of their capture.
void EditorWindowTest::titleNamesTheCapture() {
    const QTime before = QTime::currentTime();
    auto* editor = EditorWindowController::show(quadrantImage(200, 100));
    const QTime after = QTime::currentTime();
    const QString title = editor->window()->windowTitle();
    const QRegularExpression pattern(QStringLiteral("^截图 (\\d\\d:\\d\\d:\\d\\d) — Vistrel$"));
    const QRegularExpressionMatch match = pattern.match(title);
    QVERIFY2(match.hasMatch(), qPrintable(title));
    const QTime shown = QTime::fromString(match.captured(1), QStringLiteral("HH:mm:ss"));
    // The title has whole seconds, so the lower bound loses its milliseconds: opened at
    // 10:15:07.900, the title reads 10:15:07, which is earlier than before itself. The upper bound
    // needs no such cut, as dropping milliseconds can only make the shown time earlier.
    if (before <= after) // not across midnight
        QVERIFY2(shown >= QTime(before.hour(), before.minute(), before.second()) && shown <= after,
                 qPrintable(title));
}

void EditorWindowTest::opensSizedWithinTheScreen() {
    auto* editor = EditorWindowController::show(quadrantImage(400, 300));
    QWidget* window = editor->window();
    QVERIFY(window->isVisible());
    // The window with room for its frame, which the window manager adds.
    const QSize frame = EditorWindowGeometry::frameAllowance.toSize();
    const QRect available =
        window->screen()->availableGeometry().adjusted(0, 0, -frame.width(), -frame.height());
    QVERIFY(window->width() <= available.width());
    QVERIFY(window->height() <= available.height());
    QVERIFY(window->minimumWidth() <= available.width());
    // At least 1180 wide where the screen allows it, else the whole available width: with a frame
    // 8 wide, a 1024-wide screen gives 1016.
    QVERIFY(window->width() >= std::min(1180, available.width()));
    QCOMPARE(editor->toolbar()->selectedTool(), EditorCanvasTool::select);
    QCOMPARE(editor->canvas().tool(), EditorCanvasTool::select);
    QVERIFY(!editor->isSidebarShown());
    QCOMPARE(editor->sidebarContainer()->width(), 320);
    QVERIFY(!editor->toolbar()->actionButtons().at(ModernToolbarAction::undo)->isEnabled());
    QCOMPARE(EditorWindowController::openEditors(), QList<EditorWindowController*>{editor});
}

void EditorWindowTest::pinWindowsAreReusedPlainImagesAreNot() {
    const QUuid pin = QUuid::createUuid();
    // The id is what makes a window reusable: the second show() with it returns the same
    // controller and ignores the new 50 × 50 image, so the mark and the 300 × 200 original
    // survive.
    auto* first = EditorWindowController::show(quadrantImage(300, 200), pin);
    addMark(*first, rectangleMark(*first));
    auto* again = EditorWindowController::show(quadrantImage(50, 50), pin);
    QCOMPARE(again, first);
    QCOMPARE(first->document().annotations().size(), 1);
    QCOMPARE(first->document().originalImage().size(), QSize(300, 200));

    auto* plainA = EditorWindowController::show(quadrantImage(300, 200));
    auto* plainB = EditorWindowController::show(quadrantImage(300, 200));
    QVERIFY(plainA != plainB);
    // The second does not open exactly over the first.
    QVERIFY(plainA->window()->pos() != plainB->window()->pos());
    // In opening order. The extra parentheses keep the commas inside the braces from splitting the
    // macro's arguments.
    QCOMPARE(EditorWindowController::openEditors(),
             (QList<EditorWindowController*>{first, plainA, plainB}));
    plainA->close();
    QCOMPARE(EditorWindowController::openEditors(),
             (QList<EditorWindowController*>{first, plainB}));
    // One close so far, hence one cancel: close() asks for it though no OCR was started, and the
    // reuse by show() above did not.
    QCOMPARE(services_->ocrCancels, 1);
}

void EditorWindowTest::startOCRReachesAReusedWindow() {
    const QUuid pin = QUuid::createUuid();
    EditorWindowController::show(quadrantImage(300, 200), pin);
    QVERIFY(services_->ocrStarts.isEmpty());
    // Reuse must not return before it has looked at the last two arguments. The list gets one
    // entry per start, so {true} also proves a single start.
    EditorWindowController::show(quadrantImage(300, 200), pin, true, true);
    QCOMPARE(services_->ocrStarts, QList<bool>{true});
}

void EditorWindowTest::escapeStepsBackThenCloses() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
    editor->chooseTool(EditorCanvasTool::crop);
    // Gives Escape something to step back from: a drawn crop, a tool other than select and an open
    // options panel. The first key clears all three; the second finds nothing left and closes the
    // window.
    editor->canvas().setPendingCrop(YUpRect{10, 10, 100, 80});
    QVERIFY(!editor->optionsPanel()->isHidden());

    QTest::keyClick(&editor->canvas(), Qt::Key_Escape);
    QVERIFY(isOpen(editor));
    QCOMPARE(editor->canvas().tool(), EditorCanvasTool::select);
    QCOMPARE(editor->toolbar()->selectedTool(), EditorCanvasTool::select);
    QVERIFY(!editor->canvas().pendingCrop());
    QVERIFY(editor->optionsPanel()->isHidden());

    QTest::keyClick(&editor->canvas(), Qt::Key_Escape);
    QVERIFY(!isOpen(editor));
}

void EditorWindowTest::emojiPickFeedsTheCanvas() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    editor->chooseTool(EditorCanvasTool::rectangle);
    editor->chooseTool(EditorCanvasTool::emoji);
    QVERIFY(editor->emojiPicker() && editor->emojiPicker()->isShown());
    QVERIFY(editor->optionsPanel()->isHidden());

    EmojiPickerController* content = editor->emojiPicker()->controller();
    // The pick goes by position, item 0 after choosing category 7, and must reach the canvas
    // settings with both of its code points.
    content->categoryClicked(7);
    content->emojiClicked(0);
    QCOMPARE(editor->canvas().toolSettings().emoji, QStringLiteral("\u2764\uFE0F"));
    QCOMPARE(editor->canvas().tool(), EditorCanvasTool::emoji);
    QCOMPARE(editor->toolbar()->selectedTool(), EditorCanvasTool::emoji);
    QVERIFY(!editor->emojiPicker()->isShown());

    // The tool is already emoji, and choosing it again must still reopen the picker. Choosing
    // another tool drops it altogether, so emojiPicker() becomes null rather than hidden.
    editor->chooseTool(EditorCanvasTool::emoji);
    QVERIFY(editor->emojiPicker()->isShown());
    editor->chooseTool(EditorCanvasTool::arrow);
    QVERIFY(editor->emojiPicker() == nullptr);
    flushDeletes();
    QVERIFY(editor->window()->findChild<EmojiPickerController*>() == nullptr);
}

void EditorWindowTest::rotateClearsSidebarAndRefits() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
    const Annotation overlay = rectangleMark(*editor);
    addMark(*editor, overlay);
    editor->setTranslationOverlayIDs({overlay.id()});
    editor->showSidebar();
    // Twice the fit, so that a return to the fit can be told from a zoom that never moved. The fit
    // compared with below is read after the rotation.
    editor->canvas().setZoom(editor->canvas().fitScale() * 2);
    QSignalSpy changed(editor, &EditorWindowController::displayImageChanged);

    editor->performToolbarAction(ModernToolbarAction::rotateRight);
    QCOMPARE(changed.size(), 1);
    QVERIFY(!editor->isSidebarShown());
    QVERIFY(editor->translationOverlayIDs().isEmpty());
    QVERIFY(editor->document().annotations().isEmpty());
    QCOMPARE(editor->document().rotation(), 90);
    QCOMPARE(editor->canvas().zoomScale(), editor->canvas().fitScale());
    QVERIFY(editor->toolbar()->actionButtons().at(ModernToolbarAction::undo)->isEnabled());
}

void EditorWindowTest::undoAfterRotateKeepsZoom() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
    editor->rotateLeft();
    // Takes the scale off the fit after the turn. Undo must restore the rotation and leave this
    // scale alone, although a new turn would go back to the fit.
    editor->zoom(ModernToolbarZoomCommand::zoomIn);
    const double zoomed = editor->canvas().zoomScale();
    QSignalSpy changed(editor, &EditorWindowController::displayImageChanged);
    QTest::keyClick(&editor->canvas(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor->document().rotation(), 0);
    QCOMPARE(editor->canvas().zoomScale(), zoomed);
    QCOMPARE(changed.size(), 1);
    // With the turn undone nothing is left to undo, so zooming has added no step of its own.
    QVERIFY(!editor->toolbar()->actionButtons().at(ModernToolbarAction::undo)->isEnabled());
    QVERIFY(editor->toolbar()->actionButtons().at(ModernToolbarAction::redo)->isEnabled());
    editor->redo();
    // A left turn reads 270, not -90, just as a right turn from 0 reads 90.
    QCOMPARE(editor->document().rotation(), 270);
}

void EditorWindowTest::panelDeleteKeepsStepNumbers() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QList<Annotation> steps;
    for (int i = 0; i < 3; ++i) {
        Annotation step = editor->canvas().makeAnnotation(Annotation::Kind::step,
                                                          {30.0 + 60 * i, 60}, {30.0 + 60 * i, 60});
        step.setNumber(i + 1);
        steps.append(step);
    }
    // Put straight into the document, which records no undo step; the stack of size 1 at the end
    // counts the deletion alone.
    editor->document().setAnnotations(steps);
    editor->canvas().setTool(EditorCanvasTool::select);
    editor->document().setSelectedID(steps.at(1).id());

    // Removes the middle step. The other two keep 1 and 3: the numbers are not closed up, and the
    // selection is cleared with the mark it named.
    editor->performOptionsAction(ToolOptionsAction::deleteSelected);
    QCOMPARE(editor->document().annotations().size(), 2);
    QCOMPARE(editor->document().annotations().at(0).number(), 1);
    QCOMPARE(editor->document().annotations().at(1).number(), 3);
    QVERIFY(!editor->document().selectedID());
    QVERIFY(editor->toolbar()->actionButtons().at(ModernToolbarAction::undo)->isEnabled());

    // Nothing selected: nothing to delete, no undo step.
    editor->performOptionsAction(ToolOptionsAction::deleteSelected);
    QCOMPARE(editor->document().undoStack().size(), 1);
}

void EditorWindowTest::cropCommands() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
    editor->chooseTool(EditorCanvasTool::crop);
    // The rectangle is given by two corners, not by a corner and a size: 110 - 10 by 90 - 10 is
    // the 100 × 80 that the applied crop leaves below.
    editor->canvas().setPendingCrop(YUpRect{10, 10, 110, 90});
    editor->performOptionsAction(ToolOptionsAction::cropCancel);
    QVERIFY(!editor->canvas().pendingCrop());
    QCOMPARE(editor->document().displaySize(), QSizeF(300, 200));

    editor->canvas().setPendingCrop(YUpRect{10, 10, 110, 90});
    editor->showSidebar();
    QSignalSpy changed(editor, &EditorWindowController::displayImageChanged);
    editor->performOptionsAction(ToolOptionsAction::cropApply);
    QCOMPARE(editor->document().displaySize(), QSizeF(100, 80));
    QVERIFY(!editor->isSidebarShown());
    QCOMPARE(changed.size(), 1);
}

void EditorWindowTest::zoomLabelShowsTheLargestZoomWhole() {
    auto* editor = EditorWindowController::show(quadrantImage(1, 1));
    QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
    editor->zoom(ModernToolbarZoomCommand::fit);
    const QLabel* label = editor->toolbar()->zoomLabel();
    // A one-pixel image fitted to the window is magnified hundreds of times.
    QTRY_VERIFY(label->text().size() >= 6);
    // The label's own text depends on the screen of the run, so two fixed texts are measured
    // against the same label: 216000% must fit even where the window's fit gives far less.
    for (const QString& text : {label->text(), QStringLiteral("46000%"), QStringLiteral("216000%")})
        QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(),
                 qPrintable(text));
}

void EditorWindowTest::zoomKeysAndLabel() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
    editor->zoom(ModernToolbarZoomCommand::fit);
    const double fit = editor->canvas().zoomScale();
    // Ctrl+= and Ctrl+Shift++ are the same step, each multiplying by 1.25. Were the fit 1.6, the
    // scale would go to 2 and then 2.5, and the label would read 250%. Ctrl+0 returns to the fit.
    QTest::keyClick(&editor->canvas(), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(editor->canvas().zoomScale(), fit * 1.25);
    QTest::keyClick(&editor->canvas(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor->canvas().zoomScale(), fit * 1.25 * 1.25);
    QCOMPARE(editor->toolbar()->zoomLabel()->text(),
             QString::number(qRound(fit * 1.25 * 1.25 * 100)) + u'%');
    QTest::keyClick(&editor->canvas(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(editor->canvas().zoomScale(), fit);
}

void EditorWindowTest::resigningActiveHidesPanelAndPicker() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    editor->chooseTool(EditorCanvasTool::rectangle);
    QVERIFY(!editor->optionsPanel()->isHidden());
    editor->applicationResignedActive();
    QVERIFY(editor->optionsPanel()->isHidden());

    editor->chooseTool(EditorCanvasTool::emoji);
    editor->applicationResignedActive();
    QVERIFY(editor->emojiPicker() == nullptr);
    // The next change on the canvas brings the panel back.
    editor->chooseTool(EditorCanvasTool::arrow);
    QVERIFY(!editor->optionsPanel()->isHidden());
}

void EditorWindowTest::privacyAndOCRGoToTheirServices() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    editor->performOptionsAction(ToolOptionsAction::privacyCheck);
    QCOMPARE(services_->privacyStarts, 1);
    editor->performToolbarAction(ModernToolbarAction::ocr);
    // The toolbar's OCR records false and the key true, so the two ways in stay distinct, in the
    // order of the calls.
    QTest::keyClick(&editor->canvas(), Qt::Key_T, Qt::AltModifier);
    QCOMPARE(services_->ocrStarts, (QList<bool>{false, true}));
}

void EditorWindowTest::realSaveDialogIsWindowModal() {
    QWidget parent;
    parent.resize(600, 400);
    parent.show();
    QTemporaryDir folder;
    QList<std::optional<QString>> answers;
    const auto ask = EditorWindowServices::defaults().askSavePath;
    const auto dialogOf = [&parent] { return parent.findChild<QFileDialog*>(); };

    // The default service, not the fake. It must return while the dialog is still open and answer
    // through the callback; if it ran the dialog to its end, the test would hang in this call.
    ask(&parent, SaveFormat::jpg, folder.filePath(QStringLiteral("proposed.jpg")),
        [&](std::optional<QString> path) { answers.append(path); });
    QFileDialog* dialog = dialogOf();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialog->nameFilters(), QStringList{fileDialogFilter(SaveFormat::jpg)});
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
             QStringLiteral("proposed.jpg"));
    dialog->reject();
    QCOMPARE(answers, (QList<std::optional<QString>>{std::nullopt}));
    // The closed dialog may still be a child of parent; without this, dialogOf() could find it
    // again instead of the new one.
    flushDeletes();

    ask(&parent, SaveFormat::png, folder.filePath(QStringLiteral("proposed.png")),
        [&](std::optional<QString> path) { answers.append(path); });
    dialog = dialogOf();
    QVERIFY(dialog != nullptr);
    dialog->selectFile(folder.filePath(QStringLiteral("typed")));
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides its override
    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers.at(1), std::optional(folder.filePath(QStringLiteral("typed.png"))));
}

QTEST_MAIN(EditorWindowTest)
#include "tst_editor_window.moc"
