/*
 * Drives the OCR result model, its view and its window without a real translation service. The
 * fake backend records what translate() sends, as lines while the text still matches the
 * recognised ones and as whole text otherwise, and a test answers later by calling the request's
 * done, so it decides when and in which order replies arrive. The outcome is then read from the
 * model's translation, error and info messages, or from the widgets that follow the model. The
 * backend, the toasts and the stored engine are shared by the tests and emptied before each run;
 * one test uses real client code against local servers instead.
 */
#include "ClientFixture.h"
#include "ocr/result/TextResultModel.h"
#include "ocr/result/TextResultView.h"
#include "ocr/result/TextResultWindow.h"
#include "ocr/translation/DeepLClient.h"
#include "ocr/translation/LanguageNames.h"
#include "support/FakeTranslationBackend.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Listed from top to bottom, the larger y first. Text equal to these two lines in this order goes
// out as lines; anything else, such as "Good morning" alone, goes out whole.
const QList<OCRLine> twoLines{
    {QStringLiteral("Good morning"), YUpRect::fromOriginAndSize(5, 30, 60, 10), 1},
    {QStringLiteral("See you soon"), YUpRect::fromOriginAndSize(5, 10, 60, 10), 1}};

// A locale whose lookup equals that of "zh" is taken from the list by position, index 1 for
// zh-Hant and 0 otherwise, so this relies on simplified and then traditional Chinese heading the
// list. Other locales come straight from the lookup. The locale has to be a known one, since the
// result is dereferenced unchecked.
TranslationLanguage row(const QString& locale) {
    return *TranslationLanguage::lookup(locale) ==
                   *TranslationLanguage::lookup(QStringLiteral("zh"))
               ? TranslationLanguage::all().at(locale == u"zh-Hant" ? 1 : 0)
               : *TranslationLanguage::lookup(locale);
}

} // namespace

class TextResultTest : public QObject {
    Q_OBJECT

    FakeTranslationBackend backend_;
    // Messages the model asked to show, oldest first, so last() is the answer to the latest copy.
    QStringList toasts_;
    // Stays empty until a model stores a choice, which tells "nothing stored" from a stored
    // engine.
    std::optional<TranslationEngine> stored_;

    // The engine getter answers DeepL even after another engine was stored; a choice is seen in
    // stored_ and in the model, not through this getter.
    TextResultModel::Services services(TranslationBackend& backend) {
        return {backend, *QApplication::clipboard(), [] { return TranslationEngine::deepl; },
                [this](TranslationEngine engine) { stored_ = engine; },
                [this](const QString& message) { toasts_.append(message); }};
    }

    // The lines stay twoLines unless given, whatever the text is, so a test picks the route by its
    // text alone. The default null image stands for a result without a picture.
    std::unique_ptr<TextResultModel> makeModel(const QString& text,
                                               const QList<OCRLine>& lines = twoLines,
                                               const QImage& image = {}) {
        return std::make_unique<TextResultModel>(image, lines, text, services(backend_));
    }

private Q_SLOTS:
    // Names and formats that follow the default locale would otherwise differ from machine to
    // machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Qt Test calls this before every test and every data row, so a check such as
    // textRequests.size() == 1 counts the current run alone.
    void init() {
        backend_.linesRequests.clear();
        backend_.textRequests.clear();
        toasts_.clear();
        stored_.reset();
    }

    void aTargetEqualToTheSourceSwitches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sourceLocale");
        QTest::addColumn<QString>("targetLocale");
        QTest::addColumn<QString>("expectedTarget");
        QTest::addColumn<bool>("switched");
        const QString chinese = QStringLiteral("今天天气很好，我们一起去公园散步吧。");
        const QString english = QStringLiteral("The weather is lovely, let us walk in the park.");
        // An empty source locale leaves the model on automatic detection, so here the language
        // comes from the text itself.
        QTest::newRow("detected chinese into chinese") << chinese << QString() << "zh-Hans"
                                                       << "en" << true;
        QTest::newRow("detected english into english") << english << QString() << "en"
                                                       << "zh-Hans" << true;
        // The same characters as in the first row, but the chosen source counts instead of the
        // detected one.
        QTest::newRow("chosen traditional into traditional") << chinese << "zh-Hant"
                                                             << "zh-Hant"
                                                             << "en" << true;
        // Simplified and traditional count as two languages, so nothing is switched and no message
        // appears.
        QTest::newRow("chosen simplified into traditional") << chinese << "zh-Hans"
                                                            << "zh-Hant"
                                                            << "zh-Hant" << false;
        QTest::newRow("english into french") << english << QString() << "fr"
                                             << "fr" << false;
    }
    void aTargetEqualToTheSourceSwitches() {
        QFETCH(QString, text);
        QFETCH(QString, sourceLocale);
        QFETCH(QString, targetLocale);
        QFETCH(QString, expectedTarget);
        QFETCH(bool, switched);
        auto model = makeModel(text);
        if (!sourceLocale.isEmpty())
            model->setSourceCode(row(sourceLocale).id());
        model->setTargetLanguage(row(targetLocale));
        model->translate();
        // The switch happens inside translate() and stays in the model, so the picker and the
        // request agree on the new target.
        QCOMPARE(model->targetLanguage().locale, expectedTarget);
        // Text edited away from the recognised lines goes out whole, once.
        QCOMPARE(backend_.textRequests.size(), 1);
        QCOMPARE(backend_.textRequests.first().target.locale, expectedTarget);
        QCOMPARE(backend_.linesRequests.size(), 0);
        // The language's name alone: "English", never "English (Latin, United States)".
        if (switched)
            QCOMPARE(model->infoMessage(),
                     QStringLiteral("源语言与目标语言相同，已切换到 %1")
                         .arg(languageDisplayName(row(expectedTarget).locale)));
        else
            QVERIFY(!model->infoMessage());
    }

    void languageNamesComeFromTheUsersLocale() {
        QCOMPARE(languageDisplayName(QStringLiteral("en-Latn-US"), QLocale(QLocale::English)),
                 QStringLiteral("English (Latin, United States)"));
        // Just the beginning is compared, because the wording after it belongs to Qt's locale
        // data.
        QVERIFY(languageDisplayName(QStringLiteral("zh-Hans-CN"), QLocale(QLocale::Chinese))
                    .startsWith(QStringLiteral("中文")));
    }

    void aMissingKeyShowsTheMessageAndSendsNothing() {
        // Declared before the backend and the model, so it is destroyed after them; the client
        // factory below holds a reference to it.
        ClientFixture fixture;
        auto backend = makeTranslationBackend([&fixture](TranslationEngine) {
            return std::make_unique<DeepLClient>(fixture.keychain, fixture.http,
                                                 fixture.endpoints());
        });
        TextResultModel model({}, twoLines, QStringLiteral("Good morning"), services(*backend));
        TextResultView view(model);
        model.translate();
        // The key is looked up asynchronously, so the event loop has to run until the model has
        // given up.
        QTRY_VERIFY(!model.isTranslating());
        QCOMPARE(model.errorMessage(),
                 QStringLiteral("尚未填写 DeepL 的 API Key，请到 设置 › 翻译 中填写。"));
        // Both servers are checked, because a request to either would mean that the client went on
        // without a key.
        QVERIFY(fixture.server.requests().isEmpty());
        QVERIFY(fixture.paidServer.requests().isEmpty());
        // The view is never shown, so isVisible() would be false for all its children; isHidden()
        // tells the state of the widget itself.
        QVERIFY(!view.translationSection()->isHidden());
        QVERIFY(!view.retryButton()->isHidden());
    }

    // Cancelling has to do two things: signal the backend through the request's cancellation, and
    // make the model deaf to that request, since a reply may already be on its way.
    void cancelStopsTheRequestAndALateReplyChangesNothing() {
        auto model = makeModel(QStringLiteral("Good morning\nSee you soon"));
        model->translate();
        QCOMPARE(backend_.linesRequests.size(), 1);
        QVERIFY(!backend_.linesRequests.first().cancellation.isCancelled());
        model->cancelTranslation();
        QVERIFY(backend_.linesRequests.first().cancellation.isCancelled());
        QCOMPARE(model->infoMessage(), QStringLiteral("已取消翻译"));
        QVERIFY(!model->isTranslating());
        // The translation area stays open after a cancel, with the notice in place of a result.
        QVERIFY(model->showTranslation());

        // The fake lets done be called after the cancellation; the model has to drop the reply and
        // leave the notice as it was.
        backend_.linesRequests.first().done(QStringList{QStringLiteral("早上好")});
        QVERIFY(model->translation().isEmpty());
        QVERIFY(model->translatedLines().isEmpty());
        QCOMPARE(model->infoMessage(), QStringLiteral("已取消翻译"));
    }

    void closingTheWindowStopsTheRequest() {
        auto model = makeModel(QStringLiteral("typed by hand"));
        model->translate();
        QCOMPARE(backend_.textRequests.size(), 1);
        // discard() has to cancel as well, or the request would run on with nobody left to read
        // its answer.
        model->discard();
        QVERIFY(backend_.textRequests.first().cancellation.isCancelled());
    }

    // The backend keeps both requests, index 0 for the replaced one and index 1 for the current
    // one, and the test answers them in that order.
    void onlyTheLatestTranslationLands() {
        auto model = makeModel(QStringLiteral("Good morning\nSee you soon"));
        model->translate();
        model->translate();
        // The first request was stopped by the second; an answer it still gives is stale.
        QVERIFY(backend_.linesRequests.at(0).cancellation.isCancelled());
        backend_.linesRequests.at(0).done(QStringList{QStringLiteral("旧"), QStringLiteral("旧")});
        // A stale answer must not end the busy state either, because the second request is still
        // open.
        QVERIFY(model->isTranslating());
        QVERIFY(model->translation().isEmpty());

        // The second line comes back empty. It is left out of both results: no trailing line break
        // in the text and one entry instead of two among the translated lines.
        backend_.linesRequests.at(1).done(QStringList{QStringLiteral("早上好"), QString()});
        QVERIFY(!model->isTranslating());
        QCOMPARE(model->translation(), QStringLiteral("早上好"));
        QCOMPARE(model->translatedLines().size(), 1);
        QCOMPARE(model->translatedLines().first().text, QStringLiteral("早上好"));
    }

    void recognisedTextGoesOutOnceAsLines() {
        const QList<OCRLine> lines{
            {QStringLiteral("Title"), YUpRect::fromOriginAndSize(5, 50, 60, 10), 1},
            {QStringLiteral("Good morning"), YUpRect::fromOriginAndSize(5, 30, 60, 10), 1},
            {QStringLiteral("See you soon"), YUpRect::fromOriginAndSize(15, 10, 60, 10), 1}};
        // The text differs from the lines in whitespace alone: a blank line, an indent of two
        // spaces and a double space before "soon". That does not count as an edit, so the line
        // route is still taken.
        auto model = makeModel(QStringLiteral("Title\n\nGood morning\n  See you  soon"), lines);
        model->translate();
        QCOMPARE(backend_.linesRequests.size(), 1);
        QCOMPARE(backend_.textRequests.size(), 0);
        // The recognised strings are sent, not the pieces of the text: no indent and a single
        // space before "soon".
        QCOMPARE(backend_.linesRequests.first().lines,
                 QStringList({"Title", "Good morning", "See you soon"}));
        backend_.linesRequests.first().done(QStringList{
            QStringLiteral("标题"), QStringLiteral("早上好"), QStringLiteral("回头见")});
        // Laid out as the text was: the blank line and the indentation stay.
        QCOMPARE(model->translation(), QStringLiteral("标题\n\n早上好\n  回头见"));
        QCOMPARE(model->translatedLines().size(), 3);
    }

    // Chinese and English on one screen: the automatic source reads each line in its own
    // language, and the Chinese line, already in the target, stays as it is.
    void mixedChineseAndEnglishLinesGoFromTheirOwnLanguages() {
        const QList<OCRLine> lines{
            {QStringLiteral("会议纪要"), YUpRect::fromOriginAndSize(5, 50, 60, 10), 1},
            {QStringLiteral("The meeting was moved to Thursday afternoon"),
             YUpRect::fromOriginAndSize(5, 30, 60, 10), 1}};
        auto model = makeModel(
            QStringLiteral("会议纪要\nThe meeting was moved to Thursday afternoon"), lines);
        model->setTargetLanguage(row("zh-Hans"));
        model->translate();
        QCOMPARE(backend_.linesRequests.size(), 1);
        QCOMPARE(backend_.linesRequests.first().source->locale, QStringLiteral("en"));
        // One line goes out although the text has two, so the single reply has to find its way
        // back to the second line and not the first.
        QCOMPARE(backend_.linesRequests.first().lines,
                 QStringList{QStringLiteral("The meeting was moved to Thursday afternoon")});
        backend_.linesRequests.first().done(QStringList{QStringLiteral("会议改到了周四下午")});
        QCOMPARE(model->translation(), QStringLiteral("会议纪要\n会议改到了周四下午"));
        // One line already in the target language is no reason to switch the target, so no notice
        // appears.
        QVERIFY(!model->infoMessage());
    }

    // A failed batch leaves no partial result: the message is shown, no line counts as translated
    // and the badge stays hidden.
    void aFailedLineBatchIsShown() {
        auto model = makeModel(QStringLiteral("Good morning\nSee you soon"));
        TextResultView view(*model);
        model->translate();
        backend_.linesRequests.first().done(TranslationFailure{QStringLiteral("no lines")});
        QCOMPARE(model->errorMessage(), QStringLiteral("no lines"));
        QVERIFY(model->translatedLines().isEmpty());
        QVERIFY(view.badge()->isHidden());
    }

    // With an empty line list there is nothing to match the text against, so the line route is
    // never tried.
    void withoutLinesOnlyTheWholeTextIsTranslated() {
        auto model = makeModel(QStringLiteral("typed by hand"), {});
        model->translate();
        QVERIFY(backend_.linesRequests.isEmpty());
        backend_.textRequests.first().done(QStringLiteral("手打的"));
        QCOMPARE(model->translation(), QStringLiteral("手打的"));
    }

    void aFailureOfTheWholeTextIsShownWithRetry() {
        auto model = makeModel(QStringLiteral("Good morning"));
        TextResultView view(*model);
        // The checks below use isVisible() and a real mouse click, and both need a view that is on
        // screen.
        view.show();
        model->translate();
        QVERIFY(view.cancelButton()->isVisible());
        const QString markup = QStringLiteral("<i>quota</i> exceeded");
        backend_.textRequests.first().done(TranslationFailure{markup});
        QVERIFY(view.retryButton()->isVisible());
        QCOMPARE(view.errorLabel()->text(), markup);
        // text() returns the raw string in any format, so the format has to be checked too: as
        // rich text the label would swallow the tags of a message that comes from a server.
        QCOMPARE(view.errorLabel()->textFormat(), Qt::PlainText);
        // Retry starts a new request for the same text, so the list grows from one to two.
        QTest::mouseClick(view.retryButton(), Qt::LeftButton);
        QCOMPARE(backend_.textRequests.size(), 2);
    }

    void blankTextCannotBeTranslated() {
        auto model = makeModel(QStringLiteral(" \n "));
        TextResultView view(*model);
        QVERIFY(!view.translateButton()->isEnabled());
        // Called past the disabled button: the model refuses blank text by itself and does not
        // rely on the view.
        model->translate();
        QVERIFY(backend_.textRequests.isEmpty());
        QVERIFY(view.translationSection()->isHidden());
        // An edit in the editor has to reach the model, which in turn enables the button and
        // updates the count.
        view.editor()->setPlainText(QStringLiteral("hi"));
        QVERIFY(view.translateButton()->isEnabled());
        QCOMPARE(view.countLabel()->text(), QStringLiteral("2 字"));
        view.editor()->clear();
        QCOMPARE(view.countLabel()->text(), QStringLiteral("0 字"));
    }

    void choosingAnEngineStoresItAndClearsTheMessages() {
        auto model = makeModel(QStringLiteral("Good morning"));
        TextResultView view(*model);
        QCOMPARE(view.privacyLabel()->text(),
                 QStringLiteral("OCR 本地完成，译文由 DeepL 在线翻译"));
        model->translate();
        backend_.textRequests.first().done(TranslationFailure{QStringLiteral("x")});
        // The signal is raised directly, as a choice by the user would raise it; setting the
        // current index from code does not send activated(). Index 0 is the system engine, as the
        // next check shows.
        view.enginePicker()->activated(0);
        QCOMPARE(stored_, TranslationEngine::system);
        // The getter in services() still answers DeepL at this point, so the label has to follow
        // the choice and not ask that getter again.
        QCOMPARE(view.privacyLabel()->text(), QStringLiteral("OCR 与翻译均在本地完成"));
        QVERIFY(!model->errorMessage());
    }

    void copyingText() {
        QClipboard& clipboard = *QApplication::clipboard();
        auto empty = makeModel(QString());
        // A known content first, so that an unwanted write to the clipboard, even an empty one,
        // shows up.
        clipboard.setText(QStringLiteral("before"));
        empty->copyText();
        QCOMPARE(toasts_.last(), QStringLiteral("没有可复制的内容"));
        QCOMPARE(clipboard.text(), QStringLiteral("before"));
        empty->copyTranslation();
        QCOMPARE(toasts_.last(), QStringLiteral("没有可复制的内容"));

        // Blank text can be copied although it cannot be translated; just a text of length zero is
        // refused.
        auto spaces = makeModel(QStringLiteral("  "));
        spaces->copyText();
        QCOMPARE(clipboard.text(), QStringLiteral("  "));
        QCOMPARE(toasts_.last(), QStringLiteral("已复制原文"));
    }

    void copyingTheImage() {
        QClipboard& clipboard = *QApplication::clipboard();
        clipboard.setText(QStringLiteral("before"));
        // Without an image the clipboard keeps what it had, as with empty text.
        makeModel(QStringLiteral("x"))->copyImage();
        QCOMPARE(toasts_.last(), QStringLiteral("没有可复制的原图"));
        QCOMPARE(clipboard.text(), QStringLiteral("before"));

        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // The model is a temporary and is gone before the clipboard is read, so the copied data
        // must not depend on it.
        makeModel(QStringLiteral("x"), twoLines, image)->copyImage();
        QCOMPARE(toasts_.last(), QStringLiteral("已复制原图"));
        const QMimeData* data = clipboard.mimeData();
        QVERIFY(data && !data->hasUrls());
        QImage copied;
        // The bytes are decoded again instead of merely being looked for, which proves that they
        // form a readable PNG of 8 by 4 pixels.
        QVERIFY(copied.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
        QCOMPARE(copied.size(), QSize(8, 4));
    }

    // Two results with the same image and text still get a window each, listed in the order of
    // opening. Escape and close() both take a window off the list at once, without a turn of the
    // event loop.
    void windowsOpenOnePerResultAndLeaveTheListWhenClosed() {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        TextResultWindow* first = showOCRResultWindow(image, {QStringLiteral("a"), {}});
        TextResultWindow* second = showOCRResultWindow(image, {QStringLiteral("a"), {}});
        QCOMPARE(TextResultWindow::openWindows(), (QList<TextResultWindow*>{first, second}));
        QCOMPARE(first->windowTitle(), QStringLiteral("OCR 结果"));
        QCOMPARE(first->minimumSize(), QSize(900, 540));
        QCOMPARE(first->size(), QSize(940, 600));
        QTest::keyClick(first, Qt::Key_Escape);
        QCOMPARE(TextResultWindow::openWindows(), QList<TextResultWindow*>{second});
        second->close();
        QVERIFY(TextResultWindow::openWindows().isEmpty());
    }

    // Every word the engine was unsure of is marked in the editor where the user reads it,
    // indentation and blank lines of the layout text notwithstanding; a line the text no longer
    // shows as recognised gets no marks.
    void unsureWordsAreMarkedInTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("as recognised") << QStringLiteral("  总额¥286,450.00元\n\nwas 12 of 13")
                                       << QStringList{"¥286,450.00", "12", "13"};
        // "12" is still in the text, but the line no longer reads "was 12 of 13", so its marks go
        // while the untouched first line keeps its own.
        QTest::newRow("second line edited")
            << QStringLiteral("  总额¥286,450.00元\nwas 12") << QStringList{"¥286,450.00"};
        QTest::newRow("nothing as recognised") << QStringLiteral("other") << QStringList{};
    }
    void unsureWordsAreMarkedInTheText() {
        QFETCH(QString, text);
        QFETCH(QStringList, marked);
        // The last field lists the doubtful words as start and length within the line. {2, 11}
        // skips the two characters 总额 and covers "¥286,450.00"; {4, 2} and {10, 2} are "12" and
        // "13". In the first row the indent of two spaces moves the first mark to position 4 of
        // the text, and the blank line pushes "12" to position 22.
        const QList<OCRLine> lines{{QStringLiteral("总额¥286,450.00元"),
                                    YUpRect::fromOriginAndSize(5, 30, 60, 10),
                                    0.3F,
                                    {{2, 11}}},
                                   {QStringLiteral("was 12 of 13"),
                                    YUpRect::fromOriginAndSize(5, 10, 60, 10),
                                    0.4F,
                                    {{4, 2}, {10, 2}}}};
        auto model = makeModel(text, lines);
        TextResultView view(*model);
        QStringList read;
        for (const QTextEdit::ExtraSelection& selection : view.editor()->extraSelections()) {
            read.append(selection.cursor.selectedText());
            QCOMPARE(selection.format.underlineStyle(), QTextCharFormat::WaveUnderline);
        }
        QCOMPARE(read, marked);
        // isVisibleTo() asks whether the note would appear if the view were shown, so it works on
        // a view that is not on screen.
        QCOMPARE(view.unsureNote()->isVisibleTo(&view), !marked.isEmpty());
        // The rest needs a first mark, and first() must not be called on an empty list.
        if (marked.isEmpty())
            return;
        // The marks stay on their words while the user types before them.
        view.editor()->moveCursor(QTextCursor::Start);
        // The five typed characters push the first mark from position 4 to 9. They also edit its
        // line, yet the mark has to move along and not vanish.
        QTest::keyClicks(view.editor(), QStringLiteral("Sum: "));
        QCOMPARE(view.editor()->extraSelections().first().cursor.selectedText(), marked.first());
    }
};

// Widgets and the clipboard need a full QApplication, which this macro creates.
QTEST_MAIN(TextResultTest)
#include "tst_text_result.moc"
