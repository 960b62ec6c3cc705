/*
 * Checks how the sidebar model requests, shows, caches and drops translations, and in what order
 * the cache forgets. The fake backend only records requests; a test answers one by calling its
 * callback, and so decides when and in which order answers arrive. Models made in one test share
 * the cache and report to the same recording fields, which are emptied before every test. The
 * cache is then tested alone, and main runs both classes under one application.
 */
#include "SidebarLines.h"
#include "ocr/sidebar/OCRSidebarModel.h"
#include "ocr/sidebar/TranslationCache.h"
#include "support/FakeTranslationBackend.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class SidebarModelTest : public QObject {
    Q_OBJECT

    FakeTranslationBackend backend_;
    TranslationCache cache_;
    // The model reads this through a function, so a test can switch engines between two
    // translations of the same model.
    TranslationEngine engine_ = TranslationEngine::deepl;
    // One entry for each time a model hands over translated lines, whether they came from the
    // backend or from the cache.
    QList<QList<OCRTranslatedLine>> applied_;
    int clears_ = 0;
    QStringList toasts_;

    // The offset of (5, 7) is what moves the lines: a rectangle at (10, 100) is applied at (15,
    // 107). The callbacks capture this object and the services refer to its fields, so a model
    // must not outlive it.
    std::unique_ptr<OCRSidebarModel> makeModel(QList<OCRLine> lines = englishLines,
                                               QImage image = {}) {
        auto model = std::make_unique<OCRSidebarModel>(
            QStringLiteral("The weather is lovely\ntoday we walk along the river"),
            std::move(lines), std::move(image), QPointF(5, 7),
            OCRSidebarModel::Services{backend_, cache_, [this] { return engine_; },
                                      *QGuiApplication::clipboard()});
        model->onApplyTranslation = [this](const QList<OCRTranslatedLine>& l) {
            applied_.append(l);
        };
        model->onClearTranslation = [this] { ++clears_; };
        model->onToast = [this](const QString& t) { toasts_.append(t); };
        return model;
    }

    // Calls the recorded callback directly, so the model has dealt with the answer when this
    // returns and no event loop is needed. Requests are numbered from zero in the order they were
    // sent.
    void answer(qsizetype request, const QStringList& texts) {
        backend_.linesRequests.at(request).done(texts);
    }

private Q_SLOTS:
    // The default target language depends on the locale, so it is fixed here; otherwise the
    // expected languages and cache keys would change with the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The same object serves all the tests and data rows, so its fields outlast each of them. A
    // translation left in the cache would be found by the next test, no request would be sent, and
    // answering request 0 would fail.
    void init() {
        backend_.linesRequests.clear();
        cache_.clear();
        engine_ = TranslationEngine::deepl;
        applied_.clear();
        clears_ = 0;
        toasts_.clear();
    }

    void translateShowsTheLinesMovedByTheOffsetAndCachesThem() {
        auto model = makeModel();
        model->translate();
        QVERIFY(model->isTranslating());
        QCOMPARE(backend_.linesRequests.size(), 1);
        // Valid only until another request is recorded, as a growing list may move its elements.
        const auto& request = backend_.linesRequests.first();
        QCOMPARE(request.engine, TranslationEngine::deepl);
        QCOMPARE(request.lines, QStringList({englishLines[0].text, englishLines[1].text}));
        // English text on an English desktop goes into Simplified Chinese.
        QCOMPARE(request.source->locale, QStringLiteral("en"));
        QCOMPARE(request.target.locale, QStringLiteral("zh-Hans"));

        // The first answer has a space on each side, which must be gone from the displayed text.
        answer(0, {QStringLiteral(" 今天天气很好 "), QStringLiteral("我们沿着河边走")});
        QVERIFY(!model->isTranslating());
        QVERIFY(model->isShowingTranslation());
        QCOMPARE(model->displayedText(), QStringLiteral("今天天气很好\n我们沿着河边走"));
        QCOMPARE(applied_.size(), 1);
        QCOMPARE(applied_[0].size(), 2);
        // Only the origin moves, by 5 across and 7 up; the size stays 200 by 20.
        QCOMPARE(applied_[0][0].rect, YUpRect::fromOriginAndSize(15, 107, 200, 20));
        QCOMPARE(cache_.size(), 1);
    }

    void aCacheHitAppliesAtOnceWithoutARequest() {
        auto first = makeModel();
        first->translate();
        answer(0, {QStringLiteral("一"), QStringLiteral("二")});

        // A second model has no translation of its own but looks in the same cache, so it can show
        // the first model's result.
        auto second = makeModel();
        QSignalSpy changes(second.get(), &OCRSidebarModel::changed);
        second->translate();
        QCOMPARE(backend_.linesRequests.size(), 1);
        QVERIFY(!second->isTranslating());
        QVERIFY(second->isShowingTranslation());
        // One application came from the first model's answer and one from the second model's cache
        // hit.
        QCOMPARE(applied_.size(), 2);
        QCOMPARE(second->translatedText(), QStringLiteral("一\n二"));

        // Another engine is another key.
        engine_ = TranslationEngine::baidu;
        second->clearTranslation();
        second->translate();
        QCOMPARE(backend_.linesRequests.size(), 2);
    }

    void aLateAnswerAfterAClearIsDropped_data() {
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("result") << true;
        QTest::newRow("failure") << false;
    }
    // The fake keeps the request after the clear, so its answer still arrives. The model has to
    // recognise it as outdated, and a late failure must stay as silent as a late result.
    void aLateAnswerAfterAClearIsDropped() {
        QFETCH(bool, succeeds);
        auto model = makeModel();
        model->translate();
        model->clearTranslation();
        // The callback runs although no translation had been shown yet.
        QCOMPARE(clears_, 1);
        QVERIFY(!model->isTranslating());

        if (succeeds)
            answer(0, {QStringLiteral("一"), QStringLiteral("二")});
        else
            backend_.linesRequests.first().done(TranslationFailure{QStringLiteral("boom")});
        QVERIFY(!model->isShowingTranslation());
        QVERIFY(!model->isTranslating());
        QVERIFY(!model->errorMessage());
        QVERIFY(applied_.isEmpty());
        QCOMPARE(cache_.size(), 0);
    }

    // A check that some translation is running would not be enough here: when the DeepL answer
    // lands, the Bing request is running, and the old text would be shown and stored as Bing's.
    void aSupersededRequestIsNeitherShownNorCached() {
        auto model = makeModel();
        model->translate();
        model->clearTranslation();
        engine_ = TranslationEngine::bing;
        model->translate();
        QCOMPARE(backend_.linesRequests.size(), 2);
        QVERIFY(model->isTranslating());

        // The first engine answers last-but-one, while the second request still runs.
        answer(0, {QStringLiteral("旧"), QStringLiteral("旧")});
        QVERIFY(applied_.isEmpty());
        QVERIFY(model->isTranslating());
        QCOMPARE(cache_.size(), 0);

        answer(1, {QStringLiteral("新"), QStringLiteral("新的")});
        QCOMPARE(model->translatedText(), QStringLiteral("新\n新的"));
        QCOMPARE(cache_.size(), 1);
        // The key joins the source lines with a newline and adds both languages and the engine.
        // Its language ids are longer than the tags sent to the backend: en-Latn-US here, en in a
        // request.
        const TranslationCacheKey bingKey{
            QStringList{englishLines[0].text, englishLines[1].text}.join(u'\n'),
            QStringLiteral("en-Latn-US"), QStringLiteral("zh-Hans-CN"), QStringLiteral("bing")};
        QCOMPARE(cache_.find(bingKey), QStringList({QStringLiteral("新"), QStringLiteral("新的")}));
    }

    // Stopping drops the pending answer as clearing does, but does not call the clear callback, so
    // the owner is not told to take anything away.
    void aStoppedModelDropsItsAnswerButKeepsWhatItShows() {
        auto model = makeModel();
        model->translate();
        model->stopTranslation();
        answer(0, {QStringLiteral("一"), QStringLiteral("二")});
        QVERIFY(applied_.isEmpty());
        QCOMPARE(cache_.size(), 0);
        QCOMPARE(clears_, 0);
    }

    void translateIsIgnoredWithoutLinesOrWhileOneRuns() {
        auto empty = makeModel({});
        // With nothing to translate the call must have no effect at all, not even a change signal.
        QSignalSpy changes(empty.get(), &OCRSidebarModel::changed);
        empty->translate();
        QVERIFY(backend_.linesRequests.isEmpty());
        QCOMPARE(changes.count(), 0);

        auto model = makeModel();
        model->translate();
        // The second call comes before any answer, so it would double the request if the model did
        // not look for one already running.
        model->translate();
        QCOMPARE(backend_.linesRequests.size(), 1);
    }

    void answersAreMatchedToLinesByIndex_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<double>>("lineYs");
        // The last column holds the bottom edges of the applied lines after the offset: 100 + 7 =
        // 107 for the first line and 60 + 7 = 67 for the second.
        QTest::newRow("fewer answers than lines")
            << QStringList{QStringLiteral("一")} << QStringList{QStringLiteral("一")}
            << QList<double>{107};
        QTest::newRow("extra answers ignored")
            << QStringList{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")}
            << QStringList{QStringLiteral("一"), QStringLiteral("二")} << QList<double>{107, 67};
        // The blank trims to nothing and its line is left out, but the second answer stays with
        // the second line at 67 and does not move up to 107.
        QTest::newRow("blank answer skips its line")
            << QStringList{QStringLiteral(" \n"), QStringLiteral("二")}
            << QStringList{QStringLiteral("二")} << QList<double>{67};
    }
    void answersAreMatchedToLinesByIndex() {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, shown);
        QFETCH(QList<double>, lineYs);
        auto model = makeModel();
        model->translate();
        answer(0, answers);
        QCOMPARE(model->translatedText(), shown.join(u'\n'));
        QCOMPARE(applied_.size(), 1);
        QList<double> ys;
        for (const OCRTranslatedLine& l : applied_[0])
            ys.append(l.rect.minY);
        QCOMPARE(ys, lineYs);
        // Cached as received, blanks and extras included.
        QCOMPARE(cache_.size(), 1);
    }

    // If the blanks were cached, trying again would find them and never reach the service. The
    // retry therefore has to send a second request, and it removes the error as soon as it starts,
    // before an answer.
    void anAllBlankAnswerIsAnErrorAndIsNotCached() {
        auto model = makeModel();
        model->translate();
        answer(0, {QStringLiteral(" "), QString()});
        QCOMPARE(model->errorMessage(), QStringLiteral("翻译服务没有返回内容，请重试。"));
        QVERIFY(!model->isShowingTranslation());
        QVERIFY(!model->isTranslating());
        QCOMPARE(cache_.size(), 0);
        model->translate();
        QCOMPARE(backend_.linesRequests.size(), 2);
        QVERIFY(!model->errorMessage());
    }

    void aFailureShowsItsMessage() {
        auto model = makeModel();
        model->translate();
        // The message of a failure is passed on word for word, and clearing removes it.
        backend_.linesRequests.first().done(
            TranslationFailure{QStringLiteral("尚未填写 DeepL 的 API Key")});
        QCOMPARE(model->errorMessage(), QStringLiteral("尚未填写 DeepL 的 API Key"));
        QVERIFY(!model->isTranslating());
        model->clearTranslation();
        QVERIFY(!model->errorMessage());
    }

    // The strokes fill 30 columns of 12 pixels, 360 of the 4000 in the line, so blue stays the
    // main colour and white the one that stands out. Colours are fractions of one: the blue of the
    // background is 200/255, about 0.78, and its red is 20/255, about 0.08, so a red above 0.7 can
    // only come from the strokes.
    void aTranslatedLineTakesTheColoursAroundIt() {
        QImage image(240, 160, QImage::Format_RGB32);
        image.fill(QColor(20, 40, 200));
        // Light text strokes inside the first line (y-up 100..120 is y-down 40..60).
        for (int x = 20; x < 200; x += 6)
            for (int y = 44; y < 56; ++y)
                image.setPixelColor(x, y, Qt::white);
        auto model = makeModel(englishLines, image);
        model->translate();
        answer(0, {QStringLiteral("一"), QStringLiteral("二")});
        const OCRTranslatedLine& first = applied_.at(0).at(0);
        QVERIFY(first.backgroundColor);
        QVERIFY(first.backgroundColor->blue > 0.7);
        QVERIFY(first.textColor);
        QVERIFY(first.textColor->red > 0.7);
    }

    // A new model starts reflowed, which joins the two recognised lines with a space. Switching
    // that off gives back the text with its line break.
    void reflowSwitchesTheShownTextOnly() {
        auto model = makeModel();
        QCOMPARE(model->displayedText(),
                 QStringLiteral("The weather is lovely today we walk along the river"));
        model->setReflowed(false);
        QCOMPARE(model->displayedText(), model->ocrText());
        QVERIFY(backend_.linesRequests.isEmpty());
    }

    void copyTextCopiesWhatIsShown() {
        QClipboard& clipboard = *QGuiApplication::clipboard();
        auto model = makeModel();
        // Without this the reflowed text would be copied, which differs from the recognised text
        // in its line break.
        model->setReflowed(false);
        model->copyText();
        QCOMPARE(clipboard.text(), model->ocrText());
        QCOMPARE(toasts_.last(), QStringLiteral("已复制原文"));

        model->translate();
        answer(0, {QStringLiteral("一"), QStringLiteral("二")});
        model->copyText();
        QCOMPARE(clipboard.text(), QStringLiteral("一\n二"));
        QCOMPARE(toasts_.last(), QStringLiteral("已复制译文"));
    }

    void copyTextOfBlankTextLeavesTheClipboardAlone() {
        QClipboard& clipboard = *QGuiApplication::clipboard();
        // A known text is put there first, so the last check can tell an untouched clipboard from
        // one that was emptied or overwritten.
        clipboard.setText(QStringLiteral("before"));
        OCRSidebarModel model(
            QStringLiteral(" \n "), {}, {}, {},
            {backend_, cache_, [] { return TranslationEngine::system; }, clipboard});
        model.onToast = [this](const QString& t) { toasts_.append(t); };
        model.copyText();
        QCOMPARE(toasts_, QStringList{QStringLiteral("没有可复制的内容")});
        QCOMPARE(clipboard.text(), QStringLiteral("before"));
    }
};

class TranslationCacheTest : public QObject {
    Q_OBJECT

    static TranslationCacheKey key(int i) {
        // Only the text differs between keys, so each number is an entry of its own.
        return {QString::number(i), QStringLiteral("auto"), QStringLiteral("en-Latn-US"),
                QStringLiteral("deepl")};
    }

private Q_SLOTS:
    // The cache holds 16 entries and drops the one stored first. Keys 0 to 15 fill it, key 16
    // pushes out 0 and key 17 pushes out 1. Neither the lookup of 0 nor the second store of 1
    // delays that; a cache that dropped the least recently used entry would have lost 2 first.
    void theSeventeenthKeyEvictsTheFirstStoredEvenAfterAHit() {
        TranslationCache cache;
        for (int i = 0; i < 16; ++i)
            cache.store(key(i), {QString::number(i)});
        QVERIFY(cache.find(key(0)));
        // Storing again keeps the key's place in the order.
        cache.store(key(1), {QStringLiteral("again")});
        cache.store(key(16), {QStringLiteral("16")});
        QCOMPARE(cache.size(), 16);
        QVERIFY(!cache.find(key(0)));
        QCOMPARE(cache.find(key(1)), QStringList{QStringLiteral("again")});
        cache.store(key(17), {QStringLiteral("17")});
        QVERIFY(!cache.find(key(1)));
        QVERIFY(cache.find(key(2)));
    }
};

// Written out because two test classes run in one program. The application comes first, since the
// clipboard needs it, and the results are combined so that a failure in either class keeps the
// exit status from being zero.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    int status = 0;
    SidebarModelTest model;
    status |= QTest::qExec(&model, argc, argv);
    TranslationCacheTest cache;
    status |= QTest::qExec(&cache, argc, argv);
    return status;
}

#include "tst_ocr_sidebar_model.moc"
