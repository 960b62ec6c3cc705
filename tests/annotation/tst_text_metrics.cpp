/*
 * Checks the text measurements against Qt's own font metrics and against known character
 * sequences. The cases cover splitting text into the characters a reader sees, turning a requested
 * size into a pixel font, and measuring text with and without a wrapping width. Expected sizes are
 * taken from the font at run time or given as bounds, because the system font differs between
 * machines.
 */
#include "annotation/TextMetrics.h"

#include <QFontMetricsF>
#include <QTest>

class TextMetricsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void graphemeCount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("expected");
        QTest::newRow("empty") << QString() << qsizetype(0);
        QTest::newRow("latin") << QStringLiteral("abc") << qsizetype(3);
        QTest::newRow("chinese") << QStringLiteral("截图工具") << qsizetype(4);
        QTest::newRow("combining accent") << QStringLiteral("e\u0301a") << qsizetype(2);
        QTest::newRow("emoji outside the basic plane")
            << QStringLiteral("\U0001F600\U0001F600") << qsizetype(2);
        // Three surrogate pairs and two joiners make eight UTF-16 units, yet they count as one
        // character.
        QTest::newRow("family joined by zero-width joiners")
            << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467") << qsizetype(1);
        QTest::newRow("flag") << QStringLiteral("\U0001F1E8\U0001F1F3") << qsizetype(1);
        QTest::newRow("carriage return and line feed") << QStringLiteral("\r\n") << qsizetype(1);
    }

    void graphemeCount() {
        QFETCH(QString, text);
        QFETCH(qsizetype, expected);
        QCOMPARE(TextMetrics::graphemeCount(text), expected);
        // Joining the pieces must give the text back, so splitting may not drop or change a code
        // unit.
        QCOMPARE(TextMetrics::graphemes(text).join(QString()), text);
    }

    // Sizes are pixels whatever the screen's resolution says about points.
    void fontSizesArePixels() {
        const QFont font = TextMetrics::systemFont(20, QFont::DemiBold);
        QCOMPARE(font.pixelSize(), 20);
        QCOMPARE(font.weight(), QFont::DemiBold);
        QCOMPARE(TextMetrics::systemFont(0.2).pixelSize(), 1);
        // Neither NaN nor 1e300 can be converted to int with a defined result, so the size must be
        // brought into 1 to 100000 before the conversion.
        QCOMPARE(TextMetrics::systemFont(qQNaN()).pixelSize(), 1);
        QCOMPARE(TextMetrics::systemFont(1e300).pixelSize(), 100000);
    }

    void measuresLinesAndWrapping() {
        const QFont font = TextMetrics::systemFont(20);
        const QFontMetricsF metrics(font);
        const QSizeF oneLine = TextMetrics::measure(QStringLiteral("Vistrel"), font);
        QCOMPARE(oneLine.width(), metrics.horizontalAdvance(QStringLiteral("Vistrel")));
        QVERIFY(oneLine.height() >= 20);

        const QSizeF twoLines = TextMetrics::measure(QStringLiteral("Vistrel\nV"), font);
        // The widest line sets the width, so the short second line only adds height.
        QCOMPARE(twoLines.width(), oneLine.width());
        QCOMPARE(twoLines.height(), 2 * oneLine.height());

        const QString words = QStringLiteral("one two three four five six");
        const QSizeF wrapped = TextMetrics::measureWrapped(words, font, 80);
        QVERIFY(wrapped.width() <= 80);
        QVERIFY(wrapped.height() >= 3 * oneLine.height());

        QCOMPARE(TextMetrics::measure(QString(), font), QSizeF(0, 0));
    }

    // One long word wider than the wrapping width breaks inside the word.
    void longWordsBreakAnywhere() {
        const QFont font = TextMetrics::systemFont(20);
        // Without a space there is no word boundary to wrap at, and breaking at words alone would
        // leave one line far wider than 50.
        const QSizeF size = TextMetrics::measureWrapped(QString(40, u'w'), font, 50);
        QVERIFY(size.width() <= 50);
        QVERIFY(size.height() > 2 * QFontMetricsF(font).height());
    }
};

// Fonts need a GUI application object, which this macro creates and the guiless variant does not.
QTEST_MAIN(TextMetricsTest)
#include "tst_text_metrics.moc"
