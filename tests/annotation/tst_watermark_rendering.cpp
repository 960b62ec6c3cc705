#include "RenderProbe.h"

#include <QTest>

#include <numbers>

namespace {

Annotation watermark(const QString& text, bool tiled) {
    Annotation mark(Annotation::Kind::watermark, {100, 50}, {100, 50});
    mark.setText(text);
    mark.setColor(Qt::black);
    mark.setFillOpacity(1);
    mark.setWatermarkTiled(tiled);
    return mark;
}

// Ink of the given colour family in a y-down column range.
int darkRowsIn(const QImage& image, int left, int right) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < right; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// The straight lines at `degrees` (counter-clockwise, y up) that cross the image from side
// to side without touching ink: rows of a pattern turned by that angle leave such lines
// between them, rows at another angle cut across every one.
int blankLinesAt(const QImage& image, double degrees) {
    const double slope = std::tan(degrees * std::numbers::pi / 180);
    const int reach = static_cast<int>(std::ceil(std::abs(slope) * image.width()));
    int blank = 0;
    for (int offset = -reach; offset < image.height() + reach; ++offset) {
        int samples = 0;
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x) {
            const int y = static_cast<int>(std::lround(offset - slope * x));
            if (y < 0 || y >= image.height()) {
                continue;
            }
            ++samples;
            inked = qGray(image.pixel(x, y)) < 200;
        }
        blank += !inked && samples > image.width() / 2 ? 1 : 0;
    }
    return blank;
}

// The darkest grey level of the image.
int darkestGrey(const QImage& image) {
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
    }
    return darkest;
}

} // namespace

Q_DECLARE_METATYPE(Annotation::WatermarkStyle)

class WatermarkRenderingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Angle is counter-clockwise in y-up terms: a line of text turned by +30 degrees rises to
    // the right, so its right end sits on a higher QImage row (smaller index).
    void singleWatermarkTurnsCounterClockwise_data() {
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("risesToTheRight");
        QTest::newRow("+30") << 30.0 << true;
        QTest::newRow("-30") << -30.0 << false;
    }

    void singleWatermarkTurnsCounterClockwise() {
        QFETCH(double, angle);
        QFETCH(bool, risesToTheRight);
        Annotation mark = watermark(QStringLiteral("IIIIIIIIIIIIII"), false);
        mark.setAngle(angle);
        mark.setWatermarkStyle(Annotation::WatermarkStyle::horizontal); // turned all the same
        const QImage drawn = drawnAtFullSize(blankImage(200, 100), {mark});
        const QRect ink = inkBounds(drawn);
        QVERIFY(!ink.isNull());
        QVERIFY(std::abs(ink.center().x() - 100) < 4 && std::abs(ink.center().y() - 50) < 4);
        const auto meanInkRow = [&drawn](int left, int right) {
            double sum = 0;
            int count = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = left; x < right; ++x) {
                    if (qGray(drawn.pixel(x, y)) < 128) {
                        sum += y;
                        ++count;
                    }
                }
            }
            return sum / std::max(count, 1);
        };
        const int third = ink.width() / 3;
        const double leftRow = meanInkRow(ink.left(), ink.left() + third);
        const double rightRow = meanInkRow(ink.right() - third, ink.right());
        QCOMPARE(rightRow < leftRow - 5, risesToTheRight);
    }

    // Diagonal patterns are turned by the angle, counter-clockwise; horizontal and grid
    // patterns are not turned whatever the angle.
    void tiledPatternTurn_data() {
        QTest::addColumn<Annotation::WatermarkStyle>("style");
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("rowsAt");
        QTest::newRow("diagonal +30") << Annotation::WatermarkStyle::diagonal << 30.0 << 30.0;
        QTest::newRow("diagonal -30") << Annotation::WatermarkStyle::diagonal << -30.0 << -30.0;
        QTest::newRow("horizontal -30") << Annotation::WatermarkStyle::horizontal << -30.0 << 0.0;
        QTest::newRow("grid +30") << Annotation::WatermarkStyle::grid << 30.0 << 0.0;
    }

    void tiledPatternTurn() {
        QFETCH(Annotation::WatermarkStyle, style);
        QFETCH(double, angle);
        QFETCH(double, rowsAt);
        // Long rows with short gaps: a line across them at another angle rarely slips through.
        Annotation mark = watermark(QStringLiteral("Vistrel Vistrel Vistrel Vistrel"), true);
        mark.setWatermarkStyle(style);
        mark.setAngle(angle);
        mark.setFontSize(14);
        const QImage drawn = drawnAtFullSize(blankImage(600, 300), {mark});
        const int alongRows = blankLinesAt(drawn, rowsAt);
        QVERIFY2(alongRows > 40, qPrintable(QString::number(alongRows)));
        for (const double other : {-30.0, 0.0, 30.0}) {
            const int blank = blankLinesAt(drawn, other);
            QVERIFY2(other == rowsAt || blank * 5 < alongRows,
                     qPrintable(QStringLiteral("%1 blank lines at %2, %3 along the rows")
                                    .arg(blank)
                                    .arg(other)
                                    .arg(alongRows)));
        }
    }

    // A text watermark's ink is its colour at alpha opacity x fillOpacity, tiled or single.
    void textWatermarkOpacity_data() {
        QTest::addColumn<bool>("tiled");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<double>("fillOpacity");
        QTest::newRow("tiled, opaque") << true << 1.0 << 1.0;
        QTest::newRow("tiled, half of half") << true << 0.5 << 0.5;
        QTest::newRow("tiled, fill 0.4") << true << 1.0 << 0.4;
        QTest::newRow("single, half of half") << false << 0.5 << 0.5;
        QTest::newRow("single, fill 0") << false << 1.0 << 0.0;
    }

    void textWatermarkOpacity() {
        QFETCH(bool, tiled);
        QFETCH(double, opacity);
        QFETCH(double, fillOpacity);
        Annotation mark = watermark(QStringLiteral("IH"), tiled);
        mark.setFontSize(60); // strokes several pixels wide, fully covered inside
        mark.setAngle(0);
        mark.setOpacity(opacity);
        mark.setFillOpacity(fillOpacity);
        const int expected = static_cast<int>(std::lround(255 * (1 - opacity * fillOpacity)));
        const int darkest = darkestGrey(drawnAtFullSize(blankImage(200, 100), {mark}));
        QVERIFY2(std::abs(darkest - expected) <= 2,
                 qPrintable(QStringLiteral("%1, expected %2").arg(darkest).arg(expected)));
    }

    // At zoom 0.5 a tiled text of fontSize 4 is set at the floor of 8 painter pixels (not 2),
    // its columns at least 60 and its rows at least 40 painter pixels apart.
    void tiledTextFloorsAtHalfZoom() {
        Annotation mark = watermark(QStringLiteral("I"), true);
        mark.setFontSize(4);
        mark.setWatermarkStyle(Annotation::WatermarkStyle::horizontal);
        const QImage drawn = drawnAtZoom({mark}, {800, 800}, 0.5);
        QList<int> bandTops;
        QList<int> bandHeights;
        bool previousInked = false;
        for (int y = 0; y < drawn.height(); ++y) {
            const bool inked = !inkBounds(drawn.copy(0, y, drawn.width(), 1)).isNull();
            if (inked && !previousInked) {
                bandTops.append(y);
                bandHeights.append(0);
            }
            if (inked) {
                ++bandHeights.last();
            }
            previousInked = inked;
        }
        QVERIFY(bandTops.size() >= 4);
        for (qsizetype i = 1; i + 1 < bandTops.size(); ++i) {
            QVERIFY2(std::abs(bandTops[i + 1] - bandTops[i] - 40) <= 1,
                     qPrintable(QString::number(bandTops[i + 1] - bandTops[i])));
            // An "I" of 8 pixels stands about 6 high; one of 2 pixels would stand 2.
            QVERIFY2(bandHeights[i] >= 5 && bandHeights[i] <= 9,
                     qPrintable(QString::number(bandHeights[i])));
        }
        const QImage band = drawn.copy(0, bandTops[1], drawn.width(), bandHeights[1]);
        QList<int> columnStarts;
        bool previousColumnInked = false;
        for (int x = 0; x < band.width(); ++x) {
            const bool inked = !inkBounds(band.copy(x, 0, 1, band.height())).isNull();
            if (inked && !previousColumnInked) {
                columnStarts.append(x);
            }
            previousColumnInked = inked;
        }
        QVERIFY(columnStarts.size() >= 4);
        for (qsizetype i = 1; i + 1 < columnStarts.size(); ++i) {
            QVERIFY2(std::abs(columnStarts[i + 1] - columnStarts[i] - 60) <= 1,
                     qPrintable(QString::number(columnStarts[i + 1] - columnStarts[i])));
        }
    }

    // A zoomed canvas that shows part of the image draws that part of the pattern exactly
    // as a full drawing would, whether the view is the device or the painter's clip.
    void zoomedPatternSeenThroughAView_data() {
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("byClip");
        QTest::newRow("text, small device") << false << false;
        QTest::newRow("text, clipped painter") << false << true;
        QTest::newRow("image, small device") << true << false;
        QTest::newRow("image, clipped painter") << true << true;
    }

    void zoomedPatternSeenThroughAView() {
        QFETCH(bool, image);
        QFETCH(bool, byClip);
        Annotation mark = watermark(QStringLiteral("Vistrel"), true);
        if (image) {
            QImage logo(20, 10, QImage::Format_ARGB32_Premultiplied);
            logo.fill(Qt::red);
            mark.setWatermarkImage(logo);
            mark.setFontSize(6);
        }
        const QSize imageSize(100, 80);
        const QRectF zoomed(0, 0, 400, 320); // zoom 4
        const QImage full = drawnAtZoom({mark}, imageSize, 4);
        // A view around some of the pattern, partly beyond it.
        const QRect ink = inkBounds(full);
        QPoint inked = ink.topLeft();
        while (inked.x() < ink.right() && full.pixel(inked) == qRgb(255, 255, 255)) {
            inked.rx() += 1;
        }
        const QRect view = QRect(inked - QPoint(30, 20), QSize(90, 70)).intersected(full.rect());
        QImage seen = blankImage(byClip ? 400 : view.width(), byClip ? 320 : view.height());
        {
            QPainter painter(&seen);
            if (byClip) {
                painter.setClipRect(view);
            } else {
                painter.translate(-view.topLeft());
            }
            AnnotationRenderer().drawAll(painter, {mark}, blankImage(100, 80),
                                         {zoomed, QSizeF(imageSize)});
        }
        const QImage expected = full.copy(view);
        QVERIFY(!inkBounds(expected).isNull());
        QCOMPARE(byClip ? seen.copy(view) : seen, expected);
    }

    // A tiled text pattern covers the image and stays inside it on a larger canvas.
    void tiledTextCoversImageOnly_data() {
        QTest::addColumn<Annotation::WatermarkStyle>("style");
        QTest::newRow("diagonal") << Annotation::WatermarkStyle::diagonal;
        QTest::newRow("horizontal") << Annotation::WatermarkStyle::horizontal;
        QTest::newRow("grid") << Annotation::WatermarkStyle::grid;
    }

    void tiledTextCoversImageOnly() {
        QFETCH(Annotation::WatermarkStyle, style);
        Annotation mark = watermark(QStringLiteral("Vistrel"), true);
        mark.setWatermarkStyle(style);
        QImage canvas = blankImage(500, 400);
        {
            QPainter painter(&canvas);
            AnnotationRenderer().drawAll(painter, {mark}, blankImage(300, 200),
                                         {QRectF(100, 100, 300, 200), QSizeF(300, 200)});
        }
        const QRect ink = inkBounds(canvas);
        QVERIFY(QRect(100, 100, 300, 200).contains(ink));
        // Every quarter of the image holds some of the pattern.
        for (const QRect& quarter : {QRect(100, 100, 150, 100), QRect(250, 100, 150, 100),
                                     QRect(100, 200, 150, 100), QRect(250, 200, 150, 100)}) {
            QVERIFY(darkRowsIn(canvas.copy(quarter), 0, quarter.width()) > 10);
        }
    }

    // Grid rows alternate their start by half a step; horizontal rows all start alike. Text
    // at the floor size 8 gives rows 40 apart.
    void gridStaggersEveryOtherRow() {
        const auto inkColumns = [](Annotation::WatermarkStyle style) {
            Annotation mark = watermark(QStringLiteral("I"), true);
            mark.setFontSize(4);
            mark.setWatermarkStyle(style);
            const QImage drawn = drawnAtFullSize(blankImage(400, 400), {mark});
            // One entry per band of rows holding ink: the 10-pixel columns it touches.
            QList<QSet<int>> bands;
            bool inBand = false;
            for (int y = 0; y < drawn.height(); ++y) {
                QSet<int> columns;
                for (int x = 0; x < drawn.width(); ++x) {
                    if (qGray(drawn.pixel(x, y)) < 200) {
                        columns.insert(x / 10);
                    }
                }
                if (columns.isEmpty()) {
                    inBand = false;
                } else if (inBand) {
                    bands.last().unite(columns);
                } else {
                    bands.append(columns);
                    inBand = true;
                }
            }
            return bands;
        };
        const QList<QSet<int>> grid = inkColumns(Annotation::WatermarkStyle::grid);
        const QList<QSet<int>> plain = inkColumns(Annotation::WatermarkStyle::horizontal);
        QVERIFY(grid.size() >= 4 && plain.size() >= 4);
        QVERIFY(!grid[0].intersects(grid[1]));
        QCOMPARE(plain[0], plain[1]);
    }

    void imageWatermarks() {
        QImage logo(40, 20, QImage::Format_ARGB32_Premultiplied);
        logo.fill(Qt::red);
        Annotation single = watermark(QString(), false);
        single.setWatermarkImage(logo);
        single.setFontSize(20); // 60 wide, 30 high, centred on (100, 50)
        single.setAngle(0);
        const QImage drawn = drawnAtFullSize(blankImage(200, 100), {single});
        QCOMPARE(inkBounds(drawn), QRect(70, 35, 60, 30));
        QCOMPARE(pixelYUp(drawn, 100, 50), qRgb(255, 0, 0));

        Annotation tiled = single;
        tiled.setWatermarkTiled(true);
        tiled.setFillOpacity(0.5);
        const QImage pattern = drawnAtFullSize(blankImage(200, 100), {tiled});
        QVERIFY(inkBounds(pattern).width() > 150);
        bool halfRed = false;
        for (int x = 0; x < 200 && !halfRed; ++x) {
            halfRed = closeTo(pattern.pixel(x, 50), qRgb(255, 127, 127), 3);
        }
        QVERIFY(halfRed);

        tiled.setWatermarkImage(QImage(0, 10, QImage::Format_ARGB32));
        tiled.setText(QString());
        QVERIFY(inkBounds(drawnAtFullSize(blankImage(200, 100), {tiled})).isNull());
    }
};

QTEST_MAIN(WatermarkRenderingTest)
#include "tst_watermark_rendering.moc"
