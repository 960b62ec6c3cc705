#include "annotation/CanvasFixture.h"
#include "app/AppSettings.h"
#include "editor/emoji/EmojiPicker.h"
#include "editor/emoji/EmojiPickerController.h"
#include "editor/options/ToolOptionsPanel.h"
#include "editor/toolbar/ModernToolButton.h"
#include "editor/toolbar/ModernToolbar.h"
#include "editor/window/EditorWindowController.h"
#include "editor/window/EditorWindowGeometry.h"

#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPromise>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every service of the editor window replaced by one that records what it was asked.
struct FakeServices {
    FakeServices()
        : defaults(settingsPath())
        , settings(defaults) {
        EditorWindowServices& s = EditorWindowController::services();
        s.settings = [this]() -> AppSettings& { return settings; };
        s.copyImage = [this](const QImage& image, const QString& fileName) {
            if (clipboardWorks) {
                copied.append(image);
                copiedNames.append(fileName);
            }
            return QtFuture::makeReadyFuture(clipboardWorks);
        };
        s.pinImage = [this](const QImage& image) {
            pinned.append(image);
            return pinAccepted;
        };
        s.replacePinImage = [this](const QUuid& id, const QImage& image) {
            replaced.append({id, image});
            return replaceProblem;
        };
        s.startPrivacyReview = [this](EditorCanvasView&, const std::optional<QRectF>&) {
            ++privacyStarts;
        };
        s.startOCR = [this](EditorWindowController&, bool translate) {
            ocrStarts.append(translate);
        };
        s.cancelOCR = [this](EditorWindowController&) { ++ocrCancels; };
        s.askSavePath = [this](QWidget* parent, SaveFormat, const QString& proposed,
                               std::function<void(std::optional<QString>)> chosen) {
            dialogParents.append(parent);
            proposedPaths.append(proposed);
            chosen(savePath);
        };
        s.showAlert = [this](QWidget*, const QString& message, const QString& details) {
            alerts.append(message + u'|' + details);
        };
        s.showToast = [this](const QString& message, const std::optional<QRectF>&) {
            toasts.append(message);
        };
        s.showProgress = [this](const QString& message, const std::optional<QRectF>&) {
            progressShown.append(message);
            return QUuid::createUuid();
        };
        s.hideProgress = [this](const QUuid&) { ++progressHidden; };
        s.playSound = [this] { ++sounds; };
    }

    void set(const char* key, const QVariant& value) {
        defaults.setValue(QString::fromLatin1(key), value);
    }

    UserDefaults defaults;
    AppSettings settings;
    bool clipboardWorks = true;
    bool pinAccepted = true;
    std::optional<QString> replaceProblem;
    std::optional<QString> savePath;
    QList<QImage> copied;
    QStringList copiedNames;
    QList<QImage> pinned;
    QList<std::pair<QUuid, QImage>> replaced;
    QList<bool> ocrStarts;
    QList<QWidget*> dialogParents;
    QStringList proposedPaths;
    QStringList alerts;
    QStringList toasts;
    QStringList progressShown;
    int progressHidden = 0;
    int ocrCancels = 0;
    int privacyStarts = 0;
    int sounds = 0;
};

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool isOpen(EditorWindowController* editor) {
    return EditorWindowController::openEditors().contains(editor);
}

Annotation rectangleMark(EditorWindowController& editor) {
    return editor.canvas().makeAnnotation(Annotation::Kind::rectangle, {20, 20}, {120, 90});
}

void addMark(EditorWindowController& editor, const Annotation& mark) {
    EditorDocument& document = editor.document();
    const auto before = document.makeSnapshot();
    QList<Annotation> marks = document.annotations();
    marks.append(mark);
    document.setAnnotations(marks);
    document.pushUndo(before);
}

} // namespace

class EditorWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensSizedWithinTheScreen();
    void pinWindowsAreReusedPlainImagesAreNot();
    void startOCRReachesAReusedWindow();
    void escapeStepsBackThenCloses();
    void emojiPickFeedsTheCanvas();
    void doneCopiesAndCloses();
    void doneKeepsTheEditsWhenTheCopyFails();
    void doneCommitsTextBeingTyped();
    void copyKeyShowsMessageAndSound();
    void slowCopyShowsProgressAndKeepsTheWindowLive();
    void saveFromDone_data();
    void saveFromDone();
    void saveKeepsWindowAndBringsPanelBack();
    void failedWriteKeepsTheWindow();
    void alsoCopyOnSaveUsesTheDefaultName();
    void pinClosesOnlyWhenAccepted_data();
    void pinClosesOnlyWhenAccepted();
    void editedPinIsReplaced_data();
    void editedPinIsReplaced();
    void rotateClearsSidebarAndRefits();
    void undoAfterRotateKeepsZoom();
    void panelDeleteKeepsStepNumbers();
    void cropCommands();
    void outputsTakeTheDrawnCrop_data();
    void outputsTakeTheDrawnCrop();
    void zoomKeysAndLabel();
    void zoomLabelShowsTheLargestZoomWhole();
    void resigningActiveHidesPanelAndPicker();
    void privacyAndOCRGoToTheirServices();
    void realSaveDialogIsWindowModal();

private:
    std::unique_ptr<FakeServices> services_;
};

void EditorWindowTest::init() {
    QFile::remove(settingsPath());
    services_ = std::make_unique<FakeServices>();
}

void EditorWindowTest::cleanup() {
    for (EditorWindowController* editor : EditorWindowController::openEditors())
        editor->close();
    flushDeletes();
    QVERIFY(EditorWindowController::openEditors().isEmpty());
    services_.reset();
}

void EditorWindowTest::opensSizedWithinTheScreen() {
    auto* editor = EditorWindowController::show(quadrantImage(400, 300));
    QWidget* window = editor->window();
    QVERIFY(window->isVisible());
    // The window with room for its frame, which the window manager adds.
    const QSize frame = editorwindowgeometry::frameAllowance.toSize();
    const QRect available =
        window->screen()->availableGeometry().adjusted(0, 0, -frame.width(), -frame.height());
    QVERIFY(window->width() <= available.width());
    QVERIFY(window->height() <= available.height());
    QVERIFY(window->minimumWidth() <= available.width());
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
    QCOMPARE(EditorWindowController::openEditors(),
             (QList<EditorWindowController*>{first, plainA, plainB}));
    plainA->close();
    QCOMPARE(EditorWindowController::openEditors(),
             (QList<EditorWindowController*>{first, plainB}));
    QCOMPARE(services_->ocrCancels, 1);
}

void EditorWindowTest::startOCRReachesAReusedWindow() {
    const QUuid pin = QUuid::createUuid();
    EditorWindowController::show(quadrantImage(300, 200), pin);
    QVERIFY(services_->ocrStarts.isEmpty());
    EditorWindowController::show(quadrantImage(300, 200), pin, true, true);
    QCOMPARE(services_->ocrStarts, QList<bool>{true});
}

void EditorWindowTest::escapeStepsBackThenCloses() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
    editor->chooseTool(EditorCanvasTool::crop);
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
    content->categoryClicked(7);
    content->emojiClicked(0);
    QCOMPARE(editor->canvas().toolSettings().emoji, QStringLiteral("\u2764\uFE0F"));
    QCOMPARE(editor->canvas().tool(), EditorCanvasTool::emoji);
    QCOMPARE(editor->toolbar()->selectedTool(), EditorCanvasTool::emoji);
    QVERIFY(!editor->emojiPicker()->isShown());

    editor->chooseTool(EditorCanvasTool::emoji);
    QVERIFY(editor->emojiPicker()->isShown());
    editor->chooseTool(EditorCanvasTool::arrow);
    QVERIFY(editor->emojiPicker() == nullptr);
    flushDeletes();
    QVERIFY(editor->window()->findChild<EmojiPickerController*>() == nullptr);
}

void EditorWindowTest::doneCopiesAndCloses() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    const Annotation mark = rectangleMark(*editor);
    addMark(*editor, mark);
    editor->done();
    QTRY_VERIFY(!isOpen(editor));
    QCOMPARE(services_->copied.size(), 1);
    // The copy is the picture with the mark drawn in, not the bare image.
    QVERIFY(services_->copied.constFirst() !=
            quadrantImage(300, 200).convertToFormat(services_->copied.constFirst().format()));
    QVERIFY(services_->copiedNames.constFirst().endsWith(u".png"));
    QCOMPARE(services_->toasts, QStringList{QStringLiteral("已复制到剪贴板")});
}

void EditorWindowTest::doneKeepsTheEditsWhenTheCopyFails() {
    services_->clipboardWorks = false;
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    addMark(*editor, rectangleMark(*editor));
    QTest::keyClick(&editor->canvas(), Qt::Key_Return);
    QTRY_COMPARE(services_->alerts.size(), 1);
    QVERIFY(isOpen(editor));
    QCOMPARE(editor->document().annotations().size(), 1);
    QVERIFY(services_->alerts.constFirst().startsWith(u"复制失败|"));
    QVERIFY(services_->toasts.isEmpty());
    QCOMPARE(services_->sounds, 0);
}

void EditorWindowTest::doneCommitsTextBeingTyped() {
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
    QCOMPARE(editor->document().annotations().size(), 1);
    QCOMPARE(editor->document().annotations().constFirst().text(), QStringLiteral("Hi"));
    QTRY_VERIFY(!isOpen(editor));
}

void EditorWindowTest::copyKeyShowsMessageAndSound() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QSignalSpy finished(editor, &EditorWindowController::copyFinished);
    QTest::keyClick(&editor->canvas(), Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.constFirst().constFirst().toBool(), true);
    QVERIFY(isOpen(editor));
    QCOMPARE(services_->copied.size(), 1);
    QCOMPARE(services_->toasts, QStringList{QStringLiteral("已复制到剪贴板")});
    QCOMPARE(services_->sounds, 1);

    services_->set("playCaptureSound", false);
    services_->clipboardWorks = false;
    editor->copyImage();
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(finished.constLast().constFirst().toBool(), false);
    QCOMPARE(services_->toasts.size(), 1);
    QCOMPARE(services_->sounds, 1);
}

void EditorWindowTest::slowCopyShowsProgressAndKeepsTheWindowLive() {
    QPromise<bool> clipboard;
    QList<QImage> handed;
    EditorWindowController::services().copyImage = [&](const QImage& image, const QString&) {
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

    clipboard.start();
    clipboard.addResult(true);
    clipboard.finish();
    QTRY_VERIFY(!isOpen(editor));
    QCOMPARE(services_->progressHidden, 1);
    QCOMPARE(services_->toasts, QStringList{QStringLiteral("已复制到剪贴板")});
}

void EditorWindowTest::saveFromDone_data() {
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

void EditorWindowTest::saveFromDone() {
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
    QCOMPARE(services_->dialogParents, QList<QWidget*>{editor->window()});
    QVERIFY(services_->proposedPaths.constFirst().endsWith(u'.' + format));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.constFirst().constFirst().toBool(), true);
    QVERIFY(!isOpen(editor));
    QImageReader reader(folder.filePath(writtenName));
    QCOMPARE(reader.format(), readerFormat);
    QCOMPARE(reader.size(), QSize(300, 200));
    QCOMPARE(QFileInfo(folder.filePath(writtenName)).permissions() &
                 (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
    QVERIFY(services_->copied.isEmpty());
}

void EditorWindowTest::saveKeepsWindowAndBringsPanelBack() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    editor->chooseTool(EditorCanvasTool::rectangle);
    QVERIFY(!editor->optionsPanel()->isHidden());

    services_->savePath = std::nullopt; // the dialog is cancelled
    QTest::keyClick(&editor->canvas(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(services_->dialogParents.size(), 1);
    QVERIFY(isOpen(editor));
    QVERIFY(editor->optionsPanel()->isHidden());

    QTemporaryDir folder;
    services_->savePath = folder.filePath(QStringLiteral("kept.png"));
    QSignalSpy finished(editor, &EditorWindowController::saveFinished);
    editor->saveImage(false);
    QVERIFY(finished.wait(10000));
    QVERIFY(isOpen(editor));
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("kept.png"))));
    QVERIFY(!editor->optionsPanel()->isHidden());
    QCOMPARE(services_->sounds, 1);
}

void EditorWindowTest::failedWriteKeepsTheWindow() {
    QTemporaryDir folder;
    services_->set("primarySaveAction", QStringLiteral("local"));
    services_->savePath = folder.filePath(QStringLiteral("missing/shot.png"));
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    addMark(*editor, rectangleMark(*editor));
    QSignalSpy finished(editor, &EditorWindowController::saveFinished);
    editor->done();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.constFirst().constFirst().toBool(), false);
    QVERIFY(isOpen(editor));
    QCOMPARE(editor->document().annotations().size(), 1);
    QCOMPARE(services_->alerts.size(), 1);
    QVERIFY(services_->alerts.constFirst().startsWith(u"保存失败|"));
    QVERIFY(services_->alerts.constFirst().size() > QStringLiteral("保存失败|").size());
    QCOMPARE(services_->sounds, 0);
}

void EditorWindowTest::alsoCopyOnSaveUsesTheDefaultName() {
    QTemporaryDir folder;
    services_->set("alsoCopyOnSave", true);
    services_->savePath = folder.filePath(QStringLiteral("chosen-name.png"));
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QSignalSpy finished(editor, &EditorWindowController::saveFinished);
    editor->saveImage(false);
    QVERIFY(finished.wait(10000));
    QCOMPARE(services_->copied.size(), 1);
    QVERIFY(services_->copiedNames.constFirst() != QStringLiteral("chosen-name.png"));
    QVERIFY(services_->copiedNames.constFirst().endsWith(u".png"));
    // The clipboard's copy is the saved picture, not a message of its own.
    QVERIFY(services_->toasts.isEmpty());
}

void EditorWindowTest::pinClosesOnlyWhenAccepted_data() {
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("closesEditor");
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("accepted, closing on") << true << true << false;
    QTest::newRow("accepted, closing off") << true << false << true;
    QTest::newRow("refused, closing on") << false << true << true;
}

void EditorWindowTest::pinClosesOnlyWhenAccepted() {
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

void EditorWindowTest::editedPinIsReplaced_data() {
    QTest::addColumn<bool>("throughPin");
    QTest::addColumn<bool>("fails");
    QTest::newRow("done") << false << false;
    QTest::newRow("pin") << true << false;
    QTest::newRow("done, store fails") << false << true;
    QTest::newRow("pin, store fails") << true << true;
}

void EditorWindowTest::editedPinIsReplaced() {
    QFETCH(bool, throughPin);
    QFETCH(bool, fails);
    if (fails)
        services_->replaceProblem = QStringLiteral("磁盘已满");
    const QUuid pin = QUuid::createUuid();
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

void EditorWindowTest::rotateClearsSidebarAndRefits() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
    const Annotation overlay = rectangleMark(*editor);
    addMark(*editor, overlay);
    editor->setTranslationOverlayIDs({overlay.id()});
    editor->showSidebar();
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
    editor->zoom(ModernToolbarZoomCommand::zoomIn);
    const double zoomed = editor->canvas().zoomScale();
    QSignalSpy changed(editor, &EditorWindowController::displayImageChanged);
    QTest::keyClick(&editor->canvas(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor->document().rotation(), 0);
    QCOMPARE(editor->canvas().zoomScale(), zoomed);
    QCOMPARE(changed.size(), 1);
    QVERIFY(!editor->toolbar()->actionButtons().at(ModernToolbarAction::undo)->isEnabled());
    QVERIFY(editor->toolbar()->actionButtons().at(ModernToolbarAction::redo)->isEnabled());
    editor->redo();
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
    editor->document().setAnnotations(steps);
    editor->canvas().setTool(EditorCanvasTool::select);
    editor->document().setSelectedID(steps.at(1).id());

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

void EditorWindowTest::outputsTakeTheDrawnCrop_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("pins");
    QTest::newRow("return copies") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << false;
    QTest::newRow("ctrl+c copies") << int(Qt::Key_C) << int(Qt::ControlModifier) << false << false;
    QTest::newRow("alt+p pins") << int(Qt::Key_P) << int(Qt::AltModifier) << true << true;
}

void EditorWindowTest::outputsTakeTheDrawnCrop() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    QFETCH(bool, pins);
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
    editor->chooseTool(EditorCanvasTool::crop);
    editor->canvas().setPendingCrop(YUpRect{10, 10, 110, 90});
    QTest::keyClick(&editor->canvas(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const QList<QImage>& output = pins ? services_->pinned : services_->copied;
    QTRY_COMPARE(output.size(), 1);
    QCOMPARE(output.constFirst().size(), QSize(100, 80));
    QTRY_COMPARE(isOpen(editor), !closes);
    if (!closes) {
        // The crop is the document's now: undo brings the whole picture back.
        QVERIFY(!editor->canvas().pendingCrop());
        QCOMPARE(editor->document().displaySize(), QSizeF(100, 80));
        editor->undo();
        QCOMPARE(editor->document().displaySize(), QSizeF(300, 200));
    }
}

void EditorWindowTest::zoomLabelShowsTheLargestZoomWhole() {
    auto* editor = EditorWindowController::show(quadrantImage(1, 1));
    QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
    editor->zoom(ModernToolbarZoomCommand::fit);
    const QLabel* label = editor->toolbar()->zoomLabel();
    // A one-pixel image fitted to the window is magnified hundreds of times.
    QTRY_VERIFY(label->text().size() >= 6);
    for (const QString& text : {label->text(), QStringLiteral("46000%"), QStringLiteral("216000%")})
        QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(),
                 qPrintable(text));
}

void EditorWindowTest::zoomKeysAndLabel() {
    auto* editor = EditorWindowController::show(quadrantImage(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
    editor->zoom(ModernToolbarZoomCommand::fit);
    const double fit = editor->canvas().zoomScale();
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
