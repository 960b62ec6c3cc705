/*
 * Checks how translated lines of recognised text become text marks laid over the original picture.
 * A median line height gives neighbouring lines a common starting size, the size then shrinks
 * until the text fits its box, and the colours are chosen to stay readable. makeTranslationOverlay
 * turns a line into a finished mark, or into nothing when no useful text or room is left.
 */
#include "GeometryPrinting.h"
#include "annotation/CanvasOverlays.h"
#include "annotation/TextMetrics.h"

#include <QTest>

// An empty optional stands for a colour that could not be sampled, so the tables have to carry the
// optional itself.
Q_DECLARE_METATYPE(std::optional<RGBAColor>)

namespace {

// Just the height and the position vary; the text and the missing colours play no part in the
// reference height.
OCRTranslatedLine lineOfHeight(double height, double y = 0) {
    return {YUpRect{0, y, 200, y + height}, QStringLiteral("x"), std::nullopt, std::nullopt};
}

// The right edge at 400 is what the overlay test below cuts its lines against.
const YUpRect image{0, 0, 400, 300};

} // namespace

class CanvasOverlaysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsTheReferenceHeight_data() {
        QTest::addColumn<QList<double>>("heights");
        QTest::addColumn<double>("median");
        // Sorted, the heights are 20, 21, 22, 40, and index 4 / 2 = 2 gives 22.
        QTest::newRow("even count takes the upper middle") << QList<double>{40, 20, 22, 21} << 22.0;
        QTest::newRow("odd count") << QList<double>{5, 30, 10} << 10.0;
        // Were the zeros counted, the median of 0, 0, 12 would be 0.
        QTest::newRow("flat boxes do not count") << QList<double>{0, 0, 12} << 12.0;
        QTest::newRow("none") << QList<double>{} << 0.0;
    }
    void findsTheReferenceHeight() {
        QFETCH(QList<double>, heights);
        QFETCH(double, median);
        QList<OCRTranslatedLine> lines;
        for (double height : heights)
            lines.append(lineOfHeight(height, 1000)); // outside the image: still counted
        QCOMPARE(referenceLineHeight(lines), median);
    }

    // Heights 20, 21, 22 and 40 give a reference of 22: the first three share 0.72 × 22.
    void startsFromASharedSize_data() {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("reference");
        QTest::addColumn<double>("size");
        // A line close to the reference takes the reference's size, 0.72 × 22 = 15.84, and not its
        // own 0.72 × 20 = 14.4. Lines of one paragraph thus look alike despite small differences
        // in their boxes.
        QTest::newRow("20 near 22") << 20.0 << 22.0 << 15.84;
        QTest::newRow("22 itself") << 22.0 << 22.0 << 15.84;
        // Too far from the reference to share its size, so its own height counts: 0.72 × 40 =
        // 28.8.
        QTest::newRow("40 far from 22") << 40.0 << 22.0 << 28.8;
        QTest::newRow("100 high is held to 48") << 100.0 << 22.0 << 48.0;
        // 0.72 × 3 = 2.16 lies under the floor of 9. A reference of 0 is what referenceLineHeight
        // returns without usable lines.
        QTest::newRow("tiny is raised to 9") << 3.0 << 0.0 << 9.0;
    }
    void startsFromASharedSize() {
        QFETCH(double, height);
        QFETCH(double, reference);
        QFETCH(double, size);
        // The expected sizes are decimal products that binary fractions can't hold exactly, so a
        // small relative difference is allowed.
        QVERIFY(qFuzzyCompare(startingFontSize(height, reference), size));
    }

    void fitsTheTextIntoItsBox() {
        const QString text = QStringLiteral("A translated line of some length");
        // Plenty of room: the starting size stays.
        QCOMPARE(fittedFontSize(QStringLiteral("ok"), 20, 300, 100), 20.0);
        // A narrow low box: the size drops in half steps until it fits, never below 7.
        const double fitted = fittedFontSize(text, 30, 120, 40);
        QVERIFY(fitted < 30 && fitted >= 7);
        // Half steps down from 30 leave a whole number once doubled.
        QCOMPARE(std::fmod(fitted * 2, 1.0), 0.0);
        const QSizeF measured =
            TextMetrics::measureWrapped(text, TextMetrics::systemFont(fitted), 120);
        // The fit allows half a point of slack beyond the box, hence 40.5 for a height of 40.
        QVERIFY(measured.height() <= 40.5);
        // One step larger must no longer fit, which shows that the search stopped at the largest
        // size that does.
        if (fitted < 30) {
            const QSizeF larger =
                TextMetrics::measureWrapped(text, TextMetrics::systemFont(fitted + 0.5), 120);
            QVERIFY(larger.height() > 40.5 || larger.width() > 120.5);
        }
        // Nothing fits into 8 × 3, so the floor of 7 wins and the text may overflow. The next line
        // shows that a starting size under 7 is raised to it even with plenty of room.
        QCOMPARE(fittedFontSize(text, 30, 8, 3), 7.0);
        QCOMPARE(fittedFontSize(text, 5, 300, 100), 7.0);
    }

    void choosesReadableColours_data() {
        QTest::addColumn<std::optional<RGBAColor>>("text");
        QTest::addColumn<std::optional<RGBAColor>>("background");
        QTest::addColumn<QColor>("textColor");
        QTest::addColumn<QColor>("backgroundColor");
        // When the two colours are too close in brightness the text gives way, turning white or
        // black, and the background stays as sampled.
        QTest::newRow("dark on dark becomes white")
            << std::optional(RGBAColor{0.15, 0.15, 0.15, 1})
            << std::optional(RGBAColor{0.1, 0.1, 0.1, 1}) << QColor::fromRgbF(1, 1, 1, 1)
            << QColor::fromRgbF(0.1f, 0.1f, 0.1f, 1);
        QTest::newRow("sampled text on white keeps its colour and alpha")
            << std::optional(RGBAColor{0.2, 0.2, 0.2, 0.9}) << std::optional(RGBAColor{1, 1, 1, 1})
            << QColor::fromRgbF(0.2f, 0.2f, 0.2f, 0.9f) << QColor::fromRgbF(1, 1, 1, 1);
        QTest::newRow("light on light becomes black")
            << std::optional(RGBAColor{0.9, 0.9, 0.9, 1})
            << std::optional(RGBAColor{0.95, 0.95, 0.95, 1}) << QColor::fromRgbF(0, 0, 0, 1)
            << QColor::fromRgbF(0.95f, 0.95f, 0.95f, 1);
        QTest::newRow("nothing sampled: white on black")
            << std::optional<RGBAColor>() << std::optional<RGBAColor>()
            << QColor::fromRgbF(1, 1, 1, 1) << QColor::fromRgbF(0, 0, 0, 1);
    }
    void choosesReadableColours() {
        QFETCH(std::optional<RGBAColor>, text);
        QFETCH(std::optional<RGBAColor>, background);
        QFETCH(QColor, textColor);
        QFETCH(QColor, backgroundColor);
        const OverlayColors colors = overlayColors(text, background);
        QCOMPARE(colors.text, textColor);
        QCOMPARE(colors.background, backgroundColor);
    }

    void buildsTheOverlayInTheLinesPlace() {
        // The box runs from 350 to 450 but the image ends at 400, so 50 points of width remain for
        // the text.
        const OCRTranslatedLine cut{YUpRect{350, 100, 450, 130}, QStringLiteral("  你好 \n"),
                                    std::nullopt, RGBAColor{1, 1, 1, 1}};
        const std::optional<Annotation> overlay = makeTranslationOverlay(cut, 30, image);
        QVERIFY(overlay);
        QCOMPARE(overlay->kind(), Annotation::Kind::text);
        QCOMPARE(overlay->text(), u"你好");
        QCOMPARE(overlay->start(), (YUpPoint{350, 130}));
        QCOMPARE(overlay->textMaxWidth(), 50.0);
        // The plate extends 1.5 beyond the line's box on its sides. On the right that would be
        // 401.5, which is cut to the image's edge at 400.
        QCOMPARE(overlay->textBackgroundRect(), (std::optional(YUpRect{348.5, 98.5, 400, 131.5})));
        QCOMPARE(overlay->textBackgroundOpacity(), 1.0);
        QCOMPARE(overlay->color(), QColor::fromRgbF(0, 0, 0, 1));

        QVERIFY(!makeTranslationOverlay({YUpRect{10, 10, 90, 30}, QStringLiteral(" \t\n"), {}, {}},
                                        20, image));
        // Just one point of this box, from 399 to 400, lies inside the image, too narrow to hold
        // text.
        QVERIFY(!makeTranslationOverlay({YUpRect{399, 10, 450, 30}, QStringLiteral("edge"), {}, {}},
                                        20, image));
    }
};

QTEST_MAIN(CanvasOverlaysTest)
#include "tst_canvas_overlays.moc"
