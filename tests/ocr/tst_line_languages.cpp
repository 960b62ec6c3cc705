// The language of each line of a recognised text, and the one most of it is written in.
#include "ocr/translation/LineLanguages.h"

#include <QTest>

class LineLanguagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The languages column runs parallel to lines, one locale for each line in the same order.
    void eachLineIsReadInItsOwnLanguage_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("languages"); // locales; empty: none
        QTest::addColumn<QString>("dominant");
        // Two lines are Chinese and two English, so counting lines would give a tie. The English
        // ones are far longer, against eight Chinese characters in the menus, and so English
        // dominates. The date has no language but keeps its place in the list.
        QTest::newRow("Chinese menus around an English document")
            << QStringList{QStringLiteral("文件 编辑 视图"),
                           QStringLiteral("The meeting was moved to Thursday afternoon"),
                           QStringLiteral("保存"),
                           QStringLiteral("Please bring the printed budget for next year"),
                           QStringLiteral("2026-12-18 10:15")}
            << QStringList{QStringLiteral("zh-Hans"), QStringLiteral("en"),
                           QStringLiteral("zh-Hans"), QStringLiteral("en"), QString()}
            << QStringLiteral("en");
        // Eight Latin letters among more than twice as many Chinese characters do not turn the
        // line English.
        QTest::newRow("English terms inside Chinese sentences")
            << QStringList{QStringLiteral("请在 Settings 中打开自动保存功能，然后重新启动程序"),
                           QStringLiteral("OK")}
            << QStringList{QStringLiteral("zh-Hans"), QStringLiteral("en")}
            << QStringLiteral("zh-Hans");
        // The kana in the first line mark it as Japanese although it shares characters with
        // Chinese; the second has no kana.
        QTest::newRow("Japanese among Chinese characters")
            << QStringList{QStringLiteral("設定を保存しました"), QStringLiteral("保存成功")}
            << QStringList{QStringLiteral("ja"), QStringLiteral("zh-Hans")} << QStringLiteral("ja");
        QTest::newRow("figures alone")
            << QStringList{QStringLiteral("¥286,450.00"), QStringLiteral("1920×1080")}
            << QStringList{QString(), QString()} << QString();
    }
    void eachLineIsReadInItsOwnLanguage() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, languages);
        QFETCH(QString, dominant);
        // The result is handed on to dominantLanguage together with lines, so both must keep the
        // same order.
        const QList<std::optional<TranslationLanguage>> found = lineLanguages(lines);
        QStringList locales;
        // A line without a language becomes a null string, which compares equal to the empty one
        // in the table.
        for (const std::optional<TranslationLanguage>& language : found)
            locales.append(language ? language->locale : QString());
        QCOMPARE(locales, languages);
        const std::optional<TranslationLanguage> most = dominantLanguage(lines, found);
        QCOMPARE(most ? most->locale : QString(), dominant);
    }
};

QTEST_GUILESS_MAIN(LineLanguagesTest)
#include "tst_line_languages.moc"
