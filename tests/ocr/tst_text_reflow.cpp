/*
 * Checks two decisions about recognised text: which line breaks survive when lines are joined into
 * paragraphs, and which single lines are worth translating. Each _data slot fills a table, and Qt
 * Test runs the slot of the same name once per row, handing the text to reflowText or the line to
 * isTranslatableLine. shouldJoinLines is also called directly, with the text so far and the next
 * line, because its answer depends on everything before the break and not just on the two
 * neighbouring lines.
 */
#include "ocr/TextReflow.h"

#include <QTest>

// Table columns hold their cells by meta type, so QFETCH can hand over an OCRLine only once the
// type is declared to Qt.
Q_DECLARE_METATYPE(OCRLine)

namespace {

// A line with confidence 1 in a rectangle three times wider than high unless told otherwise.
OCRLine line(const QString& text, float confidence = 1, double width = 60, double height = 20) {
    return {text, YUpRect{0, 0, width, height}, confidence};
}

// The accent is a separate combining mark: five UTF-16 units that read as four characters.
const QString kDecomposedCafe = QStringLiteral("cafe\u0301");
// Three emoji tied by two zero-width joiners: eight UTF-16 units that display as one character.
const QString kFamily = QStringLiteral("👨‍👩‍👧");

} // namespace

class TextReflowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reflow_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("latin lines join") << "Hello\nworld"
                                          << "Hello world";
        QTest::newRow("CJK lines join without space") << "你好\n世界"
                                                      << "你好世界";
        QTest::newRow("CJK meets latin") << "你好\nworld"
                                         << "你好\nworld";
        // The full stop wins over the lower-case start of the next line, which would otherwise
        // allow a join.
        QTest::newRow("sentence end") << "It ends.\nthen more"
                                      << "It ends.\nthen more";
        QTest::newRow("CJK sentence end") << "第一句。\n第二句"
                                          << "第一句。\n第二句";
        // The comma leaves the sentence open, so the capital in "Two" does not stop the join; in
        // the next row, without a comma, it does.
        QTest::newRow("comma before a capital") << "one,\nTwo"
                                                << "one, Two";
        QTest::newRow("capital starts anew") << "one\nTwo"
                                             << "one\nTwo";
        QTest::newRow("numbered items") << "1. first\n2. second"
                                        << "1. first\n2. second";
        QTest::newRow("bullets") << "• first\n• second"
                                 << "• first\n• second";
        // Leading digits alone do not make a list item. The dot after 2024 in the next row is what
        // keeps the break.
        QTest::newRow("digits and a space are no item") << "plan\n2024 budget"
                                                        << "plan 2024 budget";
        QTest::newRow("digits and a dot are an item") << "plan\n2024. budget"
                                                      << "plan\n2024. budget";
        // Breaks and the blank line stay, but each line loses its outer spaces and tabs, so "   y"
        // becomes "y".
        QTest::newRow("code keeps its lines") << "  if x {\n\n   y\n\t}  "
                                              << "if x {\n\ny\n}";
        // One code line keeps the break on both sides of it, although "then" alone would join.
        QTest::newRow("code in one line of the paragraph") << "say\nx = 1\nthen"
                                                           << "say\nx = 1\nthen";
        QTest::newRow("a link starts its own line") << "see\nwww.example.org"
                                                    << "see\nwww.example.org";
        QTest::newRow("https starts its own line") << "see\nhttps://x.y"
                                                   << "see\nhttps://x.y";
        // The address sits in the first line, yet the break between "later" and "and more" stays
        // too: the effect lasts for the following lines.
        QTest::newRow("nothing joins after an address") << "mail me@host\nlater\nand more"
                                                        << "mail me@host\nlater\nand more";
        QTest::newRow("nothing joins after a domain anywhere before")
            << "first line\nexample.com site\nthen\nmore"
            << "first line\nexample.com site\nthen\nmore";
        QTest::newRow("a domain right after a CJK character") << "访问example.com\nthen more"
                                                              << "访问example.com\nthen more";
        QTest::newRow("a domain glued to CJK on the next line") << "请看\n网站example.com"
                                                                << "请看\n网站example.com";
        QTest::newRow("blank lines survive") << "a\n\n\n\nb"
                                             << "a\n\n\n\nb";
        QTest::newRow("indentation goes") << "   Hello\n     world"
                                          << "Hello world";
        QTest::newRow("decomposed é joins like any letter")
            << kDecomposedCafe + "\nau lait" << kDecomposedCafe + " au lait";
        QTest::newRow("a symbol ends the line") << "like ✓\nmore"
                                                << "like ✓\nmore";
        // The sequence has to be judged whole; taken piece by piece it would end the line as ✓
        // does in the row above.
        QTest::newRow("an emoji sequence is one character, not a symbol")
            << "family " + kFamily + "\nmore"
            << "family " + kFamily + " more";
    }

    void reflow() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(reflowText(text), expected);
    }

    // The reflow keeps the link-and-address answer instead of searching the whole text again
    // for every line; the join test on its own must still agree with it.
    void joinTestSearchesTheWholeTextSoFar() {
        // The last line of the text so far is just "then"; the refusal comes from the address one
        // line earlier.
        QVERIFY(!shouldJoinLines("see me@x and\nthen", "more"));
        QVERIFY(!shouldJoinLines("www.a.b then", "more"));
        QVERIFY(shouldJoinLines("plain text and", "more"));
    }

    void translatable_data() {
        QTest::addColumn<OCRLine>("line");
        QTest::addColumn<bool>("expected");

        QTest::newRow("OK") << line("OK") << false;
        QTest::newRow("ABC") << line("ABC") << false;
        QTest::newRow("iPhone") << line("iPhone") << false;
        QTest::newRow("Abc") << line("Abc") << true;
        QTest::newRow("你好") << line("你好") << true;
        QTest::newRow("lone 好") << line("好") << false;
        QTest::newRow("aaaa") << line("aaaa") << false;
        QTest::newRow("AaAa is one letter repeated") << line("AaAa") << false;
        QTest::newRow("ab c") << line("ab c") << true;
        QTest::newRow("123") << line("123") << false;
        QTest::newRow("ab12345") << line("ab12345") << false;
        QTest::newRow("arrow first") << line("→ next step") << false;
        QTest::newRow("web address") << line("open example.com now") << false;
        QTest::newRow("address after CJK") << line("访问example.com") << false;
        // Same text as the next row: a 20 by 20 box has a ratio of 1 and is refused, while 60 by
        // 20 has a ratio of 3 and passes.
        QTest::newRow("small square mark") << line("你好", 1, 20, 20) << false;
        QTest::newRow("wide enough") << line("你好", 1, 60, 20) << true;
        QTest::newRow("unsure") << line("hello world", 0.2F) << false;
        // Zero is exempt from the lower limit that refuses 0.2 in the row above.
        QTest::newRow("confidence 0 passes") << line("hello world", 0) << true;
        // The limit is inclusive: 0.25 itself is still accepted.
        QTest::newRow("confidence 0.25 passes") << line("hello world", 0.25F) << true;
        QTest::newRow("blank") << line(" \n ") << false;
        QTest::newRow("mostly punctuation") << line("a.b.c!d?e;f") << false;
        QTest::newRow("decomposed é counts its mark as a letter") << line(kDecomposedCafe) << true;
        // Counting scalars gives four and counting visible characters gives three, so this row
        // pins down the count used for square boxes.
        QTest::newRow("three characters of four scalars in a square")
            << line(QStringLiteral("abe\u0301"), 1, 20, 20) << false;
        QTest::newRow("emoji with few letters") << line("ok " + kFamily) << false;
    }

    void translatable() {
        QFETCH(OCRLine, line);
        QFETCH(bool, expected);
        QCOMPARE(isTranslatableLine(line), expected);
    }
};

// Nothing here opens a window, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(TextReflowTest)
#include "tst_text_reflow.moc"
