// The languages of the editor sidebar's translation: each line read in its own, a target the
// engine reaches by default, and the one the user picks.
#include "SidebarLines.h"
#include "ocr/sidebar/OCRSidebarModel.h"
#include "ocr/sidebar/TranslationCache.h"
#include "support/FakeTranslationBackend.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <memory>

class SidebarLanguagesTest : public QObject {
    Q_OBJECT

    FakeTranslationBackend backend_;
    TranslationCache cache_;
    TranslationEngine engine_ = TranslationEngine::deepl;

    std::unique_ptr<OCRSidebarModel> makeModel(QList<OCRLine> lines = englishLines) {
        QStringList texts;
        for (const OCRLine& each : lines)
            texts.append(each.text);
        return std::make_unique<OCRSidebarModel>(
            texts.join(u'\n'), std::move(lines), QImage(), QPointF(),
            OCRSidebarModel::Services{backend_, cache_, [this] { return engine_; },
                                      *QGuiApplication::clipboard()});
    }

    void answer(qsizetype request, const QStringList& texts) {
        backend_.linesRequests.at(request).done(texts);
    }

private Q_SLOTS:
    void init() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        backend_.reaches = nullptr;
        backend_.linesRequests.clear();
        cache_.clear();
        engine_ = TranslationEngine::deepl;
    }

    // A screen mixing languages: each line goes from its own language, lines of one language in
    // one request; a line already in the target, or without letters, stays as it is.
    void mixedLinesGoFromTheirOwnLanguages() {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        auto model = makeModel(
            {line(QStringLiteral("The meeting was moved to Thursday afternoon"), 140),
             line(QStringLiteral("設定を保存しました"), 110), line(QStringLiteral("保存成功"), 80),
             line(QStringLiteral("Please bring the printed budget for next year"), 50),
             line(QStringLiteral("10:15"), 20)});
        model->translate();
        QCOMPARE(backend_.linesRequests.size(), 1);
        QCOMPARE(backend_.linesRequests[0].source->locale, QStringLiteral("en"));
        QCOMPARE(backend_.linesRequests[0].target.locale, QStringLiteral("zh-Hans"));
        QCOMPARE(backend_.linesRequests[0].lines.size(), 2);
        answer(0, {QStringLiteral("会议改到了周四下午"), QStringLiteral("请带上明年的预算")});
        // The Japanese line's request follows the English one's answer.
        QCOMPARE(backend_.linesRequests.size(), 2);
        QCOMPARE(backend_.linesRequests[1].source->locale, QStringLiteral("ja"));
        QCOMPARE(backend_.linesRequests[1].lines,
                 QStringList{QStringLiteral("設定を保存しました")});
        answer(1, {QStringLiteral("设置已保存")});
        QCOMPARE(
            model->displayedText(),
            QStringLiteral("会议改到了周四下午\n设置已保存\n保存成功\n请带上明年的预算\n10:15"));
    }

    // Out of the box the target is one the engine reaches from the text's language: the
    // interface language, else English, else another pair the offline engine has.
    void theDefaultTargetIsOneTheEngineReaches_data() {
        QTest::addColumn<TranslationEngine>("engine");
        QTest::addColumn<QStringList>("installed"); // source>target pairs; empty: all
        QTest::addColumn<QString>("target");
        QTest::newRow("online: the interface language")
            << TranslationEngine::deepl << QStringList{} << QStringLiteral("zh-Hans");
        QTest::newRow("offline with only English to Spanish")
            << TranslationEngine::system << QStringList{QStringLiteral("en>es")}
            << QStringLiteral("es");
        QTest::newRow("offline with no pair keeps the interface language, to say so")
            << TranslationEngine::system << QStringList{QStringLiteral("fr>es")}
            << QStringLiteral("zh-Hans");
    }
    void theDefaultTargetIsOneTheEngineReaches() {
        QFETCH(TranslationEngine, engine);
        QFETCH(QStringList, installed);
        QFETCH(QString, target);
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        engine_ = engine;
        if (!installed.isEmpty())
            backend_.reaches = [installed](TranslationEngine used, const TranslationLanguage& from,
                                           const TranslationLanguage& to) {
                return used != TranslationEngine::system ||
                       installed.contains(from.locale + u'>' + to.locale);
            };
        auto model = makeModel();
        QCOMPARE(model->targetLanguage().locale, target);
        model->translate();
        QCOMPARE(backend_.linesRequests.first().target.locale, target);
    }

    // A picked target holds, and a shown translation is made again in it; one the whole text
    // is already in says so and what to change.
    void aPickedTargetTranslatesAgainOrSaysWhatToChange() {
        auto model = makeModel();
        model->translate();
        answer(0, {QStringLiteral("一"), QStringLiteral("二")});
        model->setTargetLanguage(*TranslationLanguage::lookup(QStringLiteral("ja")));
        QCOMPARE(backend_.linesRequests.size(), 2);
        QCOMPARE(backend_.linesRequests[1].target.locale, QStringLiteral("ja"));
        answer(1, {QStringLiteral("いち"), QStringLiteral("に")});
        QCOMPARE(model->displayedText(), QStringLiteral("いち\nに"));

        model->clearTranslation();
        model->setTargetLanguage(*TranslationLanguage::lookup(QStringLiteral("en")));
        model->translate();
        QCOMPARE(backend_.linesRequests.size(), 2);
        QTRY_VERIFY(model->errorMessage().has_value());
        QVERIFY2(model->errorMessage()->contains(QStringLiteral("请换一个目标语言")),
                 qPrintable(*model->errorMessage()));
        QVERIFY(!model->isTranslating());
    }
};

QTEST_MAIN(SidebarLanguagesTest)
#include "tst_sidebar_languages.moc"
