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

bool isPlate(QRgb pixel) {
    return qGray(pixel) < 110 && qGray(pixel) > 80;
} // 0.62 black

} // namespace

class StepBadgeRenderingTest : public QObject {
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

    // Below zoom 1 a small badge's label is drawn at the floor of 9 painter pixels, even
    // where that outgrows the plate measured for it (the plate is black on black here, the
    // label white).
    void stepLabelFontFloorBelowZoomOne() {
        Annotation badge = step({20, 100}, QStringLiteral("HH"));
        badge.setBadgeSize(10);
        badge.setColor(Qt::black);
        const QImage drawn = drawnAtZoom({badge}, {200, 200}, 0.5, Qt::black);
        // Right of the badge (painter x 7.5..12.5), the label's capitals stand alone.
        QRect label;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 14; x < drawn.width(); ++x) {
                if (qGray(drawn.pixel(x, y)) > 128) {
                    label |= QRect(x, y, 1, 1);
                }
            }
        }
        // Capitals of a 9-pixel font stand about 6.5 high; of the unfloored 2.5, about 2.
        QVERIFY2(label.height() >= 5 && label.height() <= 8,
                 qPrintable(QString::number(label.height())));
    }
};

QTEST_MAIN(StepBadgeRenderingTest)
#include "tst_step_badge_rendering.moc"
