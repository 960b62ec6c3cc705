#include "capture/ScreenCaptureService.h"
#include "support/ForeignWindow.h"

#include <QGuiApplication>
#include <QRasterWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

namespace {

quint32 frontmostId(const ScreenCaptureService& service) {
    const CaptureResult<WindowInfo> result = service.frontmostWindow().result();
    return result.hasValue() ? result.value().id : 0;
}

bool xdotool(const QStringList& arguments) {
    return runTool(QStringLiteral("xdotool"), arguments);
}

} // namespace

class ScreenCaptureServiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(ScreenCaptureService::hasAccess()); }

    void frontmostIsTheActiveWindowNotTheTopmost() {
        const ScreenCaptureService service;
        ForeignWindow a(QStringLiteral("A"), QRect(100, 100, 400, 300));
        ForeignWindow b(QStringLiteral("B"), QRect(300, 200, 400, 300));
        QVERIFY(a.id() && b.id());
        const auto order = [&] { return service.shareableWindows().result(); };
        QTRY_VERIFY(indexOf(order(), a.id()) >= 0 && indexOf(order(), b.id()) >= 0);

        QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(a.id())}));
        QVERIFY(xdotool({QStringLiteral("windowraise"), QString::number(b.id())}));
        QTRY_VERIFY(indexOf(order(), b.id()) < indexOf(order(), a.id()));
        QTRY_COMPARE(frontmostId(service), a.id());

        QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(b.id())}));
        QTRY_COMPARE(frontmostId(service), b.id());
    }

    void ourOwnActiveWindowGivesTheFrontMostOther() {
        const ScreenCaptureService service;
        ForeignWindow other(QStringLiteral("other"), QRect(100, 500, 400, 300));
        QVERIFY(other.id());
        QRasterWindow own;
        own.setGeometry(150, 550, 400, 300);
        own.show();
        QVERIFY(QTest::qWaitForWindowExposed(&own));
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(own.winId())}));
        QTRY_VERIFY(own.isActive());
        QTRY_COMPARE(frontmostId(service), other.id());
    }

    void capturesAWindowWithItsFrame() {
        const ScreenCaptureService service;
        ForeignWindow window(QStringLiteral("framed"), QRect(900, 400, 400, 300));
        QVERIFY(window.id());
        std::optional<WindowInfo> info;
        QTRY_VERIFY([&] {
            const QList<WindowInfo> windows = service.shareableWindows().result();
            const qsizetype index = indexOf(windows, window.id());
            if (index >= 0)
                info = windows[index];
            return index >= 0;
        }());
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(window.id())}));

        const CaptureResult<QImage> result = service.captureWindow(*info).result();
        QVERIFY(result.hasValue());
        const QImage& image = result.value();
        QCOMPARE(image.size(), info->frame.size());
        // The client area sits at the bottom of the frame, under the title bar.
        const int width = image.width();
        const int height = image.height();
        QCOMPARE(QColor(image.pixel(width - 100, height - 225)), QColor(0, 255, 0));
        QCOMPARE(QColor(image.pixel(100, height - 75)), QColor(0, 0, 255));
        QCOMPARE(QColor(image.pixel(width - 100, height - 75)), QColor(255, 255, 0));
    }

    void capturesAScreenAtFullSize() {
        const ScreenCaptureService service;
        const CaptureResult<QImage> result =
            service.captureScreen(*QGuiApplication::primaryScreen()).result();
        QVERIFY(result.hasValue());
        QCOMPARE(result.value().size(), QSize(3840, 2160));
    }

    void picksTheDisplayUnderThePointer() {
        const ScreenCaptureService service;
        const auto restore = qScopeGuard([] {
            (void)runTool(QStringLiteral("xrandr"),
                          {QStringLiteral("--delmonitor"), QStringLiteral("vistrel-left")});
            (void)runTool(QStringLiteral("xrandr"),
                          {QStringLiteral("--delmonitor"), QStringLiteral("vistrel-right")});
        });
        QVERIFY(runTool(QStringLiteral("xrandr"),
                        {QStringLiteral("--setmonitor"), QStringLiteral("vistrel-left"),
                         QStringLiteral("1920/254x2160/286+0+0"), QStringLiteral("screen")}));
        QVERIFY(runTool(QStringLiteral("xrandr"),
                        {QStringLiteral("--setmonitor"), QStringLiteral("vistrel-right"),
                         QStringLiteral("1280/254x2160/286+1920+0"), QStringLiteral("none")}));

        QVERIFY(
            xdotool({QStringLiteral("mousemove"), QStringLiteral("2500"), QStringLiteral("40")}));
        auto display = service.displayUnderPointer();
        QVERIFY(display.has_value());
        QCOMPARE(display->name, QStringLiteral("vistrel-right"));
        const CaptureResult<QImage> right = service.captureDisplay(*display).result();
        QVERIFY(right.hasValue());
        QCOMPARE(right.value().size(), QSize(1280, 2160));

        QVERIFY(
            xdotool({QStringLiteral("mousemove"), QStringLiteral("1919"), QStringLiteral("2159")}));
        display = service.displayUnderPointer();
        QVERIFY(display.has_value());
        QCOMPARE(display->name, QStringLiteral("vistrel-left"));
        QCOMPARE(display->geometry, QRect(0, 0, 1920, 2160));
    }
};

QTEST_MAIN(ScreenCaptureServiceTest)
#include "tst_screen_capture_service.moc"
