#include "GeometryPrinting.h"
#include "annotation/Annotation.h"
#include "annotation/TextMetrics.h"

#include <QTest>

#include <functional>
#include <limits>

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

        const YUpPoint lowLeft{10, 20};
        const YUpPoint highRight{110, 70};
        const YUpRect box{10, 20, 110, 70};
        const QList<YUpPoint> stroke{{300, 5}, {250, 40}, {280, 30}};
        const YUpRect strokeBox{250, 5, 300, 40};
        const QList<YUpPoint> none;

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
        QTest::newRow("vertical line")
            << Kind::line << YUpPoint{5, 9} << YUpPoint{5, 0} << none << YUpRect{5, 0, 5, 9};
        QTest::newRow("freehand ignores start and end")
            << Kind::freehand << lowLeft << highRight << stroke << strokeBox;
        QTest::newRow("freehand without points")
            << Kind::freehand << lowLeft << highRight << none << YUpRect{};
        QTest::newRow("mosaic with points")
            << Kind::mosaic << lowLeft << highRight << stroke << strokeBox;
        QTest::newRow("mosaic without points")
            << Kind::mosaic << highRight << lowLeft << none << box;
        QTest::newRow("emoji box is 1.2 font sizes")
            << Kind::emoji << YUpPoint{100, 100} << highRight << none << YUpRect{88, 88, 112, 112};
        QTest::newRow("step badge square")
            << Kind::step << YUpPoint{50, 60} << highRight << none << YUpRect{34, 44, 66, 76};
        QTest::newRow("tiled watermark is empty at start")
            << Kind::watermark << YUpPoint{40, 30} << highRight << none << YUpRect{40, 30, 40, 30};
    }

    void boundsPerKind() {
        QFETCH(Kind, kind);
        QFETCH(YUpPoint, start);
        QFETCH(YUpPoint, end);
        QFETCH(QList<YUpPoint>, points);
        QFETCH(YUpRect, expected);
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
        QTest::newRow("small size raised to 24") << QSize(200, 100) << 5.0 << QSizeF(24, 12);
        QTest::newRow("three font sizes wide") << QSize(200, 100) << 40.0 << QSizeF(120, 60);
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
        watermark.setText(QStringLiteral("ignored"));
        watermark.setWatermarkTiled(false);
        QCOMPARE(watermark.watermarkSize(), expected);
        QCOMPARE(watermark.bounds(),
                 YUpRect::fromOriginAndSize(100 - expected.width() / 2, 100 - expected.height() / 2,
                                            expected.width(), expected.height()));
    }

    void textWatermarkMeasuresItsText() {
        Annotation watermark(Kind::watermark, {100, 100}, {});
        watermark.setWatermarkTiled(false);
        QCOMPARE(watermark.watermarkSize(), QSizeF(0, 0));
        QCOMPARE(watermark.bounds(), (YUpRect{100, 100, 100, 100}));

        watermark.setWatermarkImage(QImage(0, 10, QImage::Format_ARGB32));
        watermark.setText(QStringLiteral("机密 Secret"));
        const QSizeF expected = TextMetrics::measure(
            watermark.text(), TextMetrics::systemFont(watermark.fontSize(), QFont::DemiBold));
        QCOMPARE(watermark.watermarkSize(), expected);
        QVERIFY(expected.width() > watermark.fontSize());
        // Wider text: semibold measures at least as wide as regular.
        QVERIFY(expected.width() >=
                TextMetrics::measure(watermark.text(), TextMetrics::systemFont(24)).width());
    }

    void verticalTextCells_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<YUpRect>("expected");
        // Cells are 25 pixels square at font size 20; the block hangs down from (10, 100).
        QTest::newRow("two letters and a trailing break")
            << QStringLiteral("ab\n") << YUpRect{10, 50, 60, 100};
        QTest::newRow("empty text is one cell") << QString() << YUpRect{10, 75, 35, 100};
        QTest::newRow("longest column sets the rows")
            << QStringLiteral("截图\n工具箱\n") << YUpRect{10, 25, 85, 100};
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

    void horizontalTextHangsFromStart() {
        QFETCH(QString, text);
        QFETCH(double, maxWidth);
        Annotation annotation(Kind::text, {10, 200}, {});
        annotation.setText(text);
        annotation.setTextMaxWidth(maxWidth);
        const YUpRect bounds = annotation.bounds();
        QCOMPARE(bounds.minX, 10.0);
        QCOMPARE(bounds.maxY, 200.0);
        QVERIFY(bounds.width() >= 1);
        QVERIFY(bounds.height() >= annotation.fontSize());
        QCOMPARE(bounds.width(), std::ceil(bounds.width()));
        QCOMPARE(bounds.height(), std::ceil(bounds.height()));
        const QSizeF measured = TextMetrics::measureWrapped(
            text, TextMetrics::systemFont(annotation.fontSize()), std::max(maxWidth, 1.0));
        QVERIFY(bounds.width() >= measured.width());
        QVERIFY(bounds.height() >= measured.height());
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
        QTest::newRow("other line breaks")
            << QStringLiteral("a\u0085b\u2028c\u2029d\u000Be") << QStringLiteral("a b c d e");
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
        QTest::newRow("right of the badge") << 32.0 << 100.0 << 0.0 << false << 16.0 << 6.4;
        QTest::newRow("small badge keeps a readable font and gap")
            << 10.0 << 100.0 << 0.0 << false << 9.0 << 4.0;
        QTest::newRow("fits inside the image") << 32.0 << 100.0 << 1000.0 << false << 16.0 << 6.4;
        QTest::newRow("moves left at the right edge")
            << 32.0 << 480.0 << 500.0 << true << 16.0 << 6.4;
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

        QCOMPARE(plate.width(), label.width() + labelFontSize);
        QCOMPARE(plate.height(), label.height() + 0.6 * labelFontSize);
        QCOMPARE(plate.midY(), badge.midY());
        if (expectLeft)
            QCOMPARE(plate.maxX, badge.minX - gap);
        else
            QCOMPARE(plate.minX, badge.maxX + gap);

        Annotation notAStep(Kind::rectangle, {centreX, 300}, {});
        notAStep.setText(QStringLiteral("Label"));
        QCOMPARE(notAStep.stepLabelRect(width), YUpRect{});
    }

    // Values from sliders and hand-edited settings never make a length NaN or infinite.
    void nonFiniteLengthsAreIgnored() {
        using Setter = void (Annotation::*)(double);
        using Getter = double (Annotation::*)() const;
        const std::vector<std::pair<Setter, Getter>> fields{
            {&Annotation::setLineWidth, &Annotation::lineWidth},
            {&Annotation::setOpacity, &Annotation::opacity},
            {&Annotation::setCornerRadius, &Annotation::cornerRadius},
            {&Annotation::setFontSize, &Annotation::fontSize},
            {&Annotation::setTextMaxWidth, &Annotation::textMaxWidth},
            {&Annotation::setTextBackgroundOpacity, &Annotation::textBackgroundOpacity},
            {&Annotation::setFillOpacity, &Annotation::fillOpacity},
            {&Annotation::setDimOpacity, &Annotation::dimOpacity},
            {&Annotation::setFeather, &Annotation::feather},
            {&Annotation::setMosaicIntensity, &Annotation::mosaicIntensity},
            {&Annotation::setMosaicBrushWidth, &Annotation::mosaicBrushWidth},
            {&Annotation::setBadgeSize, &Annotation::badgeSize},
            {&Annotation::setAngle, &Annotation::angle},
        };
        Annotation annotation(Kind::text, {0, 0}, {0, 0});
        for (const auto& [setter, getter] : fields) {
            (annotation.*setter)(7.5);
            for (double bad : {qQNaN(), qInf(), -qInf()}) {
                (annotation.*setter)(bad);
                QCOMPARE((annotation.*getter)(), 7.5);
            }
        }
        QVERIFY(std::isfinite(annotation.textBounds().height()));
    }

    // Every field of a new annotation, as a literal table.
    void defaults_data() {
        QTest::addColumn<QVariant>("actual");
        QTest::addColumn<QVariant>("expected");
        const Annotation a(Kind::arrow, {1, 2}, {3, 4});
        const auto row = [](const char* name, const QVariant& actual, const QVariant& expected) {
            QTest::newRow(name) << actual << expected;
        };
        row("1 id is set", !a.id().isNull(), true);
        row("2 kind", static_cast<int>(a.kind()), static_cast<int>(Kind::arrow));
        row("3 start", QPointF(a.start().x, a.start().y), QPointF(1, 2));
        row("4 end", QPointF(a.end().x, a.end().y), QPointF(3, 4));
        row("5 points", a.points().size(), qsizetype(0));
        row("6 text", a.text(), QString());
        row("7 color", a.color(), QColor::fromRgbF(1, 0, 0, 1));
        row("8 lineWidth", a.lineWidth(), 3.0);
        row("9 opacity", a.opacity(), 1.0);
        row("10 cornerRadius", a.cornerRadius(), 0.0);
        row("11 fontSize", a.fontSize(), 24.0);
        row("12 textOrientation", toRaw(a.textOrientation()), QStringLiteral("horizontal"));
        row("13 textMaxWidth", a.textMaxWidth(), 320.0);
        row("14 textBackgroundOpacity", a.textBackgroundOpacity(), 0.0);
        row("15 textBackgroundColor", a.textBackgroundColor().has_value(), false);
        row("16 textBackgroundRect", a.textBackgroundRect().has_value(), false);
        row("17 regionShape", toRaw(a.regionShape()), QStringLiteral("rectangle"));
        row("18 fillOpacity", a.fillOpacity(), 0.0);
        row("19 dimOpacity", a.dimOpacity(), 0.55);
        row("20 feather", a.feather(), 20.0);
        row("21 mosaicStyle", toRaw(a.mosaicStyle()), QStringLiteral("pixelate"));
        row("22 mosaicIntensity", a.mosaicIntensity(), 14.0);
        row("23 mosaicBrushWidth", a.mosaicBrushWidth(), 24.0);
        row("24 number", a.number(), qint64(1));
        row("25 badgeSize", a.badgeSize(), 32.0);
        row("26 angle", a.angle(), -30.0);
        row("27 watermarkImage", a.watermarkImage().isNull(), true);
        row("28 watermarkTiled", a.watermarkTiled(), true);
        row("29 watermarkStyle", toRaw(a.watermarkStyle()), QStringLiteral("diagonal"));
        row("a second annotation has its own id",
            a.id() == Annotation(Kind::arrow, {1, 2}, {3, 4}).id(), false);
    }
    void defaults() {
        QFETCH(QVariant, actual);
        QFETCH(QVariant, expected);
        QCOMPARE(actual, expected);
    }

    // A position that is not a finite number is refused and the previous one kept: it would
    // spread through every turn and escape every crop.
    void nonFinitePositionsAreRefused_data() {
        QTest::addColumn<double>("bad");
        QTest::newRow("NaN") << qQNaN();
        QTest::newRow("+inf") << qInf();
        QTest::newRow("-inf") << -qInf();
    }
    void nonFinitePositionsAreRefused() {
        QFETCH(double, bad);
        const Annotation created(Kind::rectangle, {bad, 5}, {6, bad});
        QCOMPARE(created.start(), (YUpPoint{0, 0}));
        QCOMPARE(created.end(), (YUpPoint{0, 0}));

        Annotation mark(Kind::text, {10, 20}, {30, 40});
        const QList<YUpPoint> stroke{{1, 2}, {3, 4}};
        const YUpRect plate{0, 0, 40, 10};
        mark.setPoints(stroke);
        mark.setTextBackgroundRect(plate);
        mark.setStart({bad, 1});
        mark.setEnd({1, bad});
        mark.setPoints({{5, 5}, {bad, 6}});
        mark.setTextBackgroundRect(YUpRect{0, bad, 40, 10});
        QCOMPARE(mark.start(), (YUpPoint{10, 20}));
        QCOMPARE(mark.end(), (YUpPoint{30, 40}));
        QCOMPARE(mark.points(), stroke);
        QCOMPARE(*mark.textBackgroundRect(), plate);

        // A transform that would carry a position out of the finite numbers leaves it too.
        mark.transformGeometry({bad, 0, 0, 1, 0, 0});
        QCOMPARE(mark.start(), (YUpPoint{10, 20}));
        QCOMPARE(mark.points(), stroke);
        mark.setTextBackgroundRect(std::nullopt);
        QVERIFY(!mark.textBackgroundRect());
    }

    // A length stored as ±DBL_MAX is held to ±100,000, so the box it sizes stays finite.
    void hugeLengthsAreHeld_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("emoji") << Kind::emoji;
        QTest::newRow("step") << Kind::step;
        QTest::newRow("text") << Kind::text;
        QTest::newRow("single image watermark") << Kind::watermark;
    }
    void hugeLengthsAreHeld() {
        QFETCH(Kind, kind);
        Annotation mark(kind, {50, 50}, {60, 60});
        mark.setText(QStringLiteral("Label"));
        mark.setWatermarkTiled(false);
        if (kind == Kind::watermark)
            mark.setWatermarkImage(QImage(40, 20, QImage::Format_ARGB32));
        for (const double huge :
             {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
            mark.setFontSize(huge);
            mark.setBadgeSize(huge);
            mark.setTextMaxWidth(huge);
            const YUpRect bounds = mark.bounds();
            QVERIFY(std::isfinite(bounds.minX) && std::isfinite(bounds.maxX) &&
                    std::isfinite(bounds.minY) && std::isfinite(bounds.maxY));
            QVERIFY(intersects(bounds, YUpRect{0, 0, 100, 100}));
        }
        using Setter = void (Annotation::*)(double);
        using Getter = double (Annotation::*)() const;
        const std::vector<std::pair<Setter, Getter>> lengths{
            {&Annotation::setLineWidth, &Annotation::lineWidth},
            {&Annotation::setCornerRadius, &Annotation::cornerRadius},
            {&Annotation::setFontSize, &Annotation::fontSize},
            {&Annotation::setTextMaxWidth, &Annotation::textMaxWidth},
            {&Annotation::setFeather, &Annotation::feather},
            {&Annotation::setMosaicIntensity, &Annotation::mosaicIntensity},
            {&Annotation::setMosaicBrushWidth, &Annotation::mosaicBrushWidth},
            {&Annotation::setBadgeSize, &Annotation::badgeSize},
        };
        for (const auto& [setter, getter] : lengths) {
            (mark.*setter)(1e300);
            QCOMPARE((mark.*getter)(), 100000.0);
            (mark.*setter)(-1e300);
            QCOMPARE((mark.*getter)(), -100000.0);
            (mark.*setter)(99999.5);
            QCOMPARE((mark.*getter)(), 99999.5);
        }
    }

    void copiesAreIndependentValues() {
        Annotation original(Kind::rectangle, {1, 2}, {3, 4});
        Annotation copy = original;
        copy.setStart({9, 9});
        copy.setPoints({{5, 5}});
        QCOMPARE(original.start(), (YUpPoint{1, 2}));
        QVERIFY(original.points().isEmpty());
        QCOMPARE(copy.id(), original.id());
    }

    // Every position moves, the text background plate included; sizes stay.
    void transformGeometryMovesEveryPosition() {
        Annotation text(Kind::text, {10, 20}, {30, 40});
        text.setPoints({{1, 2}});
        text.setTextBackgroundRect(YUpRect{0, 0, 40, 10});
        text.setFontSize(18);
        const YUpTransform clockwiseIn100Wide{0, -1, 1, 0, 0, 100};
        text.transformGeometry(clockwiseIn100Wide);
        QCOMPARE(text.start(), (YUpPoint{20, 90}));
        QCOMPARE(text.end(), (YUpPoint{40, 70}));
        QCOMPARE(text.points().constFirst(), (YUpPoint{2, 99}));
        QCOMPARE(*text.textBackgroundRect(), (YUpRect{0, 60, 10, 100}));
        QCOMPARE(text.fontSize(), 18.0);
    }

    void storedEnumerations() {
        QCOMPARE(toRaw(Annotation::RegionShape::lasso), QStringLiteral("lasso"));
        QCOMPARE(fromRaw<Annotation::RegionShape>(u"brush"), Annotation::RegionShape::brush);
        QCOMPARE(fromRaw<Annotation::MosaicStyle>(u"blur"), Annotation::MosaicStyle::blur);
        QCOMPARE(fromRaw<Annotation::TextOrientation>(u"vertical"),
                 Annotation::TextOrientation::vertical);
        QCOMPARE(fromRaw<Annotation::WatermarkStyle>(u"grid"), Annotation::WatermarkStyle::grid);
        QVERIFY(!fromRaw<Annotation::WatermarkStyle>(u"Grid"));
        QVERIFY(!fromRaw<Annotation::RegionShape>(u""));
        QCOMPARE(allCases<Annotation::RegionShape>().size(), std::size_t(4));
        for (auto shape : allCases<Annotation::RegionShape>())
            QCOMPARE(fromRaw<Annotation::RegionShape>(toRaw(shape)), shape);
        for (auto style : allCases<Annotation::WatermarkStyle>())
            QCOMPARE(fromRaw<Annotation::WatermarkStyle>(toRaw(style)), style);
        QCOMPARE(toRaw(Annotation::WatermarkStyle::horizontal), QStringLiteral("horizontal"));
        QCOMPARE(toRaw(Annotation::MosaicStyle::pixelate), QStringLiteral("pixelate"));
        QCOMPARE(toRaw(Annotation::TextOrientation::horizontal), QStringLiteral("horizontal"));
    }
};

QTEST_MAIN(AnnotationGeometryTest)
#include "tst_annotation_geometry.moc"
