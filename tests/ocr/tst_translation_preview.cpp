/*
 * Checks the placement arithmetic of the translation preview on plain numbers, then grabs the
 * painted widget and reads single pixels to see that the painting agrees. The painted cases share
 * a 400 by 400 widget, mostly with a 100 by 50 green image, which is enlarged four times and fills
 * rows 100 to 300. Line boxes are given in image pixels from the bottom edge, while grabbed pixels
 * count from the top, so an expected row is 400 minus the bottom-up value.
 */
#include "ocr/result/PreviewGeometry.h"
#include "ocr/result/TranslationPreview.h"

#include <QApplication>
#include <QTest>

namespace {

bool isDark(QColor color) {
    return color.red() < 45 && color.green() < 45 && color.blue() < 45;
}

} // namespace

class TranslationPreviewTest : public QObject {
    Q_OBJECT

    static QImage renderPreview(const QImage& image, const QList<OCRTranslatedLine>& lines) {
        TranslationPreview preview;
        preview.resize(400, 400);
        preview.setImage(image);
        preview.setLines(lines);
        return preview.grab().toImage();
    }

    static QImage greenImage() {
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(QColor(0, 200, 0));
        return image;
    }

private Q_SLOTS:
    void aSmallImageIsEnlargedAndCentred() {
        const QSize pixels(100, 50);
        // The tighter side decides: min(400 / 100, 400 / 50) = 4. The image then takes 400 by 200,
        // and the 200 spare rows are halved, which puts its bottom at 100.
        QCOMPARE(previewScale(QSizeF(400, 400), pixels), 4.0);
        const YUpRect image = previewImageRect(QSizeF(400, 400), pixels);
        QCOMPARE(image, YUpRect::fromOriginAndSize(0, 100, 400, 200));
        // Scaled by 4 and moved by the image's origin: x = 0 + 10 * 4, y = 100 + 10 * 4, size 20 *
        // 4 by 5 * 4.
        QCOMPARE(previewLineBox(image, 4, YUpRect::fromOriginAndSize(10, 10, 20, 5)),
                 YUpRect::fromOriginAndSize(40, 140, 80, 20));
    }

    void textSizeAndWidthFollowTheBox_data() {
        QTest::addColumn<double>("boxSide");
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<double>("textWidth");
        // The font is 0.72 of the side, held between 7 and 24: 5 gives 3.6, raised to 7, and 50
        // gives 36, cut to 24. The width is 1.1 of the side with a floor of 20 and, as the last
        // row shows, no ceiling at 24 times anything: 100 gives 110.
        QTest::newRow("small") << 5.0 << 7.0 << 20.0;
        QTest::newRow("between") << 20.0 << 14.4 << 22.0;
        QTest::newRow("large") << 50.0 << 24.0 << 55.0;
        QTest::newRow("wide") << 100.0 << 24.0 << 110.0;
    }
    void textSizeAndWidthFollowTheBox() {
        QFETCH(double, boxSide);
        QFETCH(double, fontSize);
        QFETCH(double, textWidth);
        QCOMPARE(previewFontSize(boxSide), fontSize);
        QCOMPARE(previewTextWidth(boxSide), textWidth);
    }

    void tinyBoxesAreLeftOut_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("1.9 high") << 10.0 << 1.9 << false;
        QTest::newRow("1.9 wide") << 1.9 << 10.0 << false;
        QTest::newRow("exactly 2 by 2") << 2.0 << 2.0 << true;
    }
    void tinyBoxesAreLeftOut() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, drawn);
        QCOMPARE(isDrawablePreviewBox(YUpRect::fromOriginAndSize(0, 0, width, height)), drawn);
    }

    void theLineBoxIsPaintedOverItsPlace() {
        const OCRTranslatedLine line{YUpRect::fromOriginAndSize(10, 10, 20, 5), QStringLiteral("a"),
                                     RGBAColor{0, 0, 0, 1}, RGBAColor{1, 0, 0, 1}};
        const QImage shot = renderPreview(greenImage(), {line});
        // The box (40, 140, 80, 20) bottom-up is rows 240 to 260 from the top.
        QCOMPARE(shot.pixelColor(110, 250), QColor(255, 0, 0));
        // Four rows outside either edge, so a box painted too high, too low or too large shows up.
        QCOMPARE(shot.pixelColor(110, 236), QColor(0, 200, 0));
        QCOMPARE(shot.pixelColor(110, 264), QColor(0, 200, 0));
        QCOMPARE(shot.pixelColor(200, 150), QColor(0, 200, 0));
        // Above and below the image: only the dark ground.
        QVERIFY(isDark(shot.pixelColor(200, 50)));
        QVERIFY(isDark(shot.pixelColor(200, 350)));
    }

    void aLineWithoutColoursIsDarkWithWhiteText() {
        const OCRTranslatedLine line{YUpRect::fromOriginAndSize(10, 10, 60, 8),
                                     QStringLiteral("██████"), std::nullopt, std::nullopt};
        const QImage shot = renderPreview(greenImage(), {line});
        // Box (40, 140, 240, 32): rows 228 to 260.
        const QColor box = shot.pixelColor(270, 257);
        QVERIFY2(box.green() < 100 && box.red() < 30, qPrintable(box.name()));
        bool whiteText = false;
        // The text is made of filled blocks, so one row through it is enough to meet a bright
        // pixel.
        for (int x = 42; x < 120 && !whiteText; ++x)
            whiteText = shot.pixelColor(x, 240).lightness() > 220;
        QVERIFY(whiteText);
    }

    void boxesNeverLeaveTheImage() {
        // Half of this line lies below the image.
        const OCRTranslatedLine line{YUpRect::fromOriginAndSize(10, -5, 20, 10),
                                     QStringLiteral("a"), std::nullopt, RGBAColor{1, 0, 0, 1}};
        const QImage shot = renderPreview(greenImage(), {line});
        // Scaled, the line spans rows 280 to 320, but the image ends at row 300: row 295 is
        // painted and row 305 must stay ground.
        QCOMPARE(shot.pixelColor(110, 295), QColor(255, 0, 0));
        QVERIFY(isDark(shot.pixelColor(110, 305)));
    }

    void withoutAnImageOnlyTheGroundShows() {
        const OCRTranslatedLine line{YUpRect::fromOriginAndSize(10, 10, 20, 5), QStringLiteral("a"),
                                     std::nullopt, RGBAColor{1, 0, 0, 1}};
        const QImage shot = renderPreview(QImage(), {line});
        // With the green image this pixel would lie inside the line's box.
        QVERIFY(isDark(shot.pixelColor(110, 250)));
        QVERIFY(isDark(shot.pixelColor(200, 200)));
    }
};

QTEST_MAIN(TranslationPreviewTest)
#include "tst_translation_preview.moc"
