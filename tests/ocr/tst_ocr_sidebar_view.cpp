/*
 * Checks the sidebar widget by what a reader sees and clicks: labels, buttons, language pickers
 * and the marks in the text. Each test of the widget puts a view on its own model, acts through
 * clicks or model calls, and answers translations through the fake backend. The view follows the
 * model at once, so results are read straight after an answer. Backend and cache live as long as
 * the test object: recorded requests pile up unless a test clears them, and a text translated
 * earlier can come from the cache.
 */
#include "ocr/sidebar/OCRSidebarModel.h"
#include "ocr/sidebar/OCRSidebarView.h"
#include "support/FakeTranslationBackend.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <QTranslator>

namespace {

// The Spanish interface's texts for the bar, longer than the Chinese ones.
class SpanishTexts : public QTranslator {
public:
    // Looks up by source text alone, whatever the context. A text missing from the table gives a
    // null string, for which Qt falls back to the source, so the rest of the interface stays
    // Chinese.
    QString translate(const char*, const char* source, const char*, int count) const override {
        static const QHash<QString, QString> texts{
            {QStringLiteral("识别结果"), QStringLiteral("Texto reconocido")},
            {QStringLiteral("保留排版"), QStringLiteral("Mantener el diseño")},
            {QStringLiteral("重排段落"), QStringLiteral("Reorganizar párrafos")},
            {QStringLiteral("%1 字"), QStringLiteral("%1 caracteres")},
            {QStringLiteral("复制"), QStringLiteral("Copiar")},
            {QStringLiteral("关闭"), QStringLiteral("Cerrar")}};
        Q_UNUSED(count);
        return texts.value(QString::fromUtf8(source));
    }
    // A translator without a loaded file calls itself empty, and Qt then does not treat installing
    // it as a change of language. The texts here are in the code, so it has to say otherwise.
    [[nodiscard]] bool isEmpty() const override { return false; }
};

} // namespace

class SidebarViewTest : public QObject {
    Q_OBJECT

    FakeTranslationBackend backend_;
    // Not emptied between tests or data rows, so the same text with the same languages is
    // requested only once.
    TranslationCache cache_;

    // The engine is fixed, so only the text and the languages decide whether a translation is
    // found in the cache.
    OCRSidebarModel::Services services() {
        return {backend_, cache_, [] { return TranslationEngine::deepl; },
                *QApplication::clipboard()};
    }

private Q_SLOTS:
    // The default target follows the locale. With English fixed here, an English text goes into
    // Simplified Chinese, as the picker test expects.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void aModelWithoutTextOrLines() {
        OCRSidebarModel model(QString(), {}, {}, {}, services());
        OCRSidebarView view(model);
        QCOMPARE(view.width(), 320);
        // The text area shows a notice in place of the missing text, but the count stays at zero,
        // as the notice is not counted.
        QCOMPARE(view.textArea()->toPlainText(), QStringLiteral("未识别到文字"));
        QCOMPARE(view.countLabel()->text(), QStringLiteral("0 字"));
        QCOMPARE(view.titleLabel()->text(), QStringLiteral("识别结果"));
        // Translation works on the recognised lines, and there are none.
        QVERIFY(!view.translateButton()->isEnabled());
    }

    void translatingThenShowingThenBackToTheText() {
        const QList<OCRLine> lines{
            {QStringLiteral("Good morning"), YUpRect::fromOriginAndSize(0, 0, 50, 10), 1}};
        OCRSidebarModel model(QStringLiteral("Good morning"), lines, {}, {}, services());
        OCRSidebarView view(model);
        // A child of a hidden widget never counts as visible, so the view must be shown before the
        // spinner can be checked.
        view.show();
        // The space counts too: 4 + 1 + 7 = 12.
        QCOMPARE(view.countLabel()->text(), QStringLiteral("12 字"));

        QTest::mouseClick(view.translateButton(), Qt::LeftButton);
        QVERIFY(view.spinner()->isVisible());
        // A running translation blocks only a second one; copying and closing stay possible.
        QVERIFY(!view.translateButton()->isEnabled());
        QVERIFY(view.copyButton()->isEnabled());
        QVERIFY(view.closeButton()->isEnabled());

        backend_.linesRequests.first().done(QStringList{QStringLiteral("早上好")});
        QCOMPARE(view.titleLabel()->text(), QStringLiteral("翻译"));
        QVERIFY(!view.spinner()->isVisible());
        // Reflowing applies to the recognised text, so its button is off while a translation
        // shows.
        QVERIFY(!view.reflowButton()->isEnabled());
        QCOMPARE(view.translateButton()->text(), QStringLiteral("显示原文"));
        QCOMPARE(view.textArea()->toPlainText(), QStringLiteral("早上好"));
        QCOMPARE(view.countLabel()->text(), QStringLiteral("3 字"));

        // The same button now leads back: while a translation shows, a click removes it instead of
        // starting another.
        QTest::mouseClick(view.translateButton(), Qt::LeftButton);
        QCOMPARE(view.titleLabel()->text(), QStringLiteral("识别结果"));
        QCOMPARE(view.translateButton()->text(), QStringLiteral("翻译"));
        QVERIFY(view.reflowButton()->isEnabled());
    }

    void anErrorShowsAsPlainTextUntilTheNextTranslation() {
        backend_.linesRequests.clear();
        const QList<OCRLine> lines{
            {QStringLiteral("Hello there"), YUpRect::fromOriginAndSize(0, 0, 50, 10), 1}};
        OCRSidebarModel model(QStringLiteral("Hello there"), lines, {}, {}, services());
        OCRSidebarView view(model);
        view.show();
        model.translate();
        // A label left to detect the format itself would show "server" in bold. With plain text
        // the reader gets the message exactly as the service sent it, tags included.
        const QString markup = QStringLiteral("<b>server</b> said no");
        backend_.linesRequests.first().done(TranslationFailure{markup});
        QVERIFY(view.errorLabel()->isVisible());
        QCOMPARE(view.errorLabel()->text(), markup);
        QCOMPARE(view.errorLabel()->textFormat(), Qt::PlainText);
        // This request is never answered, which shows that the old error goes when a translation
        // starts and not when it ends.
        model.translate();
        QVERIFY(!view.errorLabel()->isVisible());
    }

    // The sidebar offers the languages the result window offers, named whole in the interface
    // language, and translates into the one picked.
    void theLanguagesArePickedWhereTheTranslateButtonIs() {
        backend_.linesRequests.clear();
        const QList<OCRLine> lines{{QStringLiteral("The weather is lovely today"),
                                    YUpRect::fromOriginAndSize(0, 0, 50, 10), 1}};
        OCRSidebarModel model(lines.first().text, lines, {}, {}, services());
        OCRSidebarView view(model);
        // The width stays as the view chose it, since the checks below are about whether
        // everything fits into it.
        view.resize(view.width(), 600);
        view.show();
        // Sizes and positions are final only once the layout has run, which showing the window
        // brings about.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QComboBox* source = view.sourcePicker();
        QComboBox* target = view.targetPicker();
        QCOMPARE(source->currentText(), QStringLiteral("自动检测"));
        QCOMPARE(target->currentData().toString(),
                 TranslationLanguage::lookup(QStringLiteral("zh-Hans"))->id());
        // The source has one entry more than the target: automatic detection, which makes no sense
        // as a language to translate into.
        QCOMPARE(source->count(), TranslationLanguage::all().size() + 1);
        QCOMPARE(target->count(), TranslationLanguage::all().size());
        QCOMPARE(target->itemText(
                     target->findData(TranslationLanguage::lookup(QStringLiteral("en"))->id())),
                 QStringLiteral("English"));
        for (QComboBox* picker : {source, target}) {
            // A picker narrower than its size hint would cut off the name of a language.
            QVERIFY2(picker->width() >= picker->sizeHint().width(),
                     qPrintable(QString::number(picker->width())));
            QVERIFY(view.rect().contains(picker->geometry()));
        }

        const int japanese =
            target->findData(TranslationLanguage::lookup(QStringLiteral("ja"))->id());
        target->setCurrentIndex(japanese);
        // Setting the index in code does not emit this signal, which Qt keeps for a choice made by
        // the user, so the test sends it to stand for the pick.
        Q_EMIT target->activated(japanese);
        QTest::mouseClick(view.translateButton(), Qt::LeftButton);
        QCOMPARE(backend_.linesRequests.size(), 1);
        QCOMPARE(backend_.linesRequests.first().target.locale, QStringLiteral("ja"));
        // The picker has to stay on the user's choice and not fall back to the default once a
        // translation starts.
        QCOMPARE(target->currentIndex(), japanese);
    }

    void theCloseButtonCallsTheOwner() {
        OCRSidebarModel model(QStringLiteral("x"), {}, {}, {}, services());
        int closes = 0;
        // The click reaches the owner through the model, which is where the owner leaves its
        // callback.
        model.onClose = [&closes] { ++closes; };
        OCRSidebarView view(model);
        QTest::mouseClick(view.closeButton(), Qt::LeftButton);
        QCOMPARE(closes, 1);
    }

    void theHeaderReadsWholeInEveryLanguage_data() {
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("count");
        QTest::newRow("Chinese") << false << QStringLiteral("识别结果")
                                 << QStringLiteral("1170 字");
        QTest::newRow("Spanish, longer")
            << true << QStringLiteral("Texto reconocido") << QStringLiteral("1170 caracteres");
    }

    // The title and the character count read whole and the small buttons stay icons, also in a
    // longer language and on a desktop whose icon theme has none of them.
    void theHeaderReadsWholeInEveryLanguage() {
        QFETCH(bool, spanish);
        QFETCH(QString, title);
        QFETCH(QString, count);
        SpanishTexts texts;
        // Must come before the view is built, as its labels take their texts then.
        if (spanish)
            QCoreApplication::installTranslator(&texts);
        // The sentence has 39 characters, so thirty copies make the 1170 of the expected count, a
        // number long enough to compete with the title for room.
        const QString text = QStringLiteral("Hola a todos, buenos días y bienvenidos").repeated(30);
        OCRSidebarModel model(text, {}, {}, {}, services());
        OCRSidebarView view(model);
        view.resize(view.width(), 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The view keeps the texts it was built with, so the Spanish ones can still be compared
        // afterwards. In the Chinese row nothing was installed and the call does nothing.
        QCoreApplication::removeTranslator(&texts);
        QCOMPARE(view.titleLabel()->text(), title);
        QCOMPARE(view.countLabel()->text(), count);
        for (QLabel* label : {view.titleLabel(), view.countLabel()}) {
            QVERIFY(label->isVisible());
            // A label at least as wide as its size hint shows its whole text.
            QVERIFY2(label->width() >= label->sizeHint().width(),
                     qPrintable(QStringLiteral("%1: %2 of %3")
                                    .arg(label->text())
                                    .arg(label->width())
                                    .arg(label->sizeHint().width())));
            QVERIFY(view.rect().contains(label->geometry()));
        }
        for (QToolButton* button : {view.reflowButton(), view.copyButton(), view.closeButton()}) {
            // With no text on the button, the tooltip is what names it, so that must not be empty
            // either.
            QVERIFY2(button->text().isEmpty(), qPrintable(button->text()));
            QVERIFY(!button->icon().isNull());
            QVERIFY(!button->toolTip().isEmpty());
            QVERIFY(view.rect().contains(button->geometry()));
        }
    }

    void charactersAreCountedAsAReaderSeesThem_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("chinese") << QStringLiteral("识别结果") << 4;
        // The family is three emoji held together by two joiners, 8 UTF-16 units that a reader
        // sees as one sign. With the two letters that makes 3, where the length of the string
        // would be 10.
        QTest::newRow("family emoji") << QStringLiteral("a👨‍👩‍👧b") << 3;
        // Two code points, the letter and its accent, drawn as one character.
        QTest::newRow("combining accent") << QStringLiteral("e\u0301") << 1;
        QTest::newRow("empty") << QString() << 0;
    }
    void charactersAreCountedAsAReaderSeesThem() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(userPerceivedLength(text), count);
    }

    // The words the engine was unsure of are marked as in the result window, with the note
    // that says what the marks mean, on the same words whether the text shows reflowed or as
    // recognised; a translation has none.
    void unsureWordsAreMarkedInTheText_data() {
        QTest::addColumn<QList<TextSpan>>("unsure");
        QTest::addColumn<QStringList>("marked");
        // Positions count in the text as recognised, line break and indent included: "12" starts
        // at 16 and "13" at 22. Reflowing turns the break and the two spaces into one space, so
        // the same words then start at 14 and 20 and the marks have to move with them.
        QTest::newRow("two figures")
            << QList<TextSpan>{{16, 2}, {22, 2}} << QStringList{"12", "13"};
        QTest::newRow("none") << QList<TextSpan>{} << QStringList{};
    }

    void unsureWordsAreMarkedInTheText() {
        QFETCH(QList<TextSpan>, unsure);
        QFETCH(QStringList, marked);
        backend_.linesRequests.clear();
        const QString text = QStringLiteral("Total paid\n  on 12 of 13 days");
        const QList<OCRLine> lines{
            {QStringLiteral("Total paid"), YUpRect::fromOriginAndSize(0, 20, 50, 10), 0.9F},
            {QStringLiteral("on 12 of 13 days"), YUpRect::fromOriginAndSize(0, 0, 50, 10), 0.4F}};
        OCRSidebarModel model(text, lines, {}, {}, services());
        model.setUnsureWords(unsure);
        OCRSidebarView view(model);
        view.show();
        // Reads the marks back from the text area. Only wavy underlines count, so a selection
        // added for another purpose would not be taken for an unsure word.
        const auto markedWords = [&] {
            QStringList words;
            for (const QTextEdit::ExtraSelection& selection : view.textArea()->extraSelections()) {
                if (selection.format.underlineStyle() == QTextCharFormat::WaveUnderline)
                    words.append(selection.cursor.selectedText());
            }
            return words;
        };
        // The view starts reflowed, so the marks are first checked at their moved positions and
        // after the click at the original ones.
        QCOMPARE(view.textArea()->toPlainText(), QStringLiteral("Total paid on 12 of 13 days"));
        QCOMPARE(markedWords(), marked);
        QCOMPARE(view.unsureNote()->isVisible(), !marked.isEmpty());
        QTest::mouseClick(view.reflowButton(), Qt::LeftButton);
        QCOMPARE(view.textArea()->toPlainText(), text);
        QCOMPARE(markedWords(), marked);
        QCOMPARE(view.unsureNote()->isVisible(), !marked.isEmpty());

        // Answered by the fake or found in the cache, the translation shows without waiting for
        // events, so both ways meet at the next check.
        model.translate();
        // A row after the first finds the translation in the cache.
        if (!backend_.linesRequests.isEmpty())
            backend_.linesRequests.first().done(
                QStringList{QStringLiteral("总共支付"), QStringLiteral("13 天中的 12 天")});
        QVERIFY(model.isShowingTranslation());
        // The translation contains 12 and 13 as well, but the positions belong to the recognised
        // text and would point at the wrong characters here.
        QVERIFY(markedWords().isEmpty());
        QVERIFY(!view.unsureNote()->isVisible());
    }
};

Q_DECLARE_METATYPE(QList<TextSpan>)

QTEST_MAIN(SidebarViewTest)
#include "tst_ocr_sidebar_view.moc"
