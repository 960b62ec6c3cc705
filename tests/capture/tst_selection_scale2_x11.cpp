// The overlay on a real X server with the interface scaled by 2: a drag selects exactly the
// device pixels between the two the pointer pressed and let go on, odd ones included, though
// Qt's own event positions are whole points.
#include "OverlayX11Fixture.h"
#include "capture/SelectionOverlayController.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace OverlayX11Fixture;

namespace {

QString number(int value) {
    return QString::number(value);
}

} // namespace

class SelectionScale2X11Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dragSelectsTheDevicePixelsUnderThePointer_data() {
        // Device pixels of the screen, where the drag starts and ends.
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("odd to even") << QPoint(1001, 301) << QPoint(2000, 800);
        QTest::newRow("even to odd") << QPoint(1000, 300) << QPoint(1999, 799);
        QTest::newRow("odd to odd") << QPoint(1001, 301) << QPoint(1999, 799);
        QTest::newRow("upwards to the left") << QPoint(2001, 801) << QPoint(1000, 300);
    }
    void dragSelectsTheDevicePixelsUnderThePointer() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        QCOMPARE(screen->devicePixelRatio(), 2.0);
        SelectionOverlayController controller(
            [] { return QtFuture::makeReadyFuture(QList<WindowInfo>{}); });
        controller.show(*screen, flatImage(screen->geometry().size() * 2, Qt::darkCyan),
                        [](const SelectionAction&) {});
        QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
        QTRY_VERIFY(controller.holdsKeyboard());

        QVERIFY(xdotool({"mousemove", number(from.x()), number(from.y()), "mousedown", "1"}));
        // On the way, then to the end, so the last move before the release is the end's own.
        const QPoint half = (from + to) / 2;
        QVERIFY(xdotool({"mousemove", number(half.x()), number(half.y())}));
        QVERIFY(xdotool({"mousemove", number(to.x()), number(to.y()), "mouseup", "1"}));
        QTRY_VERIFY(controller.view()->isFinalized());

        const std::optional<QRectF> selection = controller.view()->selection();
        QVERIFY(selection);
        // Both end pixels belong to the selection.
        const QRect pixels(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                           QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
        const QRectF expected(QPointF(pixels.topLeft()) / 2, QSizeF(pixels.size()) / 2);
        QCOMPARE(*selection, expected);
        controller.dismiss();
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    SelectionScale2X11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_selection_scale2_x11.moc"
