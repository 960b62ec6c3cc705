// What an annotation holds: its defaults, the values it refuses or holds in range, its
// value semantics and the stable names of its enumerations.
#include "GeometryPrinting.h"
#include "annotation/Annotation.h"

#include <QTest>

#include <cmath>
#include <limits>

// Lets a Kind be a column of the table in hugeLengthsAreHeld_data.
Q_DECLARE_METATYPE(Annotation::Kind)

using Kind = Annotation::Kind;

class AnnotationValuesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Values from sliders and hand-edited settings never make a length NaN or infinite.
    void nonFiniteLengthsAreIgnored() {
        using Setter = void (Annotation::*)(double);
        using Getter = double (Annotation::*)() const;
        // Pairs of setter and getter let one loop check every field listed. A new length is
        // covered only once it is added here by hand.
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
        // 7.5 is the default of none of these fields, so a setter that fell back to the default
        // would be caught. It also shows that the opacities are stored as given, not held to 0 to
        // 1.
        for (const auto& [setter, getter] : fields) {
            (annotation.*setter)(7.5);
            for (double bad : {qQNaN(), qInf(), -qInf()}) {
                (annotation.*setter)(bad);
                QCOMPARE((annotation.*getter)(), 7.5);
            }
        }
        // The text box is sized from the fields just set, so it must come out finite after all the
        // refused values.
        QVERIFY(std::isfinite(annotation.textBounds().height()));
    }

    // Every field of a new annotation, as a literal table.
    void defaults_data() {
        // QVariant columns let a single table hold numbers, texts, colours and points.
        // Enumerations are entered by their stored name, or as an int for the kind.
        QTest::addColumn<QVariant>("actual");
        QTest::addColumn<QVariant>("expected");
        // This annotation lives only while the table is built; the rows hold copies of its values,
        // so the test slot never touches it.
        const Annotation a(Kind::arrow, {1, 2}, {3, 4});
        const auto row = [](const char* name, const QVariant& actual, const QVariant& expected) {
            QTest::newRow(name) << actual << expected;
        };
        // The id differs from one annotation to the next, so only its presence can be checked
        // here; the last row covers that it is unique.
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
        // For the optional fields the row checks that nothing is set, as there is no value to
        // compare.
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
        // Built from the same arguments, the two still differ: the id does not come from the
        // content.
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
        // Each point has one bad and one good coordinate. The point is refused as a whole, so
        // start is (0, 0) and not (0, 5); a new annotation has no earlier position to keep.
        const Annotation created(Kind::rectangle, {bad, 5}, {6, bad});
        QCOMPARE(created.start(), (YUpPoint{0, 0}));
        QCOMPARE(created.end(), (YUpPoint{0, 0}));

        Annotation mark(Kind::text, {10, 20}, {30, 40});
        const QList<YUpPoint> stroke{{1, 2}, {3, 4}};
        const YUpRect plate{0, 0, 40, 10};
        // Valid values go in first, so that the checks below can tell a value that was kept from
        // one that was reset.
        mark.setPoints(stroke);
        mark.setTextBackgroundRect(plate);
        mark.setStart({bad, 1});
        mark.setEnd({1, bad});
        // One bad point refuses the whole list: the good (5, 5) before it is not taken either, and
        // the old stroke stays complete.
        mark.setPoints({{5, 5}, {bad, 6}});
        mark.setTextBackgroundRect(YUpRect{0, bad, 40, 10});
        QCOMPARE(mark.start(), (YUpPoint{10, 20}));
        QCOMPARE(mark.end(), (YUpPoint{30, 40}));
        QCOMPARE(mark.points(), stroke);
        QCOMPARE(*mark.textBackgroundRect(), plate);

        // A transform that would carry a position out of the finite numbers leaves it too.
        mark.transformGeometry({bad, 0, 0, 1, 0, 0});
        // The bad factor multiplies x, which is not zero in start or in the stroke, so each of
        // their new positions would be non-finite.
        QCOMPARE(mark.start(), (YUpPoint{10, 20}));
        QCOMPARE(mark.points(), stroke);
        // No rectangle is a valid value and clears the plate, unlike a rectangle with a bad edge,
        // which leaves the old one in place.
        mark.setTextBackgroundRect(std::nullopt);
        QVERIFY(!mark.textBackgroundRect());
    }

    // A length stored as ±DBL_MAX is held to ±100,000, so the box it sizes stays finite.
    void hugeLengthsAreHeld_data() {
        // The box of each of these kinds is sized by a length, not spanned between start and end,
        // so an unlimited length could overflow it.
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
        // A tiled watermark has an empty box at start whatever its lengths, which would make the
        // check meaningless.
        mark.setWatermarkTiled(false);
        // With an image the watermark's width is a multiple of the font size, so the huge font
        // size reaches the box.
        if (kind == Kind::watermark)
            mark.setWatermarkImage(QImage(40, 20, QImage::Format_ARGB32));
        for (const double huge :
             {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
            // All three lengths are set for every kind, and each kind uses those that apply to it.
            mark.setFontSize(huge);
            mark.setBadgeSize(huge);
            mark.setTextMaxWidth(huge);
            const YUpRect bounds = mark.bounds();
            QVERIFY(std::isfinite(bounds.minX) && std::isfinite(bounds.maxX) &&
                    std::isfinite(bounds.minY) && std::isfinite(bounds.maxY));
            // Being finite is not enough: for both signs the box must still meet the square around
            // its start at (50, 50) and not end up somewhere else.
            QVERIFY(intersects(bounds, YUpRect{0, 0, 100, 100}));
        }
        using Setter = void (Annotation::*)(double);
        using Getter = double (Annotation::*)() const;
        // The opacities and the angle are not in this list; only the lengths are checked against
        // the limit.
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
            // A finite value beyond the limit is replaced by the limit, whereas NaN and infinity
            // leave the old value in place.
            QCOMPARE((mark.*getter)(), 100000.0);
            (mark.*setter)(-1e300);
            // The limit is symmetric: a negative length keeps its sign and is not raised to zero.
            QCOMPARE((mark.*getter)(), -100000.0);
            (mark.*setter)(99999.5);
            // Just inside the limit a value passes unchanged, so it is neither rounded nor cut off
            // early.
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
        // A copy keeps the id, so an edited copy can still be matched to its original; only
        // building a new annotation gives a new id.
        QCOMPARE(copy.id(), original.id());
    }

    void storedEnumerations() {
        QCOMPARE(toRaw(Annotation::RegionShape::lasso), QStringLiteral("lasso"));
        QCOMPARE(fromRaw<Annotation::RegionShape>(u"brush"), Annotation::RegionShape::brush);
        QCOMPARE(fromRaw<Annotation::MosaicStyle>(u"blur"), Annotation::MosaicStyle::blur);
        QCOMPARE(fromRaw<Annotation::TextOrientation>(u"vertical"),
                 Annotation::TextOrientation::vertical);
        QCOMPARE(fromRaw<Annotation::WatermarkStyle>(u"grid"), Annotation::WatermarkStyle::grid);
        // Names are matched with their case, and an unknown one gives an empty result instead of a
        // default style.
        QVERIFY(!fromRaw<Annotation::WatermarkStyle>(u"Grid"));
        QVERIFY(!fromRaw<Annotation::RegionShape>(u""));
        // Adding or removing a region shape has to be reflected in this number.
        QCOMPARE(allCases<Annotation::RegionShape>().size(), std::size_t(4));
        // The round trip also shows that no two shapes share a name, since the shared name could
        // lead back to only one of them.
        for (auto shape : allCases<Annotation::RegionShape>())
            QCOMPARE(fromRaw<Annotation::RegionShape>(toRaw(shape)), shape);
        for (auto style : allCases<Annotation::WatermarkStyle>())
            QCOMPARE(fromRaw<Annotation::WatermarkStyle>(toRaw(style)), style);
        // A renamed value would still pass the round trips above, so names are also compared with
        // literals.
        QCOMPARE(toRaw(Annotation::WatermarkStyle::horizontal), QStringLiteral("horizontal"));
        QCOMPARE(toRaw(Annotation::MosaicStyle::pixelate), QStringLiteral("pixelate"));
        QCOMPARE(toRaw(Annotation::TextOrientation::horizontal), QStringLiteral("horizontal"));
    }
};

// The text cases measure fonts, which needs the GUI application object this macro sets up.
QTEST_MAIN(AnnotationValuesTest)
#include "tst_annotation_values.moc"
