// The overlay's picture as SelectionPainter draws it: the screenshot under its veil.
#include "app/hud/ColorWithAlpha.h"
#include "capture/SelectionPainter.h"
#include "capture/SelectionScene.h"

#include <QPainter>
#include <QTest>

class SelectionPainterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The veil written straight into the painter's pixels is what a painter's own fill of the
    // 45 % veil over the screenshot gives, pixel for pixel and only inside the exposed area,
    // wherever the view sits in its window and at any pixel ratio; a painter it cannot write
    // into directly draws the same.
    void theVeilIsThePaintersOwnFillOverTheScreenshot_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPoint>("offset"); // of the view in its window, in points
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QSizeF>("points");
        QTest::addColumn<QRegion>("exposed");
        const QSizeF small(64, 48);
        const QRegion parts = QRegion(10, 6, 30, 20) + QRect(50, 30, 14, 18);
        QTest::newRow("window buffer") << 1.0 << QPoint() << QImage::Format_RGB32 << small << parts;
        QTest::newRow("view placed in its window")
            << 1.0 << QPoint(7, 3) << QImage::Format_RGB32 << small << parts;
        QTest::newRow("2x screen") << 2.0 << QPoint(5, 2) << QImage::Format_RGB32 << small << parts;
        QTest::newRow("translucent window buffer")
            << 1.0 << QPoint(1, 9) << QImage::Format_ARGB32_Premultiplied << small << parts;
        QTest::newRow("image the veil cannot be written into")
            << 1.0 << QPoint(4, 4) << QImage::Format_ARGB32 << small << parts;
        QTest::newRow("1.5x screen")
            << 1.5 << QPoint(2, 2) << QImage::Format_RGB32 << small << parts;
        // Tall enough to be veiled in bands on several threads, with an odd row count a band.
        const QSizeF tall(40, 1001);
        QTest::newRow("whole tall view")
            << 1.0 << QPoint(3, 1) << QImage::Format_RGB32 << tall << QRegion(0, 0, 40, 1001);
        QTest::newRow("tall view at 2x, part exposed")
            << 2.0 << QPoint(1, 2) << QImage::Format_RGB32 << tall << QRegion(5, 17, 30, 900);
    }
    void theVeilIsThePaintersOwnFillOverTheScreenshot() {
        QFETCH(qreal, ratio);
        QFETCH(QPoint, offset);
        QFETCH(QImage::Format, format);
        QFETCH(QSizeF, points);
        QFETCH(QRegion, exposed);
        QImage shot((points * ratio).toSize(), QImage::Format_RGB32);
        // Every pixel its own colour, so a pixel taken from a neighbour shows.
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                shot.setPixel(
                    x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 71) % 256, (x ^ y) * 3 % 256));
        }
        const auto canvas = [&] {
            QImage image(((points + QSizeF(offset.x() + 3, offset.y() + 3)) * ratio).toSize(),
                         format);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::magenta);
            return image;
        };

        QImage painted = canvas();
        {
            SelectionPainter painter(shot, points);
            painter.prepare(ratio);
            QPainter on(&painted);
            on.translate(offset);
            painter.paint(on, exposed, SelectionScene{});
        }
        QImage expected = canvas();
        {
            QPainter on(&expected);
            on.translate(offset);
            on.setClipRegion(exposed);
            on.drawImage(QRectF(QPointF(), points), shot);
            on.fillRect(QRectF(QPointF(), points), withAlpha(Qt::black, 0.45));
        }
        QCOMPARE(painted.convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(SelectionPainterTest)
#include "tst_selection_painter.moc"
