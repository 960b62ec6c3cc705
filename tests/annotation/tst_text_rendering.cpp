#include "RenderProbe.h"

#include <QTest>

Q_DECLARE_METATYPE(Annotation)

namespace {

Annotation textAt(YUpPoint start, const QString& text) {
    Annotation annotation(Annotation::Kind::text, start, start);
    annotation.setText(text);
    annotation.setColor(Qt::black);
    return annotation;
}

bool isDark(QRgb pixel) {
    return qGray(pixel) < 128;
}

// Whether any pixel of the y-down rectangle is dark.
bool hasInk(const QImage& image, const QRect& rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (isDark(image.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

// How far a pixel is from grey: a monochrome glyph in a black pen has none.
int chroma(QRgb pixel) {
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
           std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
}

bool isRed(QRgb pixel) {
    return qRed(pixel) > 170 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// The runs of columns holding ink, separated by blank columns: one per glyph of a line of
// well-spaced glyphs.
QList<QRect> inkColumnRuns(const QImage& image) {
    QList<QRect> runs;
    bool inRun = false;
    for (int x = 0; x < image.width(); ++x) {
        const QRect column = inkBounds(image.copy(x, 0, 1, image.height()));
        if (column.isNull()) {
            inRun = false;
            continue;
        }
        const QRect placed = column.translated(x, 0);
        if (inRun) {
            runs.last() |= placed;
        } else {
            runs.append(placed);
        }
        inRun = true;
    }
    return runs;
}

// Of the pixels in `rect` that are not white, how many pass `test`, and how many there are.
template <typename Test> std::pair<int, int> countInk(const QImage& image, QRect rect, Test test) {
    int passing = 0;
    int inked = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == qRgb(255, 255, 255)) {
                continue;
            }
            ++inked;
            passing += test(pixel) ? 1 : 0;
        }
    }
    return {passing, inked};
}

} // namespace

class TextRenderingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Sizes are pixels, never points: a capital and a descender of a 24-pixel font span
    // about 24 pixels (a point size would draw a third larger at 96 dpi).
    void fontSizeIsPixels_data() {
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<double>("zoom");
        QTest::newRow("24 at 1:1") << 24.0 << 1.0;
        QTest::newRow("48 at 1:1") << 48.0 << 1.0;
        QTest::newRow("24 at zoom 2") << 24.0 << 2.0;
    }
    void fontSizeIsPixels() {
        QFETCH(double, fontSize);
        QFETCH(double, zoom);
        Annotation text = textAt({10, 190}, QStringLiteral("Hg"));
        text.setFontSize(fontSize);
        QImage canvas = blankImage(static_cast<int>(400 * zoom), static_cast<int>(200 * zoom));
        {
            QPainter painter(&canvas);
            AnnotationRenderer().drawAll(painter, {text}, blankImage(400, 200),
                                         {QRectF(canvas.rect()), QSizeF(400, 200)});
        }
        const double inkHeight = inkBounds(canvas).height() / zoom;
        QVERIFY2(inkHeight > 0.85 * fontSize && inkHeight < 1.05 * fontSize,
                 qPrintable(QString::number(inkHeight)));
    }

    // Horizontal text hangs down from its start point (the block's top-left corner).
    void horizontalTextHangsFromStart() {
        const QImage drawn = drawnAtFullSize(blankImage(200, 100), {textAt({20, 80}, "Hello")});
        const QRect ink = inkBounds(drawn);
        // Display y 80 is QImage row 20: the glyphs start just below it, right of x 20.
        QVERIFY2(ink.top() >= 20 && ink.top() < 30, qPrintable(QString::number(ink.top())));
        QVERIFY2(ink.left() >= 20 && ink.left() < 25, qPrintable(QString::number(ink.left())));
        QVERIFY(ink.bottom() < 50);
    }

    void wrapsAtMaxWidth() {
        Annotation text = textAt({10, 190}, QStringLiteral("one two three four five six"));
        text.setTextMaxWidth(80);
        const QRect ink = inkBounds(drawnAtFullSize(blankImage(400, 200), {text}));
        QVERIFY2(ink.width() <= 80, qPrintable(QString::number(ink.width())));
        QVERIFY(ink.height() > 3 * 24);
        // The drawn block is the block the record measures.
        const YUpRect bounds = text.textBounds();
        QVERIFY(ink.bottom() <= 200 - bounds.minY);
    }

    // Two lines "ab" and "c": "ab" is the right-hand column reading downwards, "c" the left.
    void verticalTextColumns() {
        Annotation text = textAt({20, 90}, QStringLiteral("ab\nc"));
        text.setTextOrientation(Annotation::TextOrientation::vertical);
        text.setFontSize(20); // cells of 25
        const QImage drawn = drawnAtFullSize(blankImage(100, 100), {text});
        // Columns: x 20..45 (second line), 45..70 (first line); rows from y-down 10.
        QVERIFY(hasInk(drawn, QRect(45, 10, 25, 25)));  // a
        QVERIFY(hasInk(drawn, QRect(45, 35, 25, 25)));  // b
        QVERIFY(hasInk(drawn, QRect(20, 10, 25, 25)));  // c
        QVERIFY(!hasInk(drawn, QRect(20, 35, 25, 25))); // nothing below c
        QVERIFY(!hasInk(drawn, QRect(0, 60, 100, 40)));
    }

    void backgroundPlate() {
        Annotation text = textAt({20, 80}, QStringLiteral("Hi"));
        text.setColor(Qt::white);
        text.setTextBackgroundOpacity(0.5);
        const QImage drawn = drawnAtFullSize(blankImage(200, 100), {text});
        // The plate reaches 0.2 f = 4.8 pixels left of the text; black at half alpha.
        QVERIFY(closeTo(pixelYUp(drawn, 17, 70), qRgb(127, 127, 127), 2));
        QCOMPARE(pixelYUp(drawn, 14, 70), qRgb(255, 255, 255));
    }

    // An explicit colour and rectangle win over the plate and ignore the text's layout.
    void explicitBackground() {
        Annotation text = textAt({20, 80}, QStringLiteral("Hi"));
        text.setTextBackgroundOpacity(0.5);
        text.setTextBackgroundColor(QColor(0, 200, 0, 10)); // its own alpha never shows
        text.setTextBackgroundRect(YUpRect{100, 10, 150, 30});
        const QImage drawn = drawnAtFullSize(blankImage(200, 100), {text});
        QCOMPARE(pixelYUp(drawn, 100, 10), qRgb(0, 200, 0)); // square corner
        QCOMPARE(pixelYUp(drawn, 149, 29), qRgb(0, 200, 0));
        QCOMPARE(pixelYUp(drawn, 17, 70), qRgb(255, 255, 255)); // no plate
    }

    // Emoji are drawn by the colour emoji font, each sequence as one glyph.
    void emojiAreColourGlyphs_data() {
        QTest::addColumn<QString>("emoji");
        QTest::newRow("grinning face") << QStringLiteral("\U0001F600");
        QTest::newRow("heart with presentation selector") << QStringLiteral("\u2764\uFE0F");
        QTest::newRow("bare heart") << QStringLiteral("\u2764");
        QTest::newRow("thumbs up, skin tone") << QStringLiteral("\U0001F44D\U0001F3FD");
        QTest::newRow("flag") << QStringLiteral("\U0001F1E8\U0001F1F3");
        QTest::newRow("rainbow flag, joined sequence")
            << QStringLiteral("\U0001F3F3\uFE0F\u200D\U0001F308");
        QTest::newRow("keycap") << QStringLiteral("1\uFE0F\u20E3");
        QTest::newRow("heart on fire") << QStringLiteral("\u2764\uFE0F\u200D\U0001F525");
        QTest::newRow("smiling face, text default") << QStringLiteral("\u263A");
    }
    void emojiAreColourGlyphs() {
        QFETCH(QString, emoji);
        Annotation mark(Annotation::Kind::emoji, {60, 60}, {60, 60});
        mark.setText(emoji);
        mark.setFontSize(48);
        const QImage drawn = drawnAtFullSize(blankImage(120, 120), {mark});
        const QRect ink = inkBounds(drawn);
        QVERIFY(!ink.isNull());
        QVERIFY2(ink.width() < 1.5 * 48, qPrintable(QString::number(ink.width())));
        int inked = 0;
        int coloured = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            for (int x = ink.left(); x <= ink.right(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                if (pixel.rgb() == qRgb(255, 255, 255)) {
                    continue;
                }
                ++inked;
                // A monochrome glyph in the black pen would only have grey levels.
                const int chroma = std::max({pixel.red(), pixel.green(), pixel.blue()}) -
                                   std::min({pixel.red(), pixel.green(), pixel.blue()});
                if (chroma > 24) {
                    ++coloured;
                }
            }
        }
        QVERIFY2(coloured > inked / 3,
                 qPrintable(QStringLiteral("%1 of %2").arg(coloured).arg(inked)));
        // Centred on the start point.
        QVERIFY(std::abs(ink.center().x() - 60) < 8);
        QVERIFY(std::abs(ink.center().y() - 60) < 8);
    }

    // Emoji inside a text are drawn by the colour font, measured as drawn; the letters stay
    // in the text font and colour. A keycap is one glyph, not a digit and a frame.
    void emojiInsideText() {
        Annotation text = textAt({10, 110}, QStringLiteral("OK \u2764\uFE0F 1\uFE0F\u20E3"));
        text.setFontSize(48);
        const QImage drawn = drawnAtFullSize(blankImage(400, 120), {text});
        const QList<QRect> glyphs = inkColumnRuns(drawn);
        QCOMPARE(glyphs.size(), qsizetype(4));
        for (const QRect& letter : {glyphs[0], glyphs[1]}) {
            QCOMPARE(countInk(drawn, letter, [](QRgb p) { return chroma(p) > 24; }).first, 0);
        }
        const auto [red, heartInk] = countInk(drawn, glyphs[2], isRed);
        QVERIFY2(red > heartInk / 2, qPrintable(QStringLiteral("%1 of %2").arg(red).arg(heartInk)));
        const QRect keycap = glyphs[3];
        const auto [coloured, keycapInk] =
            countInk(drawn, keycap, [](QRgb p) { return chroma(p) > 24; });
        QVERIFY2(coloured > keycapInk / 3,
                 qPrintable(QStringLiteral("%1 of %2").arg(coloured).arg(keycapInk)));
        QVERIFY2(keycap.width() < 1.3 * 48 && keycap.height() > 0.7 * 48,
                 qPrintable(QStringLiteral("%1 x %2").arg(keycap.width()).arg(keycap.height())));
        // The record measures what is drawn.
        const double measuredRight = 10 + text.textBounds().width();
        QVERIFY2(
            keycap.right() < measuredRight + 1 && keycap.right() > measuredRight - 8,
            qPrintable(QStringLiteral("%1, measured %2").arg(keycap.right()).arg(measuredRight)));
    }

    // Step labels and watermarks show a red heart as well, inside the plate or box measured
    // for them.
    void emojiInLabelsAndWatermarks_data() {
        QTest::addColumn<Annotation>("annotation");
        Annotation step(Annotation::Kind::step, {40, 60}, {40, 60});
        step.setText(QStringLiteral("OK \u2764\uFE0F"));
        step.setColor(Qt::blue);
        QTest::newRow("step label") << step;
        Annotation single(Annotation::Kind::watermark, {150, 60}, {150, 60});
        single.setText(QStringLiteral("OK \u2764\uFE0F"));
        single.setWatermarkTiled(false);
        single.setColor(Qt::black);
        single.setFillOpacity(1);
        single.setAngle(0);
        single.setFontSize(40);
        QTest::newRow("single watermark") << single;
    }
    void emojiInLabelsAndWatermarks() {
        QFETCH(Annotation, annotation);
        const QImage drawn = drawnAtFullSize(blankImage(300, 120), {annotation});
        const YUpRect box = annotation.kind() == Annotation::Kind::step
                                ? annotation.stepLabelRect(300)
                                : annotation.bounds();
        const QRect measured = toYDown(box, 120).toAlignedRect().adjusted(-1, -1, 1, 1);
        const QRect insideBox = inkBounds(drawn, qRgb(255, 255, 255)).intersected(measured);
        const auto [red, inked] = countInk(drawn, drawn.rect(), isRed);
        QVERIFY2(red > 60, qPrintable(QString::number(red)));
        QCOMPARE(countInk(drawn, insideBox, isRed).first, red); // every red pixel inside the box
        QVERIFY(inked > red);
    }

    // An empty text draws nothing at all: no plate, no explicit background.
    void emptyTextDrawsNothing() {
        Annotation plate = textAt({20, 80}, QString());
        plate.setTextBackgroundOpacity(1);
        Annotation explicitBackground = plate;
        explicitBackground.setTextBackgroundColor(Qt::green);
        explicitBackground.setTextBackgroundRect(YUpRect{10, 10, 60, 40});
        for (const Annotation& text : {plate, explicitBackground}) {
            QVERIFY(inkBounds(drawnAtFullSize(blankImage(100, 100), {text})).isNull());
        }
    }

    void emojiOpacity() {
        Annotation mark(Annotation::Kind::emoji, {60, 60}, {60, 60});
        mark.setText(QStringLiteral("\U0001F534")); // red circle
        mark.setFontSize(48);
        const QRgb opaque = drawnAtFullSize(blankImage(120, 120), {mark}).pixel(60, 60);
        mark.setOpacity(0.5);
        const QRgb half = drawnAtFullSize(blankImage(120, 120), {mark}).pixel(60, 60);
        QVERIFY(qRed(opaque) > 150 && qGreen(opaque) < 100);
        QVERIFY(closeTo(
            half,
            qRgb((qRed(opaque) + 255) / 2, (qGreen(opaque) + 255) / 2, (qBlue(opaque) + 255) / 2),
            3));
    }
};

QTEST_MAIN(TextRenderingTest)
#include "tst_text_rendering.moc"
