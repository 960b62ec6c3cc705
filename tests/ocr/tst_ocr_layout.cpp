/*
 * Checks the steps before and after text recognition on hand-made input, so an expected value can
 * be worked out from the numbers in its row. The box tests feed positioned text to column
 * detection, line building and reading order, while the pixel tests paint small images and look at
 * the dividers, text regions, grey conversion and prepared regions that come out. Boxes and
 * dividers are y-up, whereas images and recognised words are y-down, so a row y of an image h high
 * appears in the results as h - y. The tests share no state beyond the box helper and can run in
 * any order.
 */
#include "ocr/OCRLayout.h"
#include "ocr/PageDividers.h"
#include "ocr/PhraseMerging.h"
#include "ocr/TextRegions.h"

#include <QTest>

using OCRService::Box;
using OCRService::Column;
using OCRService::Divider;

// The data tables pass these lists as columns, and addColumn and QFETCH need their types known to
// Qt's meta-type system.
Q_DECLARE_METATYPE(QList<Box>)
Q_DECLARE_METATYPE(QList<Column>)
Q_DECLARE_METATYPE(QList<Divider>)

namespace {

// A box by its left edge, top edge (y-up) and size, so rows read like the page from the top.
Box box(const QString& text, double left, double top, double width, double height,
        float confidence = 0.9F) {
    // The rectangle runs minX, minY, maxX, maxY, so the given top becomes maxY: left 10, top 100,
    // size 20 by 10 gives {10, 90, 30, 100}.
    return {text, YUpRect{left, top - height, left + width, top}, confidence};
}

} // namespace

// Qt Test calls each slot ending in _data before the slot of the same name, then runs that slot
// once per row; a renamed slot must keep its partner's name in step.
class OCRLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Expected columns are first and last pixel, both inclusive. The first one starts at 0 even
    // where its box starts at 10, but the last ends with its box, not at the page's edge.
    void columns_data() {
        QTest::addColumn<QList<Box>>("boxes");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<Column>>("expected");

        // Covers pixels 10 to 109, so the next box's left edge minus 110 is the gap under test.
        const Box left = box("left", 10, 100, 100, 20);
        QTest::newRow("gap of 24 on a narrow page splits")
            << QList<Box>{left, box("right", 134, 100, 100, 20)} << 400
            << QList<Column>{{0, 109}, {134, 233}};
        QTest::newRow("gap of 23 keeps one column")
            << QList<Box>{left, box("right", 133, 100, 100, 20)} << 400 << QList<Column>{{0, 232}};
        // The gap from a to b is 149 - 100 = 49 and is bridged; from b to c it is 299 - 249 = 50
        // and splits.
        QTest::newRow("2000 wide pages need 50")
            << QList<Box>{box("a", 0, 100, 100, 20), box("b", 149, 100, 100, 20),
                          box("c", 299, 100, 100, 20)}
            << 2000 << QList<Column>{{0, 248}, {299, 398}};
        QTest::newRow("low-confidence boxes vote when none is confident")
            << QList<Box>{box("a", 10, 100, 50, 20, 0.2F), box("b", 200, 100, 50, 20, 0.1F)} << 400
            << QList<Column>{{0, 59}, {200, 249}};
        // Same places as the row above, but one box at 0.9 is enough to leave the 0.1 box without
        // a column.
        QTest::newRow("confident boxes outvote the unsure")
            << QList<Box>{box("a", 10, 100, 50, 20), box("b", 200, 100, 50, 20, 0.1F)} << 400
            << QList<Column>{{0, 59}};
        QTest::newRow("too narrow") << QList<Box>{box("a", 0, 10, 2, 5)} << 2 << QList<Column>{};
        QTest::newRow("no boxes") << QList<Box>{} << 400 << QList<Column>{};
        // Unlike an empty list, which gives no column, a box starting at 500 on a 400 wide page
        // falls back to one column over all pixels.
        QTest::newRow("boxes outside the page give the whole page")
            << QList<Box>{box("a", 500, 10, 20, 5)} << 400 << QList<Column>{{0, 399}};
    }

    void columns() {
        QFETCH(QList<Box>, boxes);
        QFETCH(int, width);
        QFETCH(QList<Column>, expected);
        QCOMPARE(OCRService::detectColumns(boxes, width), expected);
    }

    // The text holds the blank lines and indentation, while the list of lines holds neither, so
    // each row states both.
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
        // With boxes 10 high, aa ends at 90 and bb starts at 81, a gap of 9; bb ends at 71 and cc
        // starts at 64, a gap of 7.
        QTest::newRow("a gap of 0.9 heights leaves a blank line, 0.7 does not")
            << QList<Box>{box("aa", 0, 100, 20, 10), box("bb", 0, 81, 20, 10),
                          box("cc", 0, 64, 20, 10)}
            << 400 << "aa\n\nbb\ncc" << QStringList{"aa", "bb", "cc"};
        // cd starts 240 - 200 = 40 pixels in, which makes 4 spaces; measured from the page's edge,
        // ab would be indented too.
        QTest::newRow("indentation from the column's leftmost box, not the margin")
            << QList<Box>{box("ab", 200, 100, 20, 10), box("cd", 240, 85, 20, 10)} << 400
            << "ab\n    cd" << QStringList{"ab", "cd"};
        // The centres are 95 and 89, exactly 6 apart at height 10, so the limit itself already
        // breaks the line.
        QTest::newRow("a centre 0.6 heights away starts a new line")
            << QList<Box>{box("ab", 0, 100, 20, 10), box("cd", 40, 94, 20, 10)} << 400
            << "ab\n    cd" << QStringList{"ab", "cd"};
        // Here the centres are 5.9 apart. The gap from 20 to 40 then becomes two spaces inside one
        // line instead of an indentation.
        QTest::newRow("a centre just inside 0.6 heights joins the line")
            << QList<Box>{box("ab", 0, 100, 20, 10), box("cd", 40, 94.1, 20, 10)} << 400 << "ab  cd"
            << QStringList{"ab  cd"};
        // The first box counts as two characters in 20 pixels, which keeps the average at 10 and
        // the gap at two spaces. Counting the code units of the sequence would shrink the average
        // and widen the gap.
        QTest::newRow("an emoji sequence is one character wide")
            << QList<Box>{box(QStringLiteral("a👨‍👩‍👧"), 0, 100, 20, 10),
                          box("b", 40, 100, 10, 10)}
            << 400 << QStringLiteral("a👨‍👩‍👧  b")
            << QStringList{QStringLiteral("a👨‍👩‍👧  b")};
        QTest::newRow("an image 2 pixels wide gives nothing")
            << QList<Box>{box("ab", 0, 10, 2, 5)} << 2 << QString() << QStringList{};
        // The boxes are 6100 pixels apart and form two columns, hence the blank line although both
        // have the same top.
        QTest::newRow("a huge image keeps its own pixel space")
            << QList<Box>{box("left", 100, 100, 400, 50), box("right", 6600, 100, 400, 50)} << 7200
            << QStringLiteral("left\n\nright") << QStringList{"left", "right"};
    }

    void layout() {
        QFETCH(QList<Box>, boxes);
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        // No dividers are passed, so gaps and positions alone decide the layout.
        const OCRResult result = OCRService::makeResult(boxes, width);
        QCOMPARE(result.text, text);
        QStringList lineTexts;
        for (const OCRLine& line : result.lines)
            lineTexts.append(line.text);
        QCOMPARE(lineTexts, lines);
    }

    // Lines read block by block: columns under a headline that spans them, a sidebar, panels
    // divided by an edge, bubbles on both sides of a chat, a form and numbered code lines.
    void readingOrder_data() {
        QTest::addColumn<QList<Box>>("boxes");
        QTest::addColumn<QList<Divider>>("dividers");
        QTest::addColumn<QStringList>("lines");

        // Lines 10 high at a pitch of 16, the columns' rows side by side.
        QList<Box> article{box("Headline over both columns", 10, 300, 500, 20)};
        // Tops fall at 260, 244 and 228. Left and right are appended in turn, so keeping the input
        // order would fail the expected column order.
        for (int row = 0; row < 3; ++row) {
            article.append(box(QStringLiteral("left %1").arg(row), 10, 260 - 16 * row, 200, 10));
            article.append(box(QStringLiteral("right %1").arg(row), 300, 260 - 16 * row, 200, 10));
        }
        // The sidebar's pitch is 24, so its second line at 236 lies between the columns' rows at
        // 244 and 228.
        article.append(box("sidebar 0", 700, 260, 150, 10));
        article.append(box("sidebar 1", 700, 236, 150, 10));
        QTest::newRow("columns under a headline, then the sidebar")
            << article << QList<Divider>{}
            << QStringList{"Headline over both columns",
                           "left 0",
                           "left 1",
                           "left 2",
                           "right 0",
                           "right 1",
                           "right 2",
                           "sidebar 0",
                           "sidebar 1"};

        QList<Box> shorter = article;
        // These tops, 212 and 196, lie below the right column's last line, which ends at 218; they
        // must still be read before that column starts.
        shorter.append(box("left 3", 10, 260 - 16 * 3, 200, 10));
        shorter.append(box("left 4", 10, 260 - 16 * 4, 200, 10));
        QTest::newRow("a left column longer than the right one")
            << shorter << QList<Divider>{}
            << QStringList{"Headline over both columns",
                           "left 0",
                           "left 1",
                           "left 2",
                           "left 3",
                           "left 4",
                           "right 0",
                           "right 1",
                           "right 2",
                           "sidebar 0",
                           "sidebar 1"};

        // The divider is vertical at x 80, from y 0 to 200. It stands between the names, which end
        // at 70 or earlier, and the messages, which start at 90.
        QTest::newRow("a panel edge parts a list from the text beside it")
            << QList<Box>{box("Alice", 10, 100, 60, 10), box("Hello there", 90, 100, 120, 10),
                          box("Bob", 10, 80, 40, 10), box("How are you", 90, 80, 120, 10)}
            << QList<Divider>{{Qt::Vertical, 80, 0, 200}}
            << QStringList{"Alice", "Bob", "Hello there", "How are you"};

        // The first box runs from 10 to 210, straight across the edge at 80.
        QTest::newRow("an edge that a line crosses parts nothing")
            << QList<Box>{box("Alice Hello", 10, 100, 200, 10), box("Bob", 10, 80, 40, 10),
                          box("How are you", 90, 80, 120, 10)}
            << QList<Divider>{{Qt::Vertical, 80, 0, 200}}
            << QStringList{"Alice Hello", "Bob", "How are you"};

        // The sides share no x range, yet the order follows the tops 300, 260 and 220 instead of
        // finishing the left side first.
        QTest::newRow("chat bubbles on both sides in turn")
            << QList<Box>{box("first on the left", 10, 300, 200, 10),
                          box("then on the right", 600, 260, 200, 10),
                          box("left again", 10, 220, 120, 10)}
            << QList<Divider>{}
            << QStringList{"first on the left", "then on the right", "left again"};

        // Rows lie 30 pixels apart, three line heights, against 6 in the article above. There the
        // columns are read whole; here each label is followed by its value.
        QTest::newRow("a form's labels and values row by row")
            << QList<Box>{box("Name", 10, 300, 40, 10),  box("Alice", 300, 300, 50, 10),
                          box("City", 10, 260, 40, 10),  box("Paris", 300, 260, 50, 10),
                          box("Phone", 10, 220, 50, 10), box("12345", 300, 220, 50, 10)}
            << QList<Divider>{} << QStringList{"Name", "Alice", "City", "Paris", "Phone", "12345"};

        // The second line's code starts at 110 instead of 70; the test collapses runs of spaces,
        // so that indentation does not show in the expected text.
        QTest::newRow("line numbers stay with their lines")
            << QList<Box>{box("1", 10, 300, 10, 10), box("int main() {", 70, 300, 120, 10),
                          box("2", 10, 284, 10, 10), box("return 0;", 110, 284, 90, 10),
                          box("3", 10, 268, 10, 10), box("}", 70, 268, 10, 10)}
            << QList<Divider>{} << QStringList{"1 int main() {", "2 return 0;", "3 }"};

        // Short times or dates at the end of some rows are no column of their own.
        QTest::newRow("a contact list's times stay with their names")
            << QList<Box>{box("Weekly Sync", 76, 742, 111, 15),
                          box("Mon", 321, 740, 23, 10),
                          box("Agenda: Q4 review, 45 min", 76, 714, 176, 13),
                          box("Zhang Wei", 77, 668, 80, 17),
                          box("12/14", 321, 663, 33, 11),
                          box("See you tomorrow", 76, 640, 120, 14)}
            << QList<Divider>{} << QStringList{"Weekly Sync", "Mon",   "Agenda: Q4 review, 45 min",
                                               "Zhang Wei",   "12/14", "See you tomorrow"};
    }

    void readingOrder() {
        QFETCH(QList<Box>, boxes);
        QFETCH(QList<Divider>, dividers);
        QFETCH(QStringList, lines);
        QStringList read;
        // The loop binds to a member of the returned temporary, which keeps the whole result alive
        // until the loop ends. Simplifying each text leaves only the order and grouping to
        // compare.
        for (const OCRLine& line : OCRService::makeResult(boxes, 900, dividers).lines)
            read.append(line.text.simplified());
        QCOMPARE(read, lines);
    }

    // A sidebar a few shades darker than the page and a light rule divide it; a small card
    // does not.
    void dividersOfPanelsAndRules() {
        QImage grey(400, 300, QImage::Format_Grayscale8);
        grey.fill(255);
        for (int y = 0; y < 300; ++y) {
            uchar* row = grey.scanLine(y);
            std::fill(row, row + 120, uchar(246));
            if (y == 200)
                std::fill(row + 150, row + 390, uchar(220));
            if (y >= 20 && y < 80)
                std::fill(row + 200, row + 260, uchar(200));
        }
        QList<Divider> found = findDividers(grey);
        // Positions may be one pixel off, since an edge lies between two pixels. The lambda reads
        // the list by reference, so it has to run before the expected dividers are removed below.
        const auto has = [&](Qt::Orientation orientation, double at, double from, double to) {
            return std::any_of(found.begin(), found.end(), [&](const Divider& d) {
                return d.orientation == orientation && std::abs(d.at - at) <= 1 &&
                       std::abs(d.from - from) <= 1 && std::abs(d.to - to) <= 1;
            });
        };
        QVERIFY(has(Qt::Vertical, 120, 0, 300));
        // The rule is painted in row 200 from the top, which is 300 - 200 = 100 in y-up.
        QVERIFY(has(Qt::Horizontal, 100, 150, 390));
        // y-up: the card spans 220 to 280 and is shorter than a divider.
        found.removeIf([](const Divider& d) {
            return (d.orientation == Qt::Vertical && d.at == 120) ||
                   (d.orientation == Qt::Horizontal && d.from == 150);
        });
        // With the two expected dividers gone, anything left is a false one, such as a side of the
        // 60 by 60 card.
        QVERIFY2(found.isEmpty(), qPrintable(QString::number(found.size())));
    }

    // A tool bar's icon and the caption of the panel beside it stand closer than a column
    // gap; the panel's edge still makes them two blocks, each read apart.
    void panelEdgePartsTextBlocks() {
        QImage grey(200, 140, QImage::Format_Grayscale8);
        grey.fill(30);
        for (int y = 0; y < 140; ++y) {
            uchar* row = grey.scanLine(y);
            // The strip and the panel differ by 14 shades and meet at x 48, which gives the edge
            // to find.
            std::fill(row, row + 48, uchar(51));
            std::fill(row + 48, row + 200, uchar(37));
            if (y >= 60 && y < 80) {
                // The icon ends at 34 and the caption starts at 56, so only 22 pixels lie between
                // them.
                std::fill(row + 14, row + 34, uchar(130)); // the icon
                for (int x = 56; x < 150; x += 8)          // the caption's letters
                    std::fill(row + x, row + x + 5, uchar(190));
            }
        }
        // The dividers are found first and handed on, because the region search takes the panel's
        // edge from them.
        const QList<QRect> regions = findTextRegions(grey, findDividers(grey));
        QCOMPARE(regions.size(), 2);
        // QRect::right() is the last pixel inside, so the icon's region may reach 47 at most.
        QVERIFY(regions[0].right() < 48);
        QVERIFY(regions[1].left() >= 48);
    }

    // Screens are turned grey in bands of rows: every row of a screen taller than a few bands,
    // of true colour or with a colour table, comes out as the whole image converts.
    void greyOfOpaqueScreens_data() {
        QTest::addColumn<QImage>("image");
        // An odd height leaves a shorter last band for any even band height, and the shades change
        // from row to row, so a skipped or repeated row shows up.
        QImage colours(90, 301, QImage::Format_RGB32);
        for (int y = 0; y < colours.height(); ++y)
            for (int x = 0; x < colours.width(); ++x)
                colours.setPixel(x, y, qRgb((x * 3 + y) % 256, (y * 7) % 256, (x * y) % 256));
        QTest::newRow("true colour") << colours;
        QTest::newRow("colour table")
            << colours.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    }

    void greyOfOpaqueScreens() {
        QFETCH(QImage, image);
        const QImage grey = flattenedGrey(image);
        const QImage whole = image.convertToFormat(QImage::Format_Grayscale8);
        QCOMPARE(grey.size(), image.size());
        // Only the 90 pixels of a row are compared: QImage pads rows to a multiple of four bytes,
        // here 92, and the padding has no defined content.
        for (int y = 0; y < grey.height(); ++y)
            QVERIFY2(std::equal(grey.constScanLine(y), grey.constScanLine(y) + grey.width(),
                                whole.constScanLine(y)),
                     qPrintable(QStringLiteral("row %1").arg(y)));
    }

    // A badge's light digit and a button's light label are text; the shape around them and a
    // toggle's thick knob are not.
    void lightStrokesInsideFilledShapes() {
        QImage grey(200, 40, QImage::Format_Grayscale8);
        grey.fill(255);
        // The loop includes rect.bottom() because QRect counts it as the last row inside.
        const auto fill = [&](QRect rect, uchar shade) {
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                std::fill_n(grey.scanLine(y) + rect.left(), rect.width(), shade);
        };
        fill(QRect(10, 6, 28, 28), 100); // the badge
        // Only 3 pixels wide, in contrast to the knob of 24 by 24 with the same shade on the same
        // shade of ground; thickness is what tells them apart.
        fill(QRect(22, 12, 3, 16), 255); // its digit, a stroke
        fill(QRect(60, 6, 52, 28), 100); // the toggle's track
        fill(QRect(84, 8, 24, 24), 255); // its knob
        fill(QRect(130, 14, 40, 3), 20); // text beside them
        fill(QRect(130, 24, 40, 3), 20);
        const PreparedRegion prepared = prepareRegion(grey, QRect(8, 4, 170, 32), 1.0);
        // Maps a page point into the prepared image: subtract the source's corner, scale, then add
        // the margin. With a source starting at 8 and a scale of 2, x 23 would land at 30 plus the
        // margin.
        const auto shade = [&](int x, int y) {
            const QPointF at =
                QPointF(x - prepared.source.left(), y - prepared.source.top()) * prepared.scale +
                QPointF(prepared.margin, prepared.margin);
            return prepared.image.pixelColor(at.toPoint()).lightness();
        };
        // The digit was painted 255 and must come out dark, while the badge's body, painted 100,
        // must come out light: prepared text is dark on light.
        QVERIFY2(shade(23, 20) < 128, "the badge's digit is lost");
        QVERIFY2(shade(14, 10) > 200, "the badge is left");
        QVERIFY2(shade(96, 20) > 200, "the knob reads as ink");
        QVERIFY2(shade(150, 15) < 128, "the text is lost");
    }

    // A negative origin in this table means that no origin is given; 0.0 is a real one and asks
    // for indentation.
    void lineSpacing_data() {
        QTest::addColumn<QList<Box>>("line");
        QTest::addColumn<double>("leftOrigin");
        QTest::addColumn<QString>("text");

        // Average character width 10: two letters in 20 pixels.
        QTest::newRow("30 widths apart give 30 spaces, 100 give the cap of 40")
            << QList<Box>{box("ab", 0, 100, 20, 10), box("cd", 320, 100, 20, 10),
                          box("ef", 1340, 100, 20, 10)}
            << -1.0 << QStringLiteral("ab") + QString(30, ' ') + "cd" + QString(40, ' ') + "ef";
        // cd starts 5 pixels before ab ends, and the words must still not run together.
        QTest::newRow("overlapping boxes still get one space")
            << QList<Box>{box("ab", 0, 100, 20, 10), box("cd", 15, 100, 20, 10)} << -1.0 << "ab cd";
        // The gap is 45 - 20 = 25 pixels, or 2.5 widths, which becomes 3 spaces.
        QTest::newRow("half a width rounds away from zero")
            << QList<Box>{box("ab", 0, 100, 20, 10), box("cd", 45, 100, 20, 10)} << -1.0
            << "ab   cd";
        QTest::newRow("indentation is capped at 40")
            << QList<Box>{box("ab", 1000, 100, 20, 10)} << 0.0 << QString(40, ' ') + "ab";
        // The box lies 50 pixels left of the origin, which would be -5 spaces and counts as none.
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
        // QCOMPARE leaves the test when it fails, so the lines below never index an empty list.
        QCOMPARE(result.lines.size(), 1);
        // b spans 89 to 103 and a 90 to 100, so both the bottom and the top come from b. The extra
        // parentheses keep the commas in the braces from splitting the macro's arguments.
        QCOMPARE(result.lines[0].rect, (YUpRect{10, 89, 60, 103}));
        QCOMPARE(result.lines[0].confidence, 0.4F);
    }

    void phrasesJoinCloseWordsOfOneLine() {
        // y-down word rectangles as the engine reports them in a 100 pixel high image.
        const QList<RecognisedWord> words{
            {QStringLiteral("你"), QRectF(10, 10, 16, 16), 0.9F, 1, {}, {}},
            {QStringLiteral("好"), QRectF(28, 10, 16, 16), 0.7F, 1, {}, {}},
            {QStringLiteral("Hello"), QRectF(50, 10, 40, 16), 0.9F, 1, {}, {}},
            {QStringLiteral("world"), QRectF(95, 10, 40, 16), 0.9F, 1, {}, {}},
            {QStringLiteral("far"), QRectF(300, 10, 24, 16), 0.9F, 1, {}, {}},
            {QStringLiteral("next"), QRectF(10, 40, 32, 16), 0.9F, 2, {}, {}},
        };
        // The image height is needed to turn the words' y-down rectangles into y-up boxes: 10 to
        // 26 becomes 74 to 90.
        const QList<Box> boxes = mergeIntoPhrases(words, 100);
        QStringList texts;
        for (const Box& b : boxes)
            texts.append(b.text);
        // Gaps of 2, 6 and 5 pixels join, with no space between the two Chinese characters; the
        // gap of 165 before "far" parts it, and "next" has a different line number, 2.
        QCOMPARE(texts, (QStringList{"你好 Hello world", "far", "next"}));
        QCOMPARE(boxes[0].rect, (YUpRect{10, 74, 135, 90}));
        QCOMPARE(boxes[2].rect, (YUpRect{10, 44, 42, 60}));
    }
};

// Images serve here as plain pixel memory, with no fonts or painting, so a core application
// without a GUI is enough.
QTEST_GUILESS_MAIN(OCRLayoutTest)
#include "tst_ocr_layout.moc"
