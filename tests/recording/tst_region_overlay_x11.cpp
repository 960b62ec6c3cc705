// The recording's region picker on the real X11 desktop without a compositor (openbox alone),
// read back from the X server: a translucent window shows black there, so the picker has to
// show the screen itself under its veil.
#include "platform/Compositor.h"
#include "platform/ScreenSource.h"
#include "recording/RecordingRegionOverlay.h"
#include "support/ForeignWindow.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace {

// The foreign window's red quadrant, its top left quarter.
const QRect window(200, 200, 400, 300);
const QPoint inRed = window.topLeft() + QPoint(100, 75);

bool near(QColor actual, QColor expected) {
    return std::abs(actual.red() - expected.red()) <= 8 &&
           std::abs(actual.green() - expected.green()) <= 8 &&
           std::abs(actual.blue() - expected.blue()) <= 8;
}

} // namespace

class TestRegionOverlayX11 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The desktop shows through the veil dimmed by a quarter, and clear inside the selection.
    void showsTheScreenUnderTheVeil() {
        if (isCompositingManagerRunning())
            QSKIP("a compositor shows what lies under the translucent veil itself");
        const ForeignWindow below(QStringLiteral("vistrel-below"), window,
                                  QStringLiteral("frameless"));
        QVERIFY(below.id() != 0);
        const auto screen = createScreenSource();
        const auto shown = [&](QPoint at) {
            const QImage image = screen->grab(QRect(at, QSize(1, 1))).image;
            return image.isNull() ? QColor() : QColor(image.pixel(0, 0));
        };
        QTRY_VERIFY_WITH_TIMEOUT(near(shown(inRed), Qt::red), 30000);

        RecordingRegionOverlayController picker;
        picker.show(
            QGuiApplication::primaryScreen(), [](QRect, QScreen*) {}, [] {});
        RecordingRegionView* view = picker.view();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTRY_VERIFY2_WITH_TIMEOUT(near(shown(inRed), QColor(191, 0, 0)),
                                  qPrintable(shown(inRed).name()), 30000);

        const QPoint local = view->mapFromGlobal(inRed);
        QTest::mousePress(view, Qt::LeftButton, {}, local - QPoint(40, 40));
        QTest::mouseMove(view, local + QPoint(40, 40));
        QTRY_VERIFY2_WITH_TIMEOUT(near(shown(inRed), Qt::red), qPrintable(shown(inRed).name()),
                                  30000);
        QTest::mouseRelease(view, Qt::LeftButton, {}, local + QPoint(40, 40));
    }
};

QTEST_MAIN(TestRegionOverlayX11)
#include "tst_region_overlay_x11.moc"
