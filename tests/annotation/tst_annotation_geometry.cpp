/*
 * Checks the boxes, text sizes and labels that an Annotation derives from its fields, and how an
 * affine transform moves its positions. QtTest runs each slot once per row of the slot with the
 * same name and "_data", and QFETCH picks the columns up by name, so names and types must agree in
 * both. Boxes that follow from plain arithmetic are written as literals. Where the size depends on
 * the installed fonts, the expectation is measured through TextMetrics instead, with the font the
 * annotation should use. All coordinates are y-up, so maxY is the top edge.
 */
#include "GeometryPrinting.h"
#include "annotation/Annotation.h"
#include "annotation/TextMetrics.h"

#include <QTest>

// Test columns travel as QVariant, so these types must be declared before addColumn and QFETCH can
// use them.
Q_DECLARE_METATYPE(YUpPoint)
Q_DECLARE_METATYPE(YUpRect)
Q_DECLARE_METATYPE(Annotation::Kind)

using Kind = Annotation::Kind;

class AnnotationGeometryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boundsPerKind_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<YUpPoint>("start");
        QTest::addColumn<YUpPoint>("end");
        QTest::addColumn<QList<YUpPoint>>("points");
        QTest::addColumn<YUpRect>("expected");

        // The stroke lies wholly outside the box of the two corners, so a kind that reads its
        // bounds from the wrong source cannot pass by chance.
        const YUpPoint lowLeft{10, 20};
        const YUpPoint highRight{110, 70};
        const YUpRect box{10, 20, 110, 70};
        const QList<YUpPoint> stroke{{300, 5}, {250, 40}, {280, 30}};
        const YUpRect strokeBox{250, 5, 300, 40};
        const QList<YUpPoint> none;

        // These six kinds take their box from start and end alone. The first row hands them a
        // stroke they must ignore; the second swaps the corners, so the box has to sort them into
        // minimum and maximum.
        for (const auto& [name, kind] : {std::pair{"rectangle", Kind::rectangle},
                                         {"ellipse", Kind::ellipse},
                                         {"line", Kind::line},
                                         {"arrow", Kind::arrow},
                                         {"highlight", Kind::highlight},
                                         {"spotlight", Kind::spotlight}}) {
            QTest::addRow("%s", name) << kind << lowLeft << highRight << stroke << box;
            QTest::addRow("%s drawn from the top right", name)
                << kind << highRight << lowLeft << none << box;
        }
        // The box is not widened by the line width: a vertical line has a box of zero width.
        QTest::newRow("vertical line")
            << Kind::line << YUpPoint{5, 9} << YUpPoint{5, 0} << none << YUpRect{5, 0, 5, 9};
        QTest::newRow("freehand ignores start and end")
            << Kind::freehand << lowLeft << highRight << stroke << strokeBox;
        // Freehand has no fallback to start and end, unlike the mosaic below, which uses them when
        // it has no points.
        QTest::newRow("freehand without points")
            << Kind::freehand << lowLeft << highRight << none << YUpRect{};
        QTest::newRow("mosaic with points")
            << Kind::mosaic << lowLeft << highRight << stroke << strokeBox;
        QTest::newRow("mosaic without points")
            << Kind::mosaic << highRight << lowLeft << none << box;
        // At font size 20 the box is 1.2 * 20 = 24 wide and centred on start: 100 - 12 = 88 to 100
        // + 12 = 112.
        QTest::newRow("emoji box is 1.2 font sizes")
            << Kind::emoji << YUpPoint{100, 100} << highRight << none << YUpRect{88, 88, 112, 112};
        // The badge keeps its default size of 32, so it reaches 16 to each side of (50, 60); the
        // font size of 20 plays no part.
        QTest::newRow("step badge square")
            << Kind::step << YUpPoint{50, 60} << highRight << none << YUpRect{34, 44, 66, 76};
        // A new watermark is tiled, and then its box shrinks to the start point although the test
        // gives it a text.
        QTest::newRow("tiled watermark is empty at start")
            << Kind::watermark << YUpPoint{40, 30} << highRight << none << YUpRect{40, 30, 40, 30};
    }

    void boundsPerKind() {
        QFETCH(Kind, kind);
        QFETCH(YUpPoint, start);
        QFETCH(YUpPoint, end);
        QFETCH(QList<YUpPoint>, points);
        QFETCH(YUpRect, expected);
        // Font size and text are set for every kind, which also shows that the kinds that don't
        // use them ignore them.
        Annotation annotation(kind, start, end);
        annotation.setPoints(points);
        annotation.setFontSize(20);
        annotation.setText(QStringLiteral("W"));
        QCOMPARE(annotation.bounds(), expected);
    }

    void watermarkSize_data() {
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<QSizeF>("expected");
        // The width is three font sizes but at least 24: 3 * 5 = 15 becomes 24. The height keeps
        // the image's proportions: 24 * 100 / 200 = 12.
        QTest::newRow("small size raised to 24") << QSize(200, 100) << 5.0 << QSizeF(24, 12);
        QTest::newRow("three font sizes wide") << QSize(200, 100) << 40.0 << QSizeF(120, 60);
        // The width rule holds for tall images too: 3 * 10 = 30 wide, and 30 * 100 / 50 = 60 high.
        QTest::newRow("tall image") << QSize(50, 100) << 10.0 << QSizeF(30, 60);
    }

    void watermarkSize() {
        QFETCH(QSize, imageSize);
        QFETCH(double, fontSize);
        QFETCH(QSizeF, expected);
        Annotation watermark(Kind::watermark, {100, 100}, {});
        QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::blue);
        watermark.setWatermarkImage(image);
        watermark.setFontSize(fontSize);
        // With both an image and a text set, the image decides the size.
        watermark.setText(QStringLiteral("ignored"));
        watermark.setWatermarkTiled(false);
        QCOMPARE(watermark.watermarkSize(), expected);
        // Untiled, the box is centred on start: a size of 24 by 12 at (100, 100) spans 88 to 112
        // across and 94 to 106 upwards.
        QCOMPARE(watermark.bounds(),
                 YUpRect::fromOriginAndSize(100 - expected.width() / 2, 100 - expected.height() / 2,
                                            expected.width(), expected.height()));
    }

    void textWatermarkMeasuresItsText() {
        Annotation watermark(Kind::watermark, {100, 100}, {});
        watermark.setWatermarkTiled(false);
        // With neither image nor text there is nothing to measure, and the box shrinks to the
        // start point.
        QCOMPARE(watermark.watermarkSize(), QSizeF(0, 0));
        QCOMPARE(watermark.bounds(), (YUpRect{100, 100, 100, 100}));

        // A QImage with a side of zero is null, so it counts as no image and the text is measured.
        watermark.setWatermarkImage(QImage(0, 10, QImage::Format_ARGB32));
        watermark.setText(QStringLiteral("机密 Secret"));
        const QSizeF expected = TextMetrics::measure(
            watermark.text(), TextMetrics::systemFont(watermark.fontSize(), QFont::DemiBold));
        QCOMPARE(watermark.watermarkSize(), expected);
        // Both sides of the comparison above come from TextMetrics, so this makes sure that they
        // are not both zero.
        QVERIFY(expected.width() > watermark.fontSize());
        // Wider text: semibold measures at least as wide as regular.
        QVERIFY(expected.width() >=
                TextMetrics::measure(watermark.text(), TextMetrics::systemFont(24)).width());
    }

    // Each line of the text becomes a column and each character a cell; the columns times the
    // longest column give the block. A trailing break opens one more, empty column: "ab" and a
    // break make 2 columns by 2 rows, 50 by 50.
    void verticalTextCells_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<YUpRect>("expected");
        // Cells are 25 pixels square at font size 20; the block hangs down from (10, 100).
        QTest::newRow("two letters and a trailing break")
            << QStringLiteral("ab\n") << YUpRect{10, 50, 60, 100};
        QTest::newRow("empty text is one cell") << QString() << YUpRect{10, 75, 35, 100};
        // Three columns, the last one empty, and three rows from the longer line: 75 by 75, so x
        // runs from 10 to 85 and y from 25 to 100.
        QTest::newRow("longest column sets the rows")
            << QStringLiteral("截图\n工具箱\n") << YUpRect{10, 25, 85, 100};
        // Cells count what a reader sees as one character: the three people joined by zero-width
        // joiners take one cell and the letter another, so the block is 25 wide and 50 high.
        QTest::newRow("joined emoji is one cell")
            << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467a")
            << YUpRect{10, 50, 35, 100};
    }

    void verticalTextCells() {
        QFETCH(QString, text);
        QFETCH(YUpRect, expected);
        Annotation annotation(Kind::text, {10, 100}, {});
        annotation.setTextOrientation(Annotation::TextOrientation::vertical);
        annotation.setFontSize(20);
        annotation.setText(text);
        QCOMPARE(annotation.bounds(), expected);
    }

    void horizontalTextHangsFromStart_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("maxWidth");
        QTest::newRow("empty") << QString() << 320.0;
        QTest::newRow("one word") << QStringLiteral("Vistrel") << 320.0;
        QTest::newRow("wrapped words") << QStringLiteral("one two three four five") << 90.0;
        QTest::newRow("no wrapping width") << QStringLiteral("ab") << 0.0;
        QTest::newRow("chinese") << QStringLiteral("截图后可以直接标注") << 100.0;
    }

    // The exact size depends on the fonts of the machine, so this checks rules that hold for any
    // font: the top left corner stays at start, and the sides are whole numbers that enclose the
    // measured text.
    void horizontalTextHangsFromStart() {
        QFETCH(QString, text);
        QFETCH(double, maxWidth);
        Annotation annotation(Kind::text, {10, 200}, {});
        annotation.setText(text);
        annotation.setTextMaxWidth(maxWidth);
        const YUpRect bounds = annotation.bounds();
        QCOMPARE(bounds.minX, 10.0);
        QCOMPARE(bounds.maxY, 200.0);
        // Empty text passes here too, so its box still has some width and the height of a line.
        QVERIFY(bounds.width() >= 1);
        QVERIFY(bounds.height() >= annotation.fontSize());
        QCOMPARE(bounds.width(), std::ceil(bounds.width()));
        QCOMPARE(bounds.height(), std::ceil(bounds.height()));
        // A wrapping width below 1 is measured as 1, which is what the row with width 0 relies on.
        const QSizeF measured = TextMetrics::measureWrapped(
            text, TextMetrics::systemFont(annotation.fontSize()), std::max(maxWidth, 1.0));
        QVERIFY(bounds.width() >= measured.width());
        QVERIFY(bounds.height() >= measured.height());
        // The row with width 0 is left out, since its box is at least 1 wide and so wider than its
        // limit.
        if (maxWidth >= 90)
            QVERIFY(bounds.width() <= maxWidth);
    }

    void stepLabel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only spaces and breaks") << QStringLiteral("  \n \r\n\t") << QString();
        QTest::newRow("two breaks become one space")
            << QStringLiteral("a\n\nb") << QStringLiteral("a b");
        QTest::newRow("carriage return and line feed")
            << QStringLiteral("a\r\nb") << QStringLiteral("a b");
        // Next line, line separator, paragraph separator and vertical tab count as breaks, not
        // just \n and \r.
        QTest::newRow("other line breaks")
            << QStringLiteral("a\u0085b\u2028c\u2029d\u000Be") << QStringLiteral("a b c d e");
        // Only the break itself turns into a space. The blanks on both sides of it stay, which
        // makes three between a and b, while the tab and the ideographic space at the ends are
        // trimmed.
        QTest::newRow("inner blanks stay, outer ones go")
            << QStringLiteral("\t a \u2028 b\u3000") << QStringLiteral("a   b");
        QTest::newRow("emoji and chinese")
            << QStringLiteral("第一步\n\U0001F600") << QStringLiteral("第一步 \U0001F600");
    }

    void stepLabel() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        Annotation step(Kind::step, {50, 50}, {});
        step.setText(text);
        QCOMPARE(step.stepLabel(), expected);
        // A label that is empty after trimming gets no plate.
        if (expected.isEmpty())
            QCOMPARE(step.stepLabelRect(), YUpRect{});
    }

    void stepLabelRect_data() {
        QTest::addColumn<double>("badgeSize");
        QTest::addColumn<double>("centreX");
        QTest::addColumn<double>("imageWidth"); // 0: none given
        QTest::addColumn<bool>("expectLeft");
        QTest::addColumn<double>("labelFontSize");
        QTest::addColumn<double>("gap");
        // The label font is half the badge, 32 / 2 = 16, and the gap a fifth of it, 6.4. The next
        // row meets the lower limits: 10 / 2 = 5 becomes 9, and a gap of 2 becomes 4.
        QTest::newRow("right of the badge") << 32.0 << 100.0 << 0.0 << false << 16.0 << 6.4;
        QTest::newRow("small badge keeps a readable font and gap")
            << 10.0 << 100.0 << 0.0 << false << 9.0 << 4.0;
        QTest::newRow("fits inside the image") << 32.0 << 100.0 << 1000.0 << false << 16.0 << 6.4;
        // The badge ends at 480 + 16 = 496, so a plate on the right would start at 502.4, beyond
        // the image width of 500.
        QTest::newRow("moves left at the right edge")
            << 32.0 << 480.0 << 500.0 << true << 16.0 << 6.4;
        // On the right the plate would start at 62.4, beyond 60. On the left it would have to end
        // at 24 - 6.4 = 17.6, too little for the label and its 16 of padding, so right wins.
        QTest::newRow("stays right when the left has no room")
            << 32.0 << 40.0 << 60.0 << false << 16.0 << 6.4;
    }

    void stepLabelRect() {
        QFETCH(double, badgeSize);
        QFETCH(double, centreX);
        QFETCH(double, imageWidth);
        QFETCH(bool, expectLeft);
        QFETCH(double, labelFontSize);
        QFETCH(double, gap);
        Annotation step(Kind::step, {centreX, 300}, {});
        step.setBadgeSize(badgeSize);
        step.setText(QStringLiteral("Label"));
        const QSizeF label = TextMetrics::measure(
            QStringLiteral("Label"), TextMetrics::systemFont(labelFontSize, QFont::Medium));
        const std::optional<double> width =
            imageWidth > 0 ? std::optional(imageWidth) : std::nullopt;
        const YUpRect plate = step.stepLabelRect(width);
        const YUpRect badge = step.bounds();

        // The padding adds up to one label font size across and 0.6 of it in height: 16 and 9.6
        // for a badge of 32.
        QCOMPARE(plate.width(), label.width() + labelFontSize);
        QCOMPARE(plate.height(), label.height() + 0.6 * labelFontSize);
        QCOMPARE(plate.midY(), badge.midY());
        if (expectLeft)
            QCOMPARE(plate.maxX, badge.minX - gap);
        else
            QCOMPARE(plate.minX, badge.maxX + gap);

        // Other kinds get no plate, even with a text set.
        Annotation notAStep(Kind::rectangle, {centreX, 300}, {});
        notAStep.setText(QStringLiteral("Label"));
        QCOMPARE(notAStep.stepLabelRect(width), YUpRect{});
    }

    // Every position moves, the text background plate included; sizes stay.
    void transformGeometryMovesEveryPosition() {
        Annotation text(Kind::text, {10, 20}, {30, 40});
        text.setPoints({{1, 2}});
        text.setTextBackgroundRect(YUpRect{0, 0, 40, 10});
        text.setFontSize(18);
        // Maps (x, y) to (y, 100 - x), so (10, 20) becomes (20, 90). The plate's corners turn with
        // it: 40 by 10 becomes 10 by 40, with y from 100 - 40 = 60 to 100.
        const YUpTransform clockwiseIn100Wide{0, -1, 1, 0, 0, 100};
        text.transformGeometry(clockwiseIn100Wide);
        QCOMPARE(text.start(), (YUpPoint{20, 90}));
        QCOMPARE(text.end(), (YUpPoint{40, 70}));
        QCOMPARE(text.points().constFirst(), (YUpPoint{2, 99}));
        QCOMPARE(*text.textBackgroundRect(), (YUpRect{0, 60, 10, 100}));
        QCOMPARE(text.fontSize(), 18.0);
    }
};

// Measuring text needs a GUI application object, which this macro creates before the slots run.
QTEST_MAIN(AnnotationGeometryTest)
#include "tst_annotation_geometry.moc"
