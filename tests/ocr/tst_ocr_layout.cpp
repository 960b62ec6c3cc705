#include "ocr/OCRLayout.h"
#include "ocr/PhraseMerging.h"

#include <QTest>

using OCRService::Box;
using OCRService::Column;

Q_DECLARE_METATYPE(QList<Box>)
Q_DECLARE_METATYPE(QList<Column>)

namespace {

// A box by its left edge, top edge (y-up) and size, so rows read like the page from the top.
Box box(const QString& text, double left, double top, double width, double height,
        float confidence = 0.9F) {
    return {text, YUpRect{left, top - height, left + width, top}, confidence};
}

} // namespace

class OCRLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void columns_data() {
        QTest::addColumn<QList<Box>>("boxes");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<Column>>("expected");

        const Box left = box("left", 10, 100, 100, 20);
        QTest::newRow("gap of 24 on a narrow page splits")
            << QList<Box>{left, box("right", 134, 100, 100, 20)} << 400
            << QList<Column>{{0, 109}, {134, 233}};
        QTest::newRow("gap of 23 keeps one column")
            << QList<Box>{left, box("right", 133, 100, 100, 20)} << 400 << QList<Column>{{0, 232}};
        QTest::newRow("2000 wide pages need 50")
            << QList<Box>{box("a", 0, 100, 100, 20), box("b", 149, 100, 100, 20),
                          box("c", 299, 100, 100, 20)}
            << 2000 << QList<Column>{{0, 248}, {299, 398}};
        QTest::newRow("low-confidence boxes vote when none is confident")
            << QList<Box>{box("a", 10, 100, 50, 20, 0.2F), box("b", 200, 100, 50, 20, 0.1F)} << 400
            << QList<Column>{{0, 59}, {200, 249}};
        QTest::newRow("confident boxes outvote the unsure")
            << QList<Box>{box("a", 10, 100, 50, 20), box("b", 200, 100, 50, 20, 0.1F)} << 400
            << QList<Column>{{0, 59}};
        QTest::newRow("too narrow") << QList<Box>{box("a", 0, 10, 2, 5)} << 2 << QList<Column>{};
        QTest::newRow("no boxes") << QList<Box>{} << 400 << QList<Column>{};
        QTest::newRow("boxes outside the page give the whole page")
            << QList<Box>{box("a", 500, 10, 20, 5)} << 400 << QList<Column>{{0, 399}};
    }

    void columns() {
        QFETCH(QList<Box>, boxes);
        QFETCH(int, width);
        QFETCH(QList<Column>, expected);
        QCOMPARE(OCRService::detectColumns(boxes, width), expected);
    }

    void layout_data() {
        QTest::addColumn<QList<Box>>("boxes");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");

        // Average character width 10 in every row below (10 pixels a letter).
        QTest::newRow("two columns: left lines first, a blank line between")
            << QList<Box>{box("r1", 300, 100, 20, 10), box("l1", 10, 100, 20, 10),
                          box("l2", 10, 85, 20, 10), box("r2", 300, 85, 20, 10)}
            << 600 << "l1\nl2\n\nr1\nr2" << QStringList{"l1", "l2", "r1", "r2"};
        QTest::newRow("a gap of 0.9 heights leaves a blank line, 0.7 does not")
            << QList<Box>{box("aa", 0, 100, 20, 10), box("bb", 0, 81, 20, 10),
                          box("cc", 0, 64, 20, 10)}
            << 400 << "aa\n\nbb\ncc" << QStringList{"aa", "bb", "cc"};
        QTest::newRow("indentation from the column's leftmost box, not the margin")
            << QList<Box>{box("ab", 200, 100, 20, 10), box("cd", 240, 85, 20, 10)} << 400
            << "ab\n    cd" << QStringList{"ab", "cd"};
        QTest::newRow("a centre 0.6 heights away starts a new line")
            << QList<Box>{box("ab", 0, 100, 20, 10), box("cd", 40, 94, 20, 10)} << 400
            << "ab\n    cd" << QStringList{"ab", "cd"};
        QTest::newRow("a centre just inside 0.6 heights joins the line")
            << QList<Box>{box("ab", 0, 100, 20, 10), box("cd", 40, 94.1, 20, 10)} << 400 << "ab  cd"
            << QStringList{"ab  cd"};
        QTest::newRow("an emoji sequence is one character wide")
            << QList<Box>{box(QStringLiteral("a👨‍👩‍👧"), 0, 100, 20, 10),
                          box("b", 40, 100, 10, 10)}
            << 400 << QStringLiteral("a👨‍👩‍👧  b")
            << QStringList{QStringLiteral("a👨‍👩‍👧  b")};
        QTest::newRow("an image 2 pixels wide gives nothing")
            << QList<Box>{box("ab", 0, 10, 2, 5)} << 2 << QString() << QStringList{};
        QTest::newRow("a huge image keeps its own pixel space")
            << QList<Box>{box("left", 100, 100, 400, 50), box("right", 6600, 100, 400, 50)} << 7200
            << QStringLiteral("left\n\nright") << QStringList{"left", "right"};
    }

    void layout() {
        QFETCH(QList<Box>, boxes);
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        const OCRResult result = OCRService::makeResult(boxes, width);
        QCOMPARE(result.text, text);
        QStringList lineTexts;
        for (const OCRLine& line : result.lines)
            lineTexts.append(line.text);
        QCOMPARE(lineTexts, lines);
    }

    void lineSpacing_data() {
        QTest::addColumn<QList<Box>>("line");
        QTest::addColumn<double>("leftOrigin");
        QTest::addColumn<QString>("text");

        // Average character width 10: two letters in 20 pixels.
        QTest::newRow("30 widths apart give 30 spaces, 100 give the cap of 40")
            << QList<Box>{box("ab", 0, 100, 20, 10), box("cd", 320, 100, 20, 10),
                          box("ef", 1340, 100, 20, 10)}
            << -1.0 << QStringLiteral("ab") + QString(30, ' ') + "cd" + QString(40, ' ') + "ef";
        QTest::newRow("overlapping boxes still get one space")
            << QList<Box>{box("ab", 0, 100, 20, 10), box("cd", 15, 100, 20, 10)} << -1.0 << "ab cd";
        QTest::newRow("half a width rounds away from zero")
            << QList<Box>{box("ab", 0, 100, 20, 10), box("cd", 45, 100, 20, 10)} << -1.0
            << "ab   cd";
        QTest::newRow("indentation is capped at 40")
            << QList<Box>{box("ab", 1000, 100, 20, 10)} << 0.0 << QString(40, ' ') + "ab";
        QTest::newRow("a box left of the origin is not indented")
            << QList<Box>{box("ab", 0, 100, 20, 10)} << 50.0 << "ab";
    }

    void lineSpacing() {
        QFETCH(QList<Box>, line);
        QFETCH(double, leftOrigin);
        QFETCH(QString, text);
        const std::optional<double> origin =
            leftOrigin < 0 ? std::nullopt : std::optional<double>(leftOrigin);
        QCOMPARE(OCRService::lineText(line, origin), text);
    }

    void lineTakesTheUnionAndTheLeastConfidence() {
        const OCRResult result = OCRService::makeResult(
            {box("a", 10, 100, 20, 10, 0.8F), box("b", 40, 103, 20, 14, 0.4F)}, 400);
        QCOMPARE(result.lines.size(), 1);
        QCOMPARE(result.lines[0].rect, (YUpRect{10, 89, 60, 103}));
        QCOMPARE(result.lines[0].confidence, 0.4F);
    }

    void phrasesJoinCloseWordsOfOneLine() {
        // y-down word rectangles as the engine reports them in a 100 pixel high image.
        const QList<RecognisedWord> words{
            {QStringLiteral("你"), QRectF(10, 10, 16, 16), 0.9F, 1},
            {QStringLiteral("好"), QRectF(28, 10, 16, 16), 0.7F, 1},
            {QStringLiteral("Hello"), QRectF(50, 10, 40, 16), 0.9F, 1},
            {QStringLiteral("world"), QRectF(95, 10, 40, 16), 0.9F, 1},
            {QStringLiteral("far"), QRectF(300, 10, 24, 16), 0.9F, 1},
            {QStringLiteral("next"), QRectF(10, 40, 32, 16), 0.9F, 2},
        };
        const QList<Box> boxes = mergeIntoPhrases(words, 100);
        QStringList texts;
        for (const Box& b : boxes)
            texts.append(b.text);
        QCOMPARE(texts, (QStringList{"你好 Hello world", "far", "next"}));
        QCOMPARE(boxes[0].rect, (YUpRect{10, 74, 135, 90}));
        QCOMPARE(boxes[2].rect, (YUpRect{10, 44, 42, 60}));
    }
};

QTEST_GUILESS_MAIN(OCRLayoutTest)
#include "tst_ocr_layout.moc"
