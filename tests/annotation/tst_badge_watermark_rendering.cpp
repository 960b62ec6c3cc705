#include "RenderProbe.h"

#include <QTest>

namespace {

Annotation step(YUpPoint centre, const QString& label) {
    Annotation badge(Annotation::Kind::step, centre, centre);
    badge.setText(label);
    badge.setColor(Qt::blue);
    badge.setNumber(12);
    return badge;
}

Annotation watermark(const QString& text, bool tiled) {
    Annotation mark(Annotation::Kind::watermark, {100, 50}, {100, 50});
    mark.setText(text);
    mark.setColor(Qt::black);
    mark.setFillOpacity(1);
    mark.setWatermarkTiled(tiled);
    return mark;
}

bool isPlate(QRgb pixel) {
    return qGray(pixel) < 110 && qGray(pixel) > 80;
} // 0.62 black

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

} // namespace

class BadgeWatermarkRenderingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A badge of 32 centred at (40, 40): blue disc, white ring just inside its edge, white
    // number in the middle; the label plate to its right.
    void stepBadgeAndLabel() {
        const QImage drawn = drawnAtFullSize(blankImage(200, 80), {step({40, 40}, "Login")});
        QCOMPARE(pixelYUp(drawn, 40 - 10, 40 + 8), qRgb(0, 0, 255));
        QVERIFY(qBlue(pixelYUp(drawn, 40, 40 + 14)) > 200 && qRed(pixelYUp(drawn, 40, 54)) > 150);
        QCOMPARE(pixelYUp(drawn, 40 + 20, 40 + 20), qRgb(255, 255, 255));
        bool whiteNumber = false;
        for (int x = 34; x < 46; ++x) {
            whiteNumber |= pixelYUp(drawn, x, 40) == qRgb(255, 255, 255);
        }
        QVERIFY(whiteNumber);
        // Gap max(0.2 x 32, 4) = 6.4 right of the badge's edge at 56: the plate from x 62.4.
        QVERIFY(isPlate(pixelYUp(drawn, 66, 40)));
        QCOMPARE(pixelYUp(drawn, 60, 40), qRgb(255, 255, 255));
    }

    void stepLabelMovesLeftAtRightEdge() {
        const QImage drawn = drawnAtFullSize(blankImage(200, 80), {step({180, 40}, "Login")});
        // The plate's upper margin, above the label's glyphs, left of the badge.
        QVERIFY(isPlate(pixelYUp(drawn, 130, 52)));
        QVERIFY(inkBounds(drawn).right() < 197);
    }

    void blankLabelDrawsNoPlate() {
        const QImage drawn = drawnAtFullSize(blankImage(200, 80), {step({40, 40}, " \n\t ")});
        QVERIFY(inkBounds(drawn).right() <= 56); // the badge's right edge
    }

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

QTEST_MAIN(BadgeWatermarkRenderingTest)
#include "tst_badge_watermark_rendering.moc"
