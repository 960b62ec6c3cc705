/*
 * Compares what the capture service reports and captures with a real X desktop whose contents are
 * known. Windows of other programs are put up in fixed colours, command line tools activate them,
 * move the pointer, split the desktop into monitors or report the window manager's figures, and
 * the service's lists, frames and pixels are checked against that. The server and the window
 * manager answer in their own time, so most states are polled for before they are relied on. The
 * monitors are shared by the whole desktop, so tests that add them must remove them again.
 */
#include "capture/ScreenCaptureService.h"
#include "support/CoordinateColour.h"
#include "support/ForeignWindow.h"

#include <QGuiApplication>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

namespace {

// A failed lookup gives 0, which never matches because the tests first check that their windows'
// ids are not 0. It can therefore be polled until the right window is active.
quint32 frontmostId(const ScreenCaptureService& service) {
    const CaptureResult<WindowInfo> result = service.frontmostWindow().result();
    return result.hasValue() ? result.value().id : 0;
}

// The numbers after the first match of the pattern's "=" or ":" in a tool's output.
QList<int> numbersAfter(const QString& output, const QString& label) {
    // Skips from the label to the first "=" or ":" and keeps the rest of that line. From
    // "_NET_FRAME_EXTENTS(CARDINAL) = 2, 2, 30, 2" it takes 2, 2, 30 and 2; from
    // "_NET_FRAME_EXTENTS:  not found." it takes nothing, so the caller sees an empty list.
    const QRegularExpressionMatch line =
        QRegularExpression(QRegularExpression::escape(label) + QStringLiteral("[^=:]*[=:]([^\n]*)"))
            .match(output);
    QList<int> numbers;
    // The minus sign is not a separator, so negative coordinates keep their sign.
    for (const QString& word :
         line.captured(1).split(QRegularExpression(QStringLiteral("[^-0-9]+")), Qt::SkipEmptyParts))
        numbers.append(word.toInt());
    return numbers;
}

// Pixels of the capture that are not the pixel of the desktop they claim to be.
qsizetype wrongPixels(const QImage& image, QPoint origin) {
    qsizetype wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Reading a line as QRgb relies on the capture having 32 bits per pixel.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The alpha byte is filled in first, so only the colour is compared. The origin turns
            // image positions into desktop ones: column 0 of a monitor at x 1920 must show the
            // colour of column 1920.
            if ((line[x] | 0xff000000u) != coordinateColour(origin.x() + x, origin.y() + y))
                ++wrong;
        }
    }
    return wrong;
}

// The geometry reads width/mm x height/mm + x + y: "1920/254x2160/286+1920+0" is 1920 by 2160
// pixels, starting at column 1920.
bool setMonitor(const QString& name, const QString& geometry, const QString& output) {
    return runTool(QStringLiteral("xrandr"),
                   {QStringLiteral("--setmonitor"), name, geometry, output});
}

void deleteMonitors() {
    // Results are ignored because a test that stopped early may have made only one of the two, or
    // neither.
    for (const QString& name : {QStringLiteral("vistrel-left"), QStringLiteral("vistrel-right")})
        (void)runTool(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), name});
}

} // namespace

class ScreenCaptureServiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // When this fails, Qt Test skips the other tests, which could capture nothing without access.
    void initTestCase() { QVERIFY(ScreenCaptureService::hasAccess()); }

    void frontmostIsTheActiveWindowNotTheTopmost() {
        const ScreenCaptureService service;
        ForeignWindow a(QStringLiteral("A"), QRect(100, 100, 400, 300));
        ForeignWindow b(QStringLiteral("B"), QRect(300, 200, 400, 300));
        QVERIFY(a.id() && b.id());
        const auto order = [&] { return service.shareableWindows().result(); };
        QTRY_VERIFY(indexOf(order(), a.id()) >= 0 && indexOf(order(), b.id()) >= 0);

        QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(a.id())}));
        // Raised after the activation, which may itself bring A to the front; in this order B ends
        // on top while A stays active.
        QVERIFY(xdotool({QStringLiteral("windowraise"), QString::number(b.id())}));
        // A lower index means nearer the front.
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
        // Without this wait the other window might still be the active one, and the check below
        // would pass without our own window having been passed over.
        QTRY_VERIFY(own.isActive());
        QTRY_COMPARE(frontmostId(service), other.id());
    }

    void capturesAWindowWithItsFrame() {
        const ScreenCaptureService service;
        ForeignWindow window(QStringLiteral("framed"), QRect(900, 400, 400, 300));
        QVERIFY(window.id());
        std::optional<WindowInfo> info;
        // The info is set only once the window is listed. A timeout leaves the test here, so the
        // dereference below always finds a value.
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
        // Measured from the right and bottom edges because the title bar's height is not known
        // here. With a client area 300 high, 225 above the bottom is about 75 below its top, in
        // the green top right quarter; 75 above the bottom lies in the lower half.
        QCOMPARE(QColor(image.pixel(width - 100, height - 225)), QColor(0, 255, 0));
        QCOMPARE(QColor(image.pixel(100, height - 75)), QColor(0, 0, 255));
        QCOMPARE(QColor(image.pixel(width - 100, height - 75)), QColor(255, 255, 0));
    }

    // The frame is the client area grown by exactly what the window manager says its
    // decorations take, and the capture lines the client area up with it to the pixel.
    void theFrameIsTheClientAreaWithTheWindowManagersExtents() {
        const ScreenCaptureService service;
        ForeignWindow window(QStringLiteral("framed exactly"), QRect(700, 500, 400, 300));
        QVERIFY(window.id());
        const QString id = QString::number(window.id());
        QList<int> extents;
        // The window manager may set the property only after the window is up, so it is asked for
        // until all four numbers are there.
        QTRY_VERIFY((extents = numbersAfter(
                         QString::fromUtf8(toolOutput(
                             QStringLiteral("xprop"),
                             {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")})),
                         QStringLiteral("_NET_FRAME_EXTENTS")))
                        .size() == 4);
        // The property lists left, right, top, bottom, not the order that QRect::adjusted() takes.
        const auto [left, right, top, bottom] =
            std::tuple(extents[0], extents[1], extents[2], extents[3]);
        // The check one row above the client area needs this: with top at 0, that row would be
        // outside the image.
        QVERIFY2(top > 0, "the window manager gives the window a title bar");

        const QString geometry =
            QString::fromUtf8(toolOutput(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}));
        // A figure missing from the output becomes 0, and the size check below then catches a lost
        // width or height.
        const QRect client(numbersAfter(geometry, QStringLiteral("Absolute upper-left X")).value(0),
                           numbersAfter(geometry, QStringLiteral("Absolute upper-left Y")).value(0),
                           numbersAfter(geometry, QStringLiteral("Width")).value(0),
                           numbersAfter(geometry, QStringLiteral("Height")).value(0));
        QCOMPARE(client.size(), QSize(400, 300));

        std::optional<WindowInfo> info;
        QTRY_VERIFY([&] {
            const QList<WindowInfo> windows = service.shareableWindows().result();
            const qsizetype index = indexOf(windows, window.id());
            info = index >= 0 ? std::optional(windows[index]) : std::nullopt;
            return info.has_value();
        }());
        // With extents 2, 2, 30, 2 a client area at (700, 530) of 400 by 300 gives a frame at
        // (698, 500) of 404 by 332.
        QCOMPARE(info->frame, client.adjusted(-left, -top, right, bottom));

        QVERIFY(xdotool({QStringLiteral("windowactivate"), id}));
        const CaptureResult<QImage> result = service.captureWindow(*info).result();
        QVERIFY(result.hasValue());
        const QImage& image = result.value();
        // The client's red top-left and yellow bottom-right corners, exactly where the extents
        // put them, and decoration just outside.
        QCOMPARE(QColor(image.pixel(left, top)), QColor(255, 0, 0));
        QVERIFY(QColor(image.pixel(left, top - 1)) != QColor(255, 0, 0));
        QCOMPARE(QColor(image.pixel(left + 399, top + 299)), QColor(255, 255, 0));
        // Without a border on this side, the next pixel would already be outside the image; the
        // same goes for the bottom.
        if (right > 0)
            QVERIFY(QColor(image.pixel(left + 400, top + 299)) != QColor(255, 255, 0));
        if (bottom > 0)
            QVERIFY(QColor(image.pixel(left + 399, top + 300)) != QColor(255, 255, 0));
    }

    // Each screen of a two-monitor desktop is exactly its own part of the desktop: no pixel
    // shifted, cut, scaled or taken from the other monitor.
    void capturesEachOfTwoScreensPixelTrue() {
        // A failed check returns from the test at once, and the guard then still removes the
        // monitors. The normal way out dismisses it and deletes them itself, so that it can wait
        // for the single screen.
        auto restore = qScopeGuard([] { deleteMonitors(); });
        // Covers the whole desktop with a colour for each position, which is what lets
        // wrongPixels() tell a shifted or scaled capture from a true one.
        ForeignWindow desktop(QStringLiteral("coordinates"), QRect(0, 0, 3840, 2160),
                              QStringLiteral("coordinates"));
        QVERIFY(desktop.id());
        QVERIFY(setMonitor(QStringLiteral("vistrel-left"), QStringLiteral("1920/254x2160/286+0+0"),
                           QStringLiteral("screen")));
        QVERIFY(setMonitor(QStringLiteral("vistrel-right"),
                           QStringLiteral("1920/254x2160/286+1920+0"), QStringLiteral("none")));
        // Qt learns of the new monitors through its event loop, so the screen list is not up to
        // date right after the tool returns.
        QTRY_COMPARE(QGuiApplication::screens().size(), 2);

        const ScreenCaptureService service;
        for (QScreen* screen : QGuiApplication::screens()) {
            const QRect area = screen->geometry();
            const CaptureResult<QImage> result = service.captureScreen(*screen).result();
            QVERIFY2(result.hasValue(), qPrintable(screen->name()));
            QCOMPARE(result.value().size(), area.size());
            QCOMPARE(wrongPixels(result.value(), area.topLeft()), qsizetype(0));
        }
        // Back to one screen before the next test asks for the primary one.
        restore.dismiss();
        deleteMonitors();
        QTRY_COMPARE(QGuiApplication::screens().size(), 1);
    }

    void capturesAScreenAtFullSize() {
        const ScreenCaptureService service;
        const CaptureResult<QImage> result =
            service.captureScreen(*QGuiApplication::primaryScreen()).result();
        QVERIFY(result.hasValue());
        // Counts on the undivided desktop; a monitor left over from another test could make the
        // primary screen narrower.
        QCOMPARE(result.value().size(), QSize(3840, 2160));
    }

    void picksTheDisplayUnderThePointer() {
        const ScreenCaptureService service;
        const auto restore = qScopeGuard([] { deleteMonitors(); });
        QVERIFY(setMonitor(QStringLiteral("vistrel-left"), QStringLiteral("1920/254x2160/286+0+0"),
                           QStringLiteral("screen")));
        // Narrower than the left one, so the size of a capture also tells which monitor it came
        // from.
        QVERIFY(setMonitor(QStringLiteral("vistrel-right"),
                           QStringLiteral("1280/254x2160/286+1920+0"), QStringLiteral("none")));

        // Column 2500 is inside the right monitor, which spans 1920 to 3199.
        QVERIFY(
            xdotool({QStringLiteral("mousemove"), QStringLiteral("2500"), QStringLiteral("40")}));
        auto display = service.displayUnderPointer();
        QVERIFY(display.has_value());
        QCOMPARE(display->name, QStringLiteral("vistrel-right"));
        const CaptureResult<QImage> right = service.captureDisplay(*display).result();
        QVERIFY(right.hasValue());
        QCOMPARE(right.value().size(), QSize(1280, 2160));

        // The last pixel of the left monitor: one column further would belong to the right one, so
        // an edge counted wrongly shows here.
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
