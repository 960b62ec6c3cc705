/*
 * Draws small striped images whose text and background colours are known, samples a palette from a
 * line's rectangle and compares the two colours. Images are drawn with y running down, while an
 * OCRLine holds its rectangle y-up, so lineAt converts between them. The table covers colours
 * found, the fallback to black and lines without a palette; a separate test pins down the
 * direction of y.
 */
#include "ocr/OCRLinePalette.h"

#include <QTest>

// Needed for OCRLine to be a column type of the test table.
Q_DECLARE_METATYPE(OCRLine)
Q_DECLARE_METATYPE(std::optional<OCRLinePalette>)

namespace {

const QColor kDarkBlue(0, 0, 128);

// A page with a line of "text": vertical strokes 2 pixels wide every 5 pixels inside
// `lineRect` (y-down), on `page` everywhere else.
QImage page(QSize size, QColor pageColor, QRect lineRect, QColor textColor) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(pageColor);
    for (int y = lineRect.top(); y <= lineRect.bottom(); ++y)
        for (int x = lineRect.left(); x <= lineRect.right(); ++x)
            if ((x - lineRect.left()) % 5 < 2)
                image.setPixelColor(x, y, textColor);
    return image;
}

// The line's rectangle y-up in an image `height` pixels high.
OCRLine lineAt(QRect yDown, int height) {
    return {QStringLiteral("line"), toYUp(QRectF(yDown), height), 1};
}

RGBAColor rgba(QColor c) {
    return {c.redF(), c.greenF(), c.blueF(), 1};
}

// The tolerance is one and a half steps of an 8-bit channel: a colour one step off passes, two
// steps off fails. Alpha must be exactly 1 on both sides.
bool near(const RGBAColor& a, const RGBAColor& b) {
    const double tolerance = 1.5 / 255;
    return std::abs(a.red - b.red) < tolerance && std::abs(a.green - b.green) < tolerance &&
           std::abs(a.blue - b.blue) < tolerance && a.alpha == 1 && b.alpha == 1;
}

} // namespace

class LinePaletteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void palette_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<OCRLine>("line");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");

        const QRect lineRect(40, 20, 100, 20);
        QTest::newRow("black on white")
            << page({200, 60}, Qt::white, lineRect, Qt::black) << lineAt(lineRect, 60) << true
            << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("white on dark blue")
            << page({200, 60}, kDarkBlue, lineRect, Qt::white) << lineAt(lineRect, 60) << true
            << QColor(Qt::white) << kDarkBlue;
        // The strokes differ from the page by only 30 per channel, so black is expected instead of
        // their own grey, while the background is still the sampled one.
        QTest::newRow("grey on lighter grey falls back to black")
            << page({200, 60}, QColor(170, 170, 170), lineRect, QColor(140, 140, 140))
            << lineAt(lineRect, 60) << true << QColor(Qt::black) << QColor(170, 170, 170);

        // A line covering the whole image has no ring at all.
        const QRect atTop(0, 0, 10, 4);
        // Ten columns hold strokes at 0, 1, 5 and 6, so red leads white by 24 pixels to 16.
        QImage topImage = page({10, 4}, QColor(200, 0, 0), atTop, Qt::white);
        QTest::newRow("no ring: the most frequent inner colour is the background")
            << topImage << lineAt(atTop, 4) << true << QColor(Qt::white) << QColor(200, 0, 0);

        // Where no palette is expected, the two colours are placeholders that are not compared.
        QTest::newRow("one pixel high has no palette")
            << page({200, 60}, Qt::white, QRect(40, 30, 100, 1), Qt::black)
            << lineAt(QRect(40, 30, 100, 1), 60) << false << QColor() << QColor();
        QImage transparent(200, 60, QImage::Format_ARGB32);
        transparent.fill(Qt::transparent);
        QTest::newRow("transparent has no palette")
            << transparent << lineAt(lineRect, 60) << false << QColor() << QColor();
    }

    void palette() {
        QFETCH(QImage, image);
        QFETCH(OCRLine, line);
        QFETCH(bool, found);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        const std::optional<OCRLinePalette> palette = OCRLinePalette::sample(image, line);
        QCOMPARE(palette.has_value(), found);
        // Leaves before the empty optional would be dereferenced.
        if (!found)
            return;
        QVERIFY2(near(palette->background, rgba(background)), "background");
        QVERIFY2(near(palette->text, rgba(text)), "text");
    }

    // The rectangle is y-up: a line near the bottom of the image samples the bottom rows.
    void rectangleIsMeasuredFromTheBottom() {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 70; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                image.setPixelColor(x, y, (x % 5 < 2) ? Qt::yellow : kDarkBlue);
        // A height of 5 from the bottom is row 95 from the top, inside the striped band. Taken as
        // y-down, the rectangle would cover white rows only and the background would come out
        // white. The table's lines cannot show this: rows 20 to 40 of 60 are the same either way
        // up.
        const OCRLine bottomLine{QStringLiteral("x"), YUpRect{10, 5, 90, 25}, 1};
        const auto palette = OCRLinePalette::sample(image, bottomLine);
        QVERIFY(palette);
        QVERIFY(near(palette->background, rgba(kDarkBlue)));
    }
};

QTEST_GUILESS_MAIN(LinePaletteTest)
#include "tst_line_palette.moc"
