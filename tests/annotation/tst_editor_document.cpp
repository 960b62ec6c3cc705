/*
 * Checks how a document turns and crops its image and carries the annotations along. Many of the
 * checks use an image whose pixels hold their own source coordinates: the colour under a mark in
 * the display image tells which source pixel it lies over, so image and marks are tested against
 * each other. The crop rectangle is in source pixels, while annotations and applyCrop() work in
 * the turned and cropped display; displayTransform() leads from the first to the second. The last
 * tests call makeDisplayImage() directly, for crops that are empty or cannot be cut.
 */
#include "GeometryPrinting.h"
#include "annotation/DisplayImage.h"
#include "annotation/EditorDocument.h"

#include <QTest>

#include <functional>
#include <limits>
#include <type_traits>

// One document per image: a copy would split it from its history.
static_assert(!std::is_copy_constructible_v<EditorDocument>);
static_assert(!std::is_copy_assignable_v<EditorDocument>);

Q_DECLARE_METATYPE(YUpPoint)
Q_DECLARE_METATYPE(YUpRect)

using Kind = Annotation::Kind;
using Operation = std::function<void(EditorDocument&)>;
Q_DECLARE_METATYPE(Operation)

namespace {

// Unequal sides make a swapped width and height show up, and both stay under 256 so that a
// coordinate fits in one colour channel.
constexpr int sourceWidth = 40;
constexpr int sourceHeight = 30;

// Every pixel's red and green channels hold its own source coordinates (pixel indices,
// y up), so any display pixel tells which source pixel it shows.
QImage coordinateImage() {
    QImage image(sourceWidth, sourceHeight, QImage::Format_RGB32);
    for (int row = 0; row < sourceHeight; ++row) {
        // Image rows run downwards, so row 0 gets green 29 and row 29 gets green 0.
        for (int column = 0; column < sourceWidth; ++column)
            image.setPixel(column, row, qRgb(column, sourceHeight - 1 - row, 200));
    }
    return image;
}

// The source pixel shown under a point of the display image (display pixels, y up).
QPoint sourcePixelUnder(const QImage& display, YUpPoint point) {
    // Flips the point to y-down rows and takes the pixel it falls in: in an image 30 high, (0.5,
    // 29.5) becomes (0.5, 0.5) and so pixel (0, 0). The point has to lie inside the image.
    const QPointF yDown = toYDown(point, display.height());
    const QRgb colour = display.pixel(static_cast<int>(std::floor(yDown.x())),
                                      static_cast<int>(std::floor(yDown.y())));
    return {qRed(colour), qGreen(colour)};
}

// A centre stays in its own pixel through the turns, which a corner does not. After a half turn of
// 40 x 30 the corner (12, 17) maps to x 28, and column 28 shows source x 39 - 28 = 11. The centre
// maps to x 27.5, and column 27 shows 12.
YUpPoint centreOf(QPoint pixel) {
    return {pixel.x() + 0.5, pixel.y() + 0.5};
}

// A short line over one pixel and a text whose backing plate covers another.
QList<Annotation> marksOver(const EditorDocument& document, QPoint lineSource, QPoint plateSource) {
    // Marks are stored in display coordinates, so the source pixels go through the document's
    // present transform, crop included. Later turns and crops have to move the marks themselves.
    const YUpTransform toDisplay = document.displayTransform();
    Annotation line(Kind::line, toDisplay.map(centreOf(lineSource)),
                    toDisplay.map(centreOf(lineSource)));
    Annotation text(Kind::text, toDisplay.map(centreOf(plateSource)), {});
    text.setText(QStringLiteral("译文"));
    text.setFontSize(4);
    const YUpPoint plateCentre = toDisplay.map(centreOf(plateSource));
    // Half a display pixel wide around the centre, so the plate stays within the one pixel it
    // marks.
    text.setTextBackgroundRect(YUpRect{plateCentre.x - 0.25, plateCentre.y - 0.25,
                                       plateCentre.x + 0.25, plateCentre.y + 0.25});
    // Callers rely on this order: the line at index 0, the text at index 1.
    return {line, text};
}

YUpPoint plateCentre(const Annotation& text) {
    // An absent plate becomes the zero rectangle, whose centre (0, 0) does not lie over a pixel
    // the tests expect.
    const YUpRect plate = text.textBackgroundRect().value_or(YUpRect{});
    return {plate.midX(), plate.midY()};
}

} // namespace

class EditorDocumentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newDocument() {
        EditorDocument document(QImage(1000, 600, QImage::Format_RGB32));
        QCOMPARE(document.cropRect(), (YUpRect{0, 0, 1000, 600}));
        QCOMPARE(document.displaySize(), QSizeF(1000, 600));
        QCOMPARE(document.rotation(), 0);
        QVERIFY(document.annotations().isEmpty());
        QVERIFY(!document.selectedID());
        QVERIFY(!document.canUndo());
        QVERIFY(!document.canRedo());
        // The display image is built by the first displayImage() call, not by the constructor.
        QVERIFY(!document.hasCachedDisplayImage());
    }

    void turningCarriesPoints_data() {
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<YUpPoint>("expected");
        QTest::addColumn<QSizeF>("displaySize");
        // A clockwise turn of a 1000 x 600 display takes (x, y) to (y, 1000 - x), so (100, 50)
        // goes to (50, 900). The other way it is (600 - y, x), which gives (550, 100).
        QTest::newRow("clockwise") << true << YUpPoint{50, 900} << QSizeF(600, 1000);
        QTest::newRow("counter-clockwise") << false << YUpPoint{550, 100} << QSizeF(600, 1000);
    }

    void turningCarriesPoints() {
        QFETCH(bool, clockwise);
        QFETCH(YUpPoint, expected);
        QFETCH(QSizeF, displaySize);
        EditorDocument document(QImage(1000, 600, QImage::Format_RGB32));
        document.setAnnotations({Annotation(Kind::arrow, {100, 50}, {100, 50})});
        document.setSelectedID(document.annotations().constFirst().id());
        document.rotate(clockwise);
        QCOMPARE(document.displaySize(), displaySize);
        QCOMPARE(document.annotations().constFirst().start(), expected);
        // Rotation is counted clockwise, so one turn back from 0 reads 270, not -90.
        QCOMPARE(document.rotation(), clockwise ? 90 : 270);
        QVERIFY(document.selectedAnnotation().has_value());
    }

    // Turns with and without a crop, on the image whose pixels name their coordinates.
    void rotations_data() {
        QTest::addColumn<int>("quarterTurns");
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<YUpRect>("crop"); // the zero rectangle: no crop
        QTest::addColumn<QPoint>("sourceAtTopLeft");
        QTest::addColumn<QPoint>("sourceAtTopRight");

        const YUpRect none{};
        // The max edges are exclusive: the crop is 20 x 16 pixels, with 24 as its last column and
        // 19 as its last row.
        const YUpRect crop{5, 4, 25, 20};
        // Source pixels of the corners: top-left (0, 29), top-right (39, 29),
        // bottom-left (0, 0), bottom-right (39, 0); of the crop (5, 19), (24, 19), (5, 4), (24, 4).
        QTest::newRow("0") << 0 << true << none << QPoint(0, 29) << QPoint(39, 29);
        // A clockwise turn brings the left edge to the top, so the old bottom-left pixel comes to
        // the top left and the old top-left one to the top right.
        QTest::newRow("90") << 1 << true << none << QPoint(0, 0) << QPoint(0, 29);
        QTest::newRow("180") << 2 << true << none << QPoint(39, 0) << QPoint(0, 0);
        QTest::newRow("270") << 3 << true << none << QPoint(39, 29) << QPoint(39, 0);
        QTest::newRow("270 as one turn back")
            << 1 << false << none << QPoint(39, 29) << QPoint(39, 0);
        QTest::newRow("90 as three turns back")
            << 3 << false << none << QPoint(0, 0) << QPoint(0, 29);
        QTest::newRow("0 cropped") << 0 << true << crop << QPoint(5, 19) << QPoint(24, 19);
        QTest::newRow("90 cropped") << 1 << true << crop << QPoint(5, 4) << QPoint(5, 19);
        QTest::newRow("180 cropped") << 2 << true << crop << QPoint(24, 4) << QPoint(5, 4);
        QTest::newRow("270 cropped") << 3 << true << crop << QPoint(24, 19) << QPoint(24, 4);
    }

    void rotations() {
        QFETCH(int, quarterTurns);
        QFETCH(bool, clockwise);
        QFETCH(YUpRect, crop);
        QFETCH(QPoint, sourceAtTopLeft);
        QFETCH(QPoint, sourceAtTopRight);

        EditorDocument document(coordinateImage());
        // The crop is set first, because setCropRect is refused on a turned document and the marks
        // below are placed through the cropped transform. Both marked pixels, (12, 17) and (20,
        // 6), lie inside the crop.
        if (crop != YUpRect{})
            QVERIFY(document.setCropRect(crop, false));
        const QPoint lineSource(12, 17);
        const QPoint plateSource(20, 6);
        document.setAnnotations(marksOver(document, lineSource, plateSource));
        for (int turn = 0; turn < quarterTurns; ++turn)
            document.rotate(clockwise);

        // The display image shows every source pixel where the display transform puts it.
        const QImage display = document.displayImage();
        QCOMPARE(QSizeF(display.size()), document.displaySize());
        // Two corners are enough to tell the four turns apart, and they would expose a mirrored
        // image too.
        QCOMPARE(sourcePixelUnder(display, {0.5, display.height() - 0.5}), sourceAtTopLeft);
        QCOMPARE(sourcePixelUnder(display, {display.width() - 0.5, display.height() - 0.5}),
                 sourceAtTopRight);
        const YUpTransform toDisplay = document.displayTransform();
        for (int x = static_cast<int>(document.cropRect().minX); x < document.cropRect().maxX;
             ++x) {
            for (int y = static_cast<int>(document.cropRect().minY); y < document.cropRect().maxY;
                 ++y)
                QCOMPARE(sourcePixelUnder(display, toDisplay.map(centreOf({x, y}))), QPoint(x, y));
        }

        // The marks still lie over their pixels, the text's backing plate included.
        QCOMPARE(sourcePixelUnder(display, document.annotations()[0].start()), lineSource);
        QCOMPARE(sourcePixelUnder(display, plateCentre(document.annotations()[1])), plateSource);

        // Four more turns change nothing.
        const QList<Annotation> before = document.annotations();
        for (int turn = 0; turn < 4; ++turn)
            document.rotate(clockwise);
        QCOMPARE(document.displayImage(), display);
        for (qsizetype i = 0; i < before.size(); ++i) {
            QCOMPARE(document.annotations()[i].start(), before[i].start());
            QCOMPARE(document.annotations()[i].textBackgroundRect(),
                     before[i].textBackgroundRect());
        }

        // A crop of the turned display keeps every mark over the same source pixel.
        const int rotation = document.rotation();
        // Growing by 1.5 from pixel centres ends on whole pixels and leaves one spare pixel around
        // the marks. Upright and uncropped, (12.5, 17.5) and (20.5, 6.5) give x 11 to 22 and y 5
        // to 19.
        const YUpRect aroundMarks =
            integral(grownBy(YUpRect::spanning(document.annotations()[0].start(),
                                               plateCentre(document.annotations()[1])),
                             1.5));
        // applyCrop refuses a rectangle that covers the whole display, so the box has to be
        // smaller on at least one axis.
        QVERIFY(aroundMarks.width() < display.width() || aroundMarks.height() < display.height());
        QVERIFY(document.applyCrop(aroundMarks));
        QCOMPARE(document.rotation(), rotation);
        const QImage cropped = document.displayImage();
        QCOMPARE(QSizeF(cropped.size()), document.displaySize());
        QCOMPARE(document.annotations().size(), qsizetype(2));
        QCOMPARE(sourcePixelUnder(cropped, document.annotations()[0].start()), lineSource);
        QCOMPARE(sourcePixelUnder(cropped, plateCentre(document.annotations()[1])), plateSource);
    }

    void applyCropMapsBackToSourcePixels() {
        EditorDocument document(QImage(1000, 600, QImage::Format_RGB32));
        document.rotate(true); // display 600 x 1000
        QVERIFY(document.applyCrop(YUpRect{100, 200, 300, 700}));
        // Display (x, y) shows source (1000 - y, x): the kept display part is source x from
        // 300 to 800 and y from 100 to 300.
        QCOMPARE(document.cropRect(), (YUpRect{300, 100, 800, 300}));
        // The source crop of 500 x 200 is shown turned, as cropping leaves the rotation in place.
        QCOMPARE(document.displaySize(), QSizeF(200, 500));
        QCOMPARE(document.rotation(), 90);
    }

    void setCropRectMovesAnnotations() {
        EditorDocument document(coordinateImage());
        document.setAnnotations(marksOver(document, {12, 17}, {20, 6}));
        // Edges are widened to whole pixels: 10.4 goes down to 10 and 29.5 up to 30. The marks
        // shift by (-10, -5), so the line at (12.5, 17.5) moves to (2.5, 12.5), over the same
        // source pixel.
        QVERIFY(document.setCropRect(YUpRect{10.4, 5, 30, 29.5}, false));
        QCOMPARE(document.cropRect(), (YUpRect{10, 5, 30, 30}));
        const QImage display = document.displayImage();
        QCOMPARE(sourcePixelUnder(display, document.annotations()[0].start()), QPoint(12, 17));
        QCOMPARE(sourcePixelUnder(display, plateCentre(document.annotations()[1])), QPoint(20, 6));
        QVERIFY(!document.canUndo());
    }

    // Both crops, the crop tool's and the in-place editor's, drop what they leave outside.
    void cropDropsWhatItLeavesOutside_data() {
        QTest::addColumn<Operation>("crop");
        QTest::newRow("crop tool") << Operation([](EditorDocument& d) {
            QVERIFY(d.applyCrop(YUpRect{0, 0, 100, 100}));
        });
        QTest::newRow("set crop rectangle") << Operation([](EditorDocument& d) {
            QVERIFY(d.setCropRect(YUpRect{0, 0, 100, 100}, true));
        });
    }

    void cropDropsWhatItLeavesOutside() {
        QFETCH(Operation, crop);
        EditorDocument document(QImage(1000, 600, QImage::Format_RGB32));
        Annotation outside(Kind::rectangle, {900, 500}, {950, 550});
        Annotation inside(Kind::rectangle, {10, 10}, {20, 20});
        Annotation firstStep(Kind::step, {900, 500}, {});
        Annotation secondStep(Kind::step, {30, 30}, {});
        secondStep.setNumber(2);
        // Starts outside the crop like the dropped marks and is not tiled, yet it has to be kept.
        Annotation watermark(Kind::watermark, {900, 500}, {});
        watermark.setWatermarkTiled(false);
        watermark.setText(QStringLiteral("机密"));
        document.setAnnotations({outside, inside, firstStep, secondStep, watermark});
        // Selects a mark that the crop removes, so the selection has to be cleared with it.
        document.setSelectedID(outside.id());

        crop(document);
        QList<QUuid> kept;
        for (const Annotation& annotation : document.annotations())
            kept.append(annotation.id());
        QCOMPARE(kept, (QList<QUuid>{inside.id(), secondStep.id(), watermark.id()}));
        QVERIFY(!document.selectedID());
        QCOMPARE(document.annotations()[1].number(), qint64(2)); // gaps until renumbered
        document.renumberSteps();
        QCOMPARE(document.annotations()[1].number(), qint64(1));

        // The crop and the removals are one step, so a single undo brings back the five marks
        // along with the full rectangle.
        document.undo();
        QCOMPARE(document.annotations().size(), qsizetype(5));
        QCOMPARE(document.cropRect(), (YUpRect{0, 0, 1000, 600}));
    }

    // A mark whose position was refused stays where it was: a turn keeps it finite and a
    // crop that leaves it outside drops it. A mark with a huge stored size keeps finite
    // bounds and survives a crop it overlaps.
    void marksStayFiniteThroughTurnsAndCrops() {
        EditorDocument document(QImage(1000, 600, QImage::Format_RGB32));
        Annotation refused(Kind::rectangle, {900, 500}, {950, 550});
        refused.setStart({qQNaN(), 500});
        Annotation huge(Kind::emoji, {50, 50}, {});
        huge.setText(QStringLiteral("\U0001F600"));
        // The largest finite double: doubling it already overflows to infinity, so bounds worked
        // out from the raw value could stop being finite.
        huge.setFontSize(std::numeric_limits<double>::max());
        document.setAnnotations({refused, huge});
        document.rotate(true);
        const YUpPoint turned = document.annotations().constFirst().start();
        QVERIFY(std::isfinite(turned.x) && std::isfinite(turned.y));
        // After the turn the refused mark spans (500, 50) to (550, 100), outside this crop. The
        // emoji's start moved to (50, 950), which is outside as well; it is kept because its huge
        // bounds overlap the crop.
        QVERIFY(document.applyCrop(YUpRect{0, 600, 100, 700}));
        QCOMPARE(document.annotations().size(), qsizetype(1));
        QCOMPARE(document.annotations().constFirst().id(), huge.id());
    }

    void marginKeepsTouchingAnnotations() {
        EditorDocument document(QImage(1000, 600, QImage::Format_RGB32));
        // Half a pixel past the crop's top edge at 100 still counts as touching, while 1.5 pixels
        // past it does not.
        Annotation touching(Kind::line, {50, 100.5}, {80, 100.5});
        Annotation beyond(Kind::line, {50, 101.5}, {80, 101.5});
        document.setAnnotations({touching, beyond});
        QVERIFY(document.applyCrop(YUpRect{0, 0, 100, 100}));
        QCOMPARE(document.annotations().size(), qsizetype(1));
        QCOMPARE(document.annotations()[0].id(), touching.id());
    }

    // Annotation changes keep the display image; crop, turn, undo and redo rebuild it.
    void displayImageCache() {
        EditorDocument document(coordinateImage());
        const QImage first = document.displayImage();
        QVERIFY(document.hasCachedDisplayImage());
        document.setAnnotations({Annotation(Kind::rectangle, {1, 1}, {5, 5})});
        document.renumberSteps();
        QVERIFY(document.hasCachedDisplayImage());
        // An equal cacheKey means the same image data, so the picture was not rebuilt.
        QCOMPARE(document.displayImage().cacheKey(), first.cacheKey());
        document.rotate(false);
        QVERIFY(!document.hasCachedDisplayImage());
        QCOMPARE(document.displayImage().size(), QSize(sourceHeight, sourceWidth));
    }

    void emptyCropShowsTheWholeSource() {
        const QImage source = coordinateImage();
        // A crop 0.4 pixels wide counts as empty. The source comes back as it is, so the 90 degree
        // turn is not applied either.
        QCOMPARE(makeDisplayImage(source, YUpRect{3, 3, 3.4, 20}, 90), source);
        // This crop lies wholly beyond the 40 x 30 source, which leaves nothing to cut.
        QCOMPARE(makeDisplayImage(source, YUpRect{100, 100, 120, 120}, 0), source);
    }

    // Without memory for the cut, nothing shows: never the part the user cropped away.
    void aFailedCutShowsNothingOfTheSource_data() {
        QTest::addColumn<int>("rotation");
        QTest::newRow("upright") << 0;
        QTest::newRow("turned") << 90;
    }

    void aFailedCutShowsNothingOfTheSource() {
        QFETCH(int, rotation);
        const QImage source = coordinateImage();
        // Replaces the function that cuts the crop out of the source. A null image is also what
        // QImage yields when its memory cannot be allocated.
        const auto noMemory = [](const QImage&, const QRect&) { return QImage(); };
        QVERIFY(makeDisplayImage(source, YUpRect{2, 2, 8, 8}, rotation, noMemory).isNull());
        // The same rectangle with the default cut gives an image, so the null above comes from the
        // failed cut and not from the rectangle.
        QVERIFY(!makeDisplayImage(source, YUpRect{2, 2, 8, 8}, rotation).isNull());
    }
};

QTEST_MAIN(EditorDocumentTest)
#include "tst_editor_document.moc"
