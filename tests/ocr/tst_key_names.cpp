/*
 * Runs withKeyNamesMended over a table of texts as read, each beside the exact text it must give
 * back. The data function fills the table, and Qt Test calls the test function once per row, so
 * each row fails under its own name. Rows that must come back unchanged stand beside the mended
 * ones, so a rule made too eager fails here as well.
 */
#include "ocr/KeyNames.h"

#include <QTest>

class KeyNamesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void misreadControlIsMendedInCombinations_data() {
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("expected");
        QTest::newRow("l read as i")
            << QStringLiteral("Ctri+Alt+A") << QStringLiteral("Ctrl+Alt+A");
        QTest::newRow("l read as il") << QStringLiteral("Ctril+C") << QStringLiteral("Ctrl+C");
        QTest::newRow("l read as 1, second key")
            << QStringLiteral("Shift+Ctr1+S") << QStringLiteral("Shift+Ctrl+S");
        QTest::newRow("right already")
            << QStringLiteral("Ctrl+Alt+A") << QStringLiteral("Ctrl+Alt+A");
        // Same misread word as the first row, but without a plus it is no combination and stays.
        QTest::newRow("alone, no combination") << QStringLiteral("Ctri") << QStringLiteral("Ctri");
        QTest::newRow("plus with nothing after")
            << QStringLiteral("Ctri+") << QStringLiteral("Ctri+");
        QTest::newRow("other word") << QStringLiteral("Ctrie+A") << QStringLiteral("Ctrie+A");
        QTest::newRow("small c beside capitalised keys")
            << QStringLiteral("ctrl+Alt+A") << QStringLiteral("Ctrl+Alt+A");
        // Nothing here is capitalised, so the small c stays; in the row before, "Alt" and "A" make
        // it a capital.
        QTest::newRow("small letters throughout")
            << QStringLiteral("ctrl+c") << QStringLiteral("ctrl+c");
        QTest::newRow("small c and l read as I")
            << QStringLiteral("ctrI+Alt+A") << QStringLiteral("Ctrl+Alt+A");
        QTest::newRow("l read as lI")
            << QStringLiteral("ctrlI+Alt+A") << QStringLiteral("Ctrl+Alt+A");
        QTest::newRow("l read as it")
            << QStringLiteral("Ctrit+Alt+A") << QStringLiteral("Ctrl+Alt+A");
        // The misread letter is mended while the small case is kept.
        QTest::newRow("misread in small letters throughout")
            << QStringLiteral("ctri+c") << QStringLiteral("ctrl+c");
        // A 1 can be a misread l, yet a sum must come through untouched.
        QTest::newRow("sum of figures") << QStringLiteral("1+1") << QStringLiteral("1+1");
        QTest::newRow("letter key read small")
            << QStringLiteral("Ctrl+Alt+o") << QStringLiteral("Ctrl+Alt+O");
        QTest::newRow("letter key read small after a misread Ctrl")
            << QStringLiteral("Ctri+s") << QStringLiteral("Ctrl+S");
        QTest::newRow("small letter key with small keys")
            << QStringLiteral("ctrl+o") << QStringLiteral("ctrl+o");
        // A small a differs in shape from A, so it was read correctly; o and O differ only in
        // size.
        QTest::newRow("small letter that is no capital's likeness")
            << QStringLiteral("Ctrl+Alt+a") << QStringLiteral("Ctrl+Alt+a");
        QTest::newRow("small letter before the last key")
            << QStringLiteral("Ctrl+o+P") << QStringLiteral("Ctrl+o+P");
    }

    void misreadControlIsMendedInCombinations() {
        QFETCH(QString, read);
        QFETCH(QString, expected);
        QCOMPARE(withKeyNamesMended(read), expected);
    }
};

QTEST_APPLESS_MAIN(KeyNamesTest)
#include "tst_key_names.moc"
