#include "RenderProbe.h"
#include "annotation/EditorDocument.h"
#include "annotation/MosaicFilter.h"
#include "support/NoiseImage.h"

#include <QTest>

namespace {

Annotation mosaic(YUpPoint start, YUpPoint end, double intensity,
                  Annotation::MosaicStyle style = Annotation::MosaicStyle::pixelate) {
    Annotation mark(Annotation::Kind::mosaic, start, end);
    mark.setMosaicIntensity(intensity);
    mark.setMosaicStyle(style);
    return mark;
}

// Whether `drawn` shows `expected` on every pixel of the display rectangle (y up).
bool showsInside(const QImage& drawn, const QImage& expected, const YUpRect& rect) {
    for (int y = static_cast<int>(rect.minY); y < static_cast<int>(rect.maxY); ++y) {
        for (int x = static_cast<int>(rect.minX); x < static_cast<int>(rect.maxX); ++x) {
            if (pixelYUp(drawn, x, y) != pixelYUp(expected, x, y)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Annotation::MosaicStyle)

class MosaicRenderingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The key holds the rounded strength, and the copy is filtered at that same strength
    // (at least 2 for pixellation, 1 for blur), so a key always means the same pixels.
    void keyAndFilteredStrength_data() {
        QTest::addColumn<Annotation::MosaicStyle>("style");
        QTest::addColumn<double>("intensity");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("filteredAt");
        const auto pixelate = Annotation::MosaicStyle::pixelate;
        const auto blur = Annotation::MosaicStyle::blur;
        QTest::newRow("default") << pixelate << 14.0 << "pixelate-14" << 14;
        QTest::newRow("strength 1 filters with blocks of 2")
            << pixelate << 1.0 << "pixelate-1" << 2;
        QTest::newRow("13.8") << pixelate << 13.8 << "pixelate-14" << 14;
        QTest::newRow("14.2") << pixelate << 14.2 << "pixelate-14" << 14;
        QTest::newRow("half rounds up") << pixelate << 14.5 << "pixelate-15" << 15;
        QTest::newRow("just below half") << pixelate << 14.49 << "pixelate-14" << 14;
        QTest::newRow("blur 0.4 filters at radius 1") << blur << 0.4 << "blur-0" << 1;
        QTest::newRow("blur 8") << blur << 8.0 << "blur-8" << 8;
    }
    void keyAndFilteredStrength() {
        QFETCH(Annotation::MosaicStyle, style);
        QFETCH(double, intensity);
        QFETCH(QString, key);
        QFETCH(int, filteredAt);
        const QImage source = noiseImage(64, 48, 1, QImage::Format_ARGB32_Premultiplied);
        const Annotation mark = mosaic({0, 0}, {64, 48}, intensity, style);
        QCOMPARE(AnnotationRenderer::mosaicCacheKey(mark), std::optional<QString>(key));
        AnnotationRenderer renderer;
        const std::optional<QImage> filtered = renderer.filteredImage(mark, source);
        QVERIFY(filtered.has_value());
        const QImage expected = style == Annotation::MosaicStyle::blur
                                    ? *blurImage(source, filteredAt)
                                    : *pixellateImage(source, filteredAt);
        QCOMPARE(*filtered, expected);
        QCOMPARE(renderer.mosaicCache().keysByAge(), QStringList{key});
    }

    // Whichever of two mosaics of 13.8 and 14.2 fills the shared entry, the canvas (a
    // long-lived renderer) and the export (a fresh one) show the same pixels.
    void canvasAndExportAgree() {
        const QImage source = noiseImage(120, 90, 2, QImage::Format_ARGB32_Premultiplied);
        const Annotation left = mosaic({5, 5}, {55, 80}, 13.8);
        const Annotation right = mosaic({60, 5}, {115, 80}, 14.2);

        AnnotationRenderer canvasRenderer;
        QImage canvas = source.copy();
        {
            QPainter painter(&canvas);
            const RenderTarget target{QRectF(canvas.rect()), QSizeF(source.size())};
            // The right mosaic was made first, so it filled the canvas's entry.
            canvasRenderer.drawAll(painter, {right}, source, target);
            canvasRenderer.drawAll(painter, {left, right}, source, target);
        }
        const QImage exported = flattenAnnotations(source, {left, right});
        QCOMPARE(canvas, exported);
        const QImage expected = *pixellateImage(source, 14);
        QVERIFY(showsInside(exported, expected, {5, 5, 55, 80}));
        QVERIFY(showsInside(exported, expected, {60, 5, 115, 80}));
    }

    // The canvas keeps its renderer while the document's display image changes under it:
    // after a crop, a turn and their undo the mosaic shows the filtered pixels of the new
    // display image, the same as an export (a fresh renderer) of that state.
    void followsDocumentChanges() {
        EditorDocument document(noiseImage(100, 70, 3, QImage::Format_ARGB32_Premultiplied));
        document.setAnnotations({mosaic({20, 15}, {60, 45}, 9)});
        AnnotationRenderer canvasRenderer;
        const auto showsCurrentState = [&] {
            const QImage display = document.displayImage();
            QImage canvas = display.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            {
                QPainter painter(&canvas);
                canvasRenderer.drawAll(painter, document.annotations(), display,
                                       {QRectF(canvas.rect()), QSizeF(display.size())});
            }
            const YUpRect region = document.annotations().constFirst().bounds();
            return canvas == flattenAnnotations(display, document.annotations()) &&
                   showsInside(canvas, *pixellateImage(display, 9), region) &&
                   !showsInside(canvas, *pixellateImage(display, 9),
                                {region.maxX + 1, region.minY, region.maxX + 5, region.maxY});
        };
        QVERIFY(showsCurrentState());
        QVERIFY(document.applyCrop({10, 5, 90, 65}));
        QVERIFY(showsCurrentState());
        document.rotate(true);
        QCOMPARE(document.displaySize(), QSizeF(60, 80));
        QVERIFY(showsCurrentState());
        document.undo();
        QVERIFY(showsCurrentState());
        document.undo();
        QCOMPARE(document.displaySize(), QSizeF(100, 70));
        QVERIFY(showsCurrentState());
    }

    void evictsLeastRecentlyUsed() {
        const QImage source = noiseImage(40, 30, 4, QImage::Format_ARGB32_Premultiplied);
        AnnotationRenderer renderer;
        const QList<int> strengths = {10, 11, 12, 13, 14};
        for (int strength : strengths) {
            QVERIFY(renderer.filteredImage(mosaic({0, 0}, {10, 10}, strength), source));
        }
        QCOMPARE(renderer.mosaicCache().keysByAge(),
                 (QStringList{"pixelate-11", "pixelate-12", "pixelate-13", "pixelate-14"}));
        // Redrawing one that stays in use keeps it; the first is filtered anew and pushes
        // out the least recently used of the others.
        QVERIFY(renderer.filteredImage(mosaic({0, 0}, {10, 10}, 11), source));
        QVERIFY(renderer.filteredImage(mosaic({0, 0}, {10, 10}, 10), source));
        QCOMPARE(renderer.mosaicCache().keysByAge(),
                 (QStringList{"pixelate-13", "pixelate-14", "pixelate-11", "pixelate-10"}));
    }

    void regionShapes() {
        const QImage source = noiseImage(100, 80, 5, QImage::Format_ARGB32_Premultiplied);
        const QImage filtered = *pixellateImage(source, 6);

        Annotation lasso = mosaic({0, 0}, {0, 0}, 6);
        lasso.setRegionShape(Annotation::RegionShape::lasso);
        lasso.setPoints({{10, 10}, {90, 10}, {10, 70}});
        lasso.setOpacity(0); // a mosaic always hides fully
        const QImage lassoDrawn = drawnAtFullSize(source, {lasso});
        QVERIFY(showsInside(lassoDrawn, filtered, {12, 12, 30, 30}));
        QVERIFY(showsInside(lassoDrawn, source, {70, 50, 90, 70})); // beyond the diagonal

        // A lasso drawn as a five-pointed star winds twice round its centre: non-zero winding
        // covers the centre too.
        Annotation star = lasso;
        QList<YUpPoint> starPoints;
        for (int i = 0; i < 5; ++i) {
            const double angle = qDegreesToRadians(90.0 + 144.0 * i);
            starPoints.append({50 + 35 * std::cos(angle), 40 + 35 * std::sin(angle)});
        }
        star.setPoints(starPoints);
        QVERIFY(showsInside(drawnAtFullSize(source, {star}), filtered, {46, 36, 54, 44}));

        Annotation brush = mosaic({0, 0}, {0, 0}, 6);
        brush.setRegionShape(Annotation::RegionShape::brush);
        brush.setMosaicBrushWidth(20);
        brush.setPoints({{10, 40}, {90, 40}});
        const QImage brushDrawn = drawnAtFullSize(source, {brush});
        QVERIFY(showsInside(brushDrawn, filtered, {10, 32, 90, 48}));
        QVERIFY(showsInside(brushDrawn, source, {10, 52, 90, 80}));

        Annotation ellipse = mosaic({20, 20}, {80, 60}, 6);
        ellipse.setRegionShape(Annotation::RegionShape::ellipse);
        const QImage ellipseDrawn = drawnAtFullSize(source, {ellipse});
        QVERIFY(showsInside(ellipseDrawn, filtered, {45, 35, 55, 45}));
        QVERIFY(showsInside(ellipseDrawn, source, {20, 20, 24, 24}));

        for (auto shape : {Annotation::RegionShape::lasso, Annotation::RegionShape::brush}) {
            Annotation empty = mosaic({10, 10}, {90, 70}, 6);
            empty.setRegionShape(shape);
            QCOMPARE(drawnAtFullSize(source, {empty}), source);
        }
    }

    // On a canvas zoomed to half size, the mosaic covers the mapped region of the canvas.
    void drawsIntoZoomedTarget() {
        const QImage source = noiseImage(100, 80, 6, QImage::Format_ARGB32_Premultiplied);
        QImage canvas(50, 40, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        {
            QPainter painter(&canvas);
            AnnotationRenderer().drawAll(painter, {mosaic({0, 40}, {100, 80}, 50)}, source,
                                         {QRectF(canvas.rect()), QSizeF(source.size())});
        }
        QCOMPARE(inkBounds(canvas), QRect(0, 0, 50, 20)); // the upper half of the image
    }

    // A brush band is the brush width times the zoom across, and a stroke that doubles back
    // over itself covers the overlaps as well (the band's outline winds twice there).
    void brushBandAtZoom_data() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("zoom 2") << 2.0;
        QTest::newRow("1:1") << 1.0;
        QTest::newRow("zoom 0.5") << 0.5;
    }
    void brushBandAtZoom() {
        QFETCH(double, zoom);
        QImage source(100, 80, QImage::Format_ARGB32_Premultiplied);
        source.fill(Qt::red); // pixellates to itself, so the band shows as red ink
        Annotation brush = mosaic({0, 0}, {0, 0}, 6);
        brush.setRegionShape(Annotation::RegionShape::brush);
        brush.setMosaicBrushWidth(20);
        const auto drawn = [&](const QList<YUpPoint>& points) {
            brush.setPoints(points);
            QImage canvas = blankImage(static_cast<int>(100 * zoom), static_cast<int>(80 * zoom));
            QPainter painter(&canvas);
            AnnotationRenderer().drawAll(painter, {brush}, source,
                                         {QRectF(canvas.rect()), QSizeF(source.size())});
            return canvas;
        };
        const auto at = [&](const QImage& canvas, YUpPoint display) {
            return canvas.pixel(static_cast<int>(display.x * zoom),
                                static_cast<int>((80 - display.y) * zoom));
        };
        // A band from display x 20 to 80 along y 40: 20 high, with round caps 10 long.
        const QRect band = inkBounds(drawn({{20, 40}, {80, 40}}));
        const QRect expected(
            QPoint(static_cast<int>(10 * zoom), static_cast<int>(30 * zoom)),
            QPoint(static_cast<int>(90 * zoom) - 1, static_cast<int>(50 * zoom) - 1));
        QVERIFY2(std::abs(band.top() - expected.top()) <= 1 &&
                     std::abs(band.bottom() - expected.bottom()) <= 1 &&
                     std::abs(band.left() - expected.left()) <= 1 &&
                     std::abs(band.right() - expected.right()) <= 1,
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(band.x())
                                .arg(band.y())
                                .arg(band.width())
                                .arg(band.height())));

        // A zigzag that runs back over its own path and a loop closed on its start.
        const QImage zigzag = drawn({{10, 40}, {90, 40}, {20, 42}, {80, 38}});
        const QImage loop = drawn({{20, 20}, {80, 20}, {80, 60}, {20, 60}, {20, 20}});
        for (const YUpPoint onBand : {YUpPoint{50, 40}, YUpPoint{20, 40}, YUpPoint{80, 40}})
            QCOMPARE(at(zigzag, onBand), qRgb(255, 0, 0));
        for (const YUpPoint corner : {YUpPoint{20, 20}, YUpPoint{80, 20}, YUpPoint{20, 60}})
            QCOMPARE(at(loop, corner), qRgb(255, 0, 0));
        QCOMPARE(at(loop, {50, 40}), qRgb(255, 255, 255)); // inside the loop, off the band
    }

    // One renderer redrawing a stroke as it grows, moves or changes width shows its current
    // region, never the one it kept from an earlier redraw.
    void brushRegionFollowsItsStroke() {
        QImage source(100, 80, QImage::Format_ARGB32_Premultiplied);
        source.fill(Qt::red);
        Annotation brush = mosaic({0, 0}, {0, 0}, 6);
        brush.setRegionShape(Annotation::RegionShape::brush);
        brush.setMosaicBrushWidth(10);
        AnnotationRenderer renderer;
        const auto inkOf = [&](const Annotation& mark) {
            QImage canvas = blankImage(100, 80);
            QPainter painter(&canvas);
            renderer.drawAll(painter, {mark}, source, {QRectF(canvas.rect()), QSizeF(100, 80)});
            painter.end();
            return inkBounds(canvas);
        };
        brush.setPoints({{20, 40}, {40, 40}});
        QCOMPARE(inkOf(brush), QRect(15, 35, 30, 10));
        brush.setPoints({{20, 40}, {40, 40}, {60, 40}});
        QCOMPARE(inkOf(brush), QRect(15, 35, 50, 10));
        brush.transformGeometry(YUpTransform::translation(0, 20));
        QCOMPARE(inkOf(brush), QRect(15, 15, 50, 10));
        brush.setMosaicBrushWidth(20);
        QCOMPARE(inkOf(brush), QRect(10, 10, 60, 20));
        brush.setRegionShape(Annotation::RegionShape::lasso);
        QVERIFY(inkOf(brush).isNull()); // a straight lasso encloses nothing
    }

    // Filtering that yields nothing draws nothing and caches nothing.
    void noFilteredImage() {
        AnnotationRenderer renderer;
        QVERIFY(!renderer.filteredImage(mosaic({0, 0}, {10, 10}, 14), QImage()).has_value());
        QVERIFY(renderer.mosaicCache().keysByAge().isEmpty());
    }
};

QTEST_MAIN(MosaicRenderingTest)
#include "tst_mosaic_rendering.moc"
