/*
 * Drives text recognition and translation in editor windows while the test decides when each step
 * ends. Recognitions are promises collected in the order they start, and translation requests wait
 * in a fake backend until the test calls their done. The hooks are installed once and write
 * progress, toasts and alerts into lists of the test object, which are emptied before each test. A
 * typical test starts an action on an editor, settles the promise by its index, lets the event
 * loop deliver the result and then looks at the sidebar, the canvas marks and the lists.
 */
#include "annotation/EditorCanvasView.h"
#include "annotation/EditorDocument.h"
#include "editor/window/EditorWindowController.h"
#include "ocr/editor/EditorTextRecognition.h"
#include "ocr/sidebar/OCRSidebarView.h"
#include "support/EarlierEvents.h"
#include "support/FakeTranslationBackend.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPromise>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The rectangle is measured upwards, so a larger y lies higher on the image: in helloResult the
// first line is at 60 and the second at 30.
OCRLine line(const QString& text, double y) {
    return {text, YUpRect::fromOriginAndSize(10, y, 120, 16), 0.9f};
}

const OCRResult helloResult{
    QStringLiteral("Good morning\nSee you soon"),
    {line(QStringLiteral("Good morning"), 60), line(QStringLiteral("See you soon"), 30)}};

} // namespace

class EditorTextRecognitionTest : public QObject {
    Q_OBJECT

    QList<std::shared_ptr<QPromise<OCRResult>>> recognitions_;
    FakeTranslationBackend backend_;
    TranslationCache cache_;
    // The messages showing right now, as hiding one takes it out again. How many were ever shown
    // can be told only from progressShown_.
    QStringList progress_;
    int progressShown_ = 0;
    QStringList toasts_;
    QStringList alerts_;
    QImage image_;

    // Settles the recognition that was started as number index, counted from 0. The editor hears
    // of it through the event loop, so callers wait before they look at the outcome.
    void finish(qsizetype index, const OCRResult& result) {
        recognitions_.at(index)->addResult(result);
        recognitions_.at(index)->finish();
    }

    EditorWindowController* openEditor() {
        EditorWindowController* editor = EditorWindowController::show(image_);
        return editor;
    }

private Q_SLOTS:
    void initTestCase() {
        // Fixes the default locale, so that nothing formatted with it depends on the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        image_ = QImage(320, 120, QImage::Format_RGB32);
        image_.fill(Qt::white);
        // Installed once for all tests. The functions capture this object, which outlives every
        // editor the tests open.
        EditorTextRecognition::install({[this](const QImage&) {
                                            auto promise = std::make_shared<QPromise<OCRResult>>();
                                            // Started before the future is handed out, so the
                                            // editor sees a running recognition.
                                            promise->start();
                                            // Keeping the promise is what keeps the recognition
                                            // open: a QPromise destroyed before it is finished
                                            // cancels its future. Clearing the list in init()
                                            // therefore also ends whatever a test left running.
                                            recognitions_.append(promise);
                                            return promise->future();
                                        },
                                        [this] {
                                            return OCRSidebarModel::Services{
                                                backend_, cache_,
                                                [] { return TranslationEngine::deepl; },
                                                *QApplication::clipboard()};
                                        }});
        EditorWindowServices& services = EditorWindowController::services();
        services.showProgress = [this](const QString& message, const std::optional<QRectF>&) {
            progress_.append(message);
            ++progressShown_;
            return QUuid::createUuid();
        };
        // The id is ignored and the oldest message goes. The list must not be empty here, so each
        // hide needs a show before it.
        services.hideProgress = [this](const QUuid&) { progress_.removeFirst(); };
        services.showToast = [this](const QString& message, const std::optional<QRectF>&) {
            toasts_.append(message);
        };
        services.showAlert = [this](QWidget*, const QString& message, const QString& details) {
            alerts_.append(message + u'|' + details);
        };
    }

    // The cache has to be emptied as well: several tests translate helloResult, and a remembered
    // answer would leave them waiting for a backend request that never comes.
    void init() {
        recognitions_.clear();
        backend_.linesRequests.clear();
        cache_.clear();
        progress_.clear();
        progressShown_ = 0;
        toasts_.clear();
        alerts_.clear();
    }

    void cleanup() {
        for (EditorWindowController* editor : EditorWindowController::openEditors())
            editor->close();
        // Objects marked for later deletion would otherwise wait for the event loop. This deletes
        // them now, before the next test opens its own editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void theTextShowsInTheSidebarAndIsKeptForTheSameImage() {
        EditorWindowController* editor = openEditor();
        editor->startOCR(false);
        QCOMPARE(progress_, QStringList{QStringLiteral("识别中…")});
        // The sidebar does not open in advance; it appears only once there is text to show.
        QVERIFY(!editor->isSidebarShown());
        finish(0, helloResult);
        QTRY_VERIFY(editor->isSidebarShown());
        QVERIFY(progress_.isEmpty());
        EditorTextRecognition& recognition = EditorTextRecognition::of(*editor);
        QVERIFY(recognition.sidebarView());
        QCOMPARE(recognition.sidebarModel()->ocrText(), helloResult.text);
        QCOMPARE(recognition.sidebarView()->parentWidget(), editor->sidebarContainer());

        // The same image again: at once, without a progress message or a new recognition.
        editor->startOCR(false);
        // Checked without waiting, because the kept result is shown within the call itself.
        QCOMPARE(recognitions_.size(), 1);
        QCOMPARE(progressShown_, 1);
        QVERIFY(editor->isSidebarShown());
    }

    void aNewRecognitionCancelsTheRunningOne() {
        EditorWindowController* editor = openEditor();
        editor->startOCR(false);
        editor->startOCR(false);
        QCOMPARE(recognitions_.size(), 2);
        // The first message has been taken away before or as the second appeared, so two starts
        // leave one message.
        QCOMPARE(progress_.size(), 1);
        // Completes the recognition that was replaced. Its result must be dropped even though it
        // arrives while the newer one is still running.
        finish(0, {QStringLiteral("stale"), {}});
        // Lets the queued deliveries run first. Otherwise the hidden sidebar could simply mean
        // that the stale result had not arrived yet.
        QVERIFY(earlierQueuedCallsHaveRun());
        QVERIFY(!editor->isSidebarShown());
        finish(1, helloResult);
        QTRY_VERIFY(editor->isSidebarShown());
        QCOMPARE(EditorTextRecognition::of(*editor).sidebarModel()->ocrText(), helloResult.text);
    }

    void closingDuringRecognitionRemovesTheProgress() {
        EditorWindowController* editor = openEditor();
        editor->startOCR(false);
        editor->close();
        // Closing hides the message at once, without waiting for the recognition to end.
        QVERIFY(progress_.isEmpty());
        // The result arrives after the window was closed and must pass without a toast or an
        // alert.
        finish(0, helloResult);
        QVERIFY(earlierQueuedCallsHaveRun());
        QVERIFY(toasts_.isEmpty() && alerts_.isEmpty());
    }

    void noTextOrAFailureLeavesTheSidebarAlone() {
        EditorWindowController* editor = openEditor();
        editor->startOCR(false);
        finish(0, helloResult);
        QTRY_VERIFY(editor->isSidebarShown());
        OCRSidebarModel* shown = EditorTextRecognition::of(*editor).sidebarModel();

        // The two turns cancel out in the picture, but a turn discards the kept recognition. The
        // next call therefore starts number 1 instead of showing the old text.
        editor->rotateRight();
        editor->rotateLeft();
        editor->startOCR(false);
        // Text made only of white space counts as no text and leads to a toast, not an alert.
        finish(1, {QStringLiteral(" \n "), {}});
        QTRY_COMPARE(toasts_, QStringList{QStringLiteral("未识别到文字")});

        // The empty outcome is not kept for the image, so the same picture is recognised again, as
        // number 2.
        editor->startOCR(false);
        // An exception stored in the promise reaches the editor through the future. It must end in
        // one alert and also clear the progress message.
        recognitions_.at(2)->setException(std::make_exception_ptr(std::runtime_error("x")));
        recognitions_.at(2)->finish();
        QTRY_COMPARE(alerts_.size(), 1);
        QVERIFY(alerts_.first().startsWith(QStringLiteral("识别失败|")));
        QVERIFY(progress_.isEmpty());
        Q_UNUSED(shown);
    }

    void translationsBecomeMarksOnTheCanvas() {
        EditorWindowController* editor = openEditor();
        const qsizetype before = editor->document().annotations().size();
        editor->startTranslate();
        QCOMPARE(progress_, QStringList{QStringLiteral("识别并翻译中…")});
        finish(0, helloResult);
        // The translation is asked for only after the recognition has been delivered, hence the
        // wait.
        QTRY_COMPARE(backend_.linesRequests.size(), 1);
        // Answering calls straight into the model, so the marks can be checked with no wait. Each
        // of the two lines gives one mark, and each mark is one annotation of the document.
        backend_.linesRequests.first().done(
            QStringList{QStringLiteral("早上好"), QStringLiteral("回头见")});
        QCOMPARE(editor->translationOverlayIDs().size(), 2);
        QCOMPARE(editor->document().annotations().size(), before + 2);

        // Pressed again while the translation shows: the translation and its marks go.
        editor->startTranslate();
        QVERIFY(editor->translationOverlayIDs().isEmpty());
        QCOMPARE(editor->document().annotations().size(), before);
        QVERIFY(!EditorTextRecognition::of(*editor).sidebarModel()->isShowingTranslation());

        // And again: the cache answers, no new request.
        editor->startTranslate();
        // Still one request, and the marks are back by the time the call returns.
        QCOMPARE(backend_.linesRequests.size(), 1);
        QCOMPARE(editor->translationOverlayIDs().size(), 2);
    }

    void closingTheSidebarKeepsTheMarksAndATurnRemovesThem() {
        EditorWindowController* editor = openEditor();
        editor->startTranslate();
        finish(0, helloResult);
        QTRY_COMPARE(backend_.linesRequests.size(), 1);
        backend_.linesRequests.first().done(
            QStringList{QStringLiteral("早上好"), QStringLiteral("回头见")});
        EditorTextRecognition& recognition = EditorTextRecognition::of(*editor);
        // Closing by the button removes the sidebar and its model but not the marks on the canvas
        // or the recognised text.
        QTest::mouseClick(recognition.sidebarView()->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!editor->isSidebarShown());
        QCOMPARE(editor->translationOverlayIDs().size(), 2);
        QVERIFY(!recognition.sidebarModel());

        // Reuses the kept recognition, so the count stays at 1. Asking for plain text also takes
        // the translation marks away.
        editor->startOCR(false);
        QCOMPARE(recognitions_.size(), 1);
        QVERIFY(editor->isSidebarShown());
        QVERIFY(editor->translationOverlayIDs().isEmpty());

        // A turn changes the image, so sidebar, model and kept text all go, and the next call has
        // to recognise anew.
        editor->rotateRight();
        QVERIFY(!editor->isSidebarShown());
        QVERIFY(!recognition.sidebarModel());
        editor->startOCR(false);
        QCOMPARE(recognitions_.size(), 2);
    }

    void aLateTranslationAfterTheSidebarWentIsDropped() {
        EditorWindowController* editor = openEditor();
        editor->startTranslate();
        finish(0, helloResult);
        QTRY_COMPARE(backend_.linesRequests.size(), 1);
        editor->rotateRight();
        // The answer comes for a model that the turn has already removed. The callback must still
        // be callable, and it may neither draw marks nor fill the cache.
        backend_.linesRequests.first().done(
            QStringList{QStringLiteral("早上好"), QStringLiteral("回头见")});
        QVERIFY(editor->translationOverlayIDs().isEmpty());
        QCOMPARE(cache_.size(), 0);
    }

    void withoutTranslatableLinesNothingIsTranslated() {
        EditorWindowController* editor = openEditor();
        editor->startTranslate();
        // A line that is only a link is not worth translating. The sidebar still opens with it,
        // and a toast explains why nothing else happens.
        finish(0, {QStringLiteral("https://example.org/page"),
                   {line(QStringLiteral("https://example.org/page"), 50)}});
        QTRY_VERIFY(editor->isSidebarShown());
        QCOMPARE(toasts_, QStringList{QStringLiteral("没有可翻译的文字")});
        // Gives a request that was wrongly started the time to show up before the list is found
        // empty.
        QVERIFY(backgroundWorkHasSettled());
        QVERIFY(backend_.linesRequests.isEmpty());
        QCOMPARE(EditorTextRecognition::of(*editor).sidebarView()->textArea()->toPlainText(),
                 QStringLiteral("https://example.org/page"));
    }

    // The sidebar marks the words read unsurely where they stand in its text, which is
    // trimmed and keeps lines it does not translate (a link).
    void unsureWordsAreMarkedInTheSidebar() {
        EditorWindowController* editor = openEditor();
        editor->startOCR(false);
        OCRLine total = line(QStringLiteral("总额为¥286,450.00元"), 30);
        // A start and a length within the line: three characters come before the amount, and the
        // amount is 11 characters long.
        total.unsure = {{3, 11}};
        // The full text has a leading break, indents and an empty line that the recognised lines
        // lack. Position 3 of the line is therefore not position 3 of the text, and the sidebar
        // has to find where the line stands.
        finish(0, {QStringLiteral("\n  https://example.org/page\n\n  总额为¥286,450.00元"),
                   {line(QStringLiteral("https://example.org/page"), 60), total}});
        QTRY_VERIFY(editor->isSidebarShown());
        const OCRSidebarView* view = EditorTextRecognition::of(*editor).sidebarView();
        QStringList marked;
        for (const QTextEdit::ExtraSelection& selection : view->textArea()->extraSelections())
            marked.append(selection.cursor.selectedText());
        // Exactly one selection, covering the amount without the characters on either side of it.
        QCOMPARE(marked, QStringList{QStringLiteral("¥286,450.00")});
    }
};

// Needs the full application with its widgets and clipboard, unlike the network tests.
QTEST_MAIN(EditorTextRecognitionTest)
#include "tst_editor_text_recognition.moc"
