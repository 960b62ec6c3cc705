#include "platform/ScreenSource.h"
#include "platform/x11/X11ScreenSource.h"
#include "support/ForeignWindow.h"

#include <QFile>
#include <QPainter>
#include <QRasterWindow>
#include <QScopeGuard>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

std::optional<WindowInfo> findWindow(const ScreenSource& source, quint32 id) {
    const QList<WindowInfo> windows = source.windows();
    const qsizetype index = indexOf(windows, id);
    return index < 0 ? std::nullopt : std::optional<WindowInfo>(windows[index]);
}

bool hasDisplay(const QList<DisplayInfo>& displays, const QString& name, const QRect& geometry) {
    return std::any_of(displays.begin(), displays.end(), [&](const DisplayInfo& display) {
        return display.name == name && display.geometry == geometry;
    });
}

// How many shared memory segments of `bytes` (rounded up to whole pages) this process has
// mapped: the X server writes screen images into such a segment.
int mappedSharedSegments(qint64 bytes) {
    constexpr qint64 page = 4096;
    const qint64 mapped = (bytes + page - 1) / page * page;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (!line.contains("/SYSV"))
            continue;
        const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
        if (range.size() == 2 &&
            range[1].toLongLong(nullptr, 16) - range[0].toLongLong(nullptr, 16) == mapped)
            ++count;
    }
    return count;
}

} // namespace

class X11ScreenSourceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY")); }

    void grabsWindowPixelTrue_data() {
        QTest::addColumn<bool>("sharedMemory");
        QTest::newRow("MIT-SHM") << true;
        QTest::newRow("plain GetImage") << false;
    }

    void grabsWindowPixelTrue() {
        QFETCH(bool, sharedMemory);
        const auto source = createScreenSource({sharedMemory});
        ForeignWindow window(QStringLiteral("quadrants"), QRect(301, 203, 400, 300),
                             QStringLiteral("frameless"));
        QVERIFY(window.id() != 0);
        QTRY_VERIFY(findWindow(*source, window.id()).has_value());
        const WindowInfo info = *findWindow(*source, window.id());
        QCOMPARE(info.frame.size(), QSize(400, 300));

        const QImage image = source->grab(info.frame).image;
        QCOMPARE(image.size(), QSize(400, 300));
        // Each quadrant up to its last pixel, and the first pixel of its neighbours.
        const QList<std::pair<QPoint, QRgb>> samples{
            {{0, 0}, qRgb(255, 0, 0)},       {{199, 149}, qRgb(255, 0, 0)},
            {{200, 0}, qRgb(0, 255, 0)},     {{399, 149}, qRgb(0, 255, 0)},
            {{0, 150}, qRgb(0, 0, 255)},     {{199, 299}, qRgb(0, 0, 255)},
            {{200, 150}, qRgb(255, 255, 0)}, {{399, 299}, qRgb(255, 255, 0)},
        };
        for (const auto& [point, colour] : samples)
            QCOMPARE(QColor(image.pixel(point)), QColor(colour));

        // Drawn onto a layer with alpha the capture stays opaque.
        QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        QPainter(&layer).drawImage(0, 0, image);
        QCOMPARE(qAlpha(layer.pixel(10, 10)), 255);
        QCOMPARE(qAlpha(layer.pixel(390, 290)), 255);
    }

    void sharedMemoryGivesWhatThePlainRequestGives() {
        const auto shared = createScreenSource({true});
        const auto plain = createScreenSource({false});
        ForeignWindow window(QStringLiteral("quadrants"), QRect(1000, 700, 400, 300),
                             QStringLiteral("frameless"));
        QVERIFY(window.id() != 0);
        QTRY_VERIFY(findWindow(*shared, window.id()).has_value());
        // The kept segment grows for the whole screen and is reused for smaller areas after.
        for (const QRect& area : {QRect(1100, 750, 50, 40), QRect(0, 0, 3840, 2160),
                                  QRect(1150, 780, 300, 200), QRect(1000, 700, 400, 300)}) {
            const QImage viaShared = shared->grab(area).image;
            QCOMPARE(viaShared.size(), area.size());
            QCOMPARE(viaShared, plain->grab(area).image);
        }
        // Captures from several threads at once each get their own, whole image.
        std::vector<std::thread> threads;
        std::vector<QImage> images(4);
        for (std::size_t i = 0; i < images.size(); ++i)
            threads.emplace_back(
                [&, i] { images[i] = shared->grab(QRect(1000, 700, 400, 300)).image; });
        for (std::thread& thread : threads)
            thread.join();
        const QImage expected = plain->grab(QRect(1000, 700, 400, 300)).image;
        for (const QImage& image : images)
            QCOMPARE(image, expected);
    }

    // A server on another machine, or one that may not open our segment, refuses it: every
    // capture then comes through the plain request, the same pixels, and the server is asked
    // for the segment only once.
    void aRefusedSegmentFallsBackToThePlainRequest() {
        auto attempts = std::make_shared<std::atomic<int>>(0);
        auto refusals = std::make_shared<std::atomic<int>>(0);
        X11ScreenSource::Options options;
        options.attachSegment = [attempts, refusals](xcb_connection_t* connection,
                                                     xcb_shm_seg_t segment, uint32_t) {
            ++*attempts;
            // A segment id that names no segment: the server's own refusal, not a pretended one.
            const bool attached =
                X11SharedImageBuffer::attachSegment(connection, segment, 0x7fffffff);
            if (!attached)
                ++*refusals;
            return attached;
        };
        const auto refused = X11ScreenSource::connect(options);
        QVERIFY(refused);
        const auto plain = createScreenSource({false});
        ForeignWindow window(QStringLiteral("quadrants"), QRect(1200, 300, 400, 300),
                             QStringLiteral("frameless"));
        QVERIFY(window.id());
        QTRY_VERIFY(findWindow(*plain, window.id()).has_value());

        for (const QRect& area : {QRect(1200, 300, 400, 300), QRect(1300, 350, 120, 80)}) {
            const ScreenGrab grab = refused->grab(area);
            QVERIFY2(!grab.image.isNull(), qPrintable(grab.error));
            QCOMPARE(grab.image, plain->grab(area).image);
        }
        QImage reused;
        QVERIFY(refused->grabInto(QRect(1200, 300, 400, 300), reused).isEmpty());
        QCOMPARE(QColor(reused.pixel(10, 10)), QColor(255, 0, 0));
        QCOMPARE(attempts->load(), 1);
        QCOMPARE(refusals->load(), 1);
    }

    // The segment the server writes into is given back once no grab has come for the kept
    // time, and made again by the next grab, which sees the screen as ever.
    void givesTheSharedSegmentBackWhenIdle() {
        ScreenSourceOptions options;
        options.keepBufferFor = std::chrono::milliseconds(200);
        const auto source = createScreenSource(options);
        const auto plain = createScreenSource({false});
        ForeignWindow window(QStringLiteral("quadrants"), QRect(1200, 300, 400, 300),
                             QStringLiteral("frameless"));
        QVERIFY(window.id());
        QTRY_VERIFY(findWindow(*plain, window.id()).has_value());
        // An odd size, so that no other segment of this process has it.
        const QRect area(1201, 301, 397, 293);
        const qint64 bytes = qint64(area.width()) * area.height() * 4;
        QCOMPARE(mappedSharedSegments(bytes), 0);

        for (int round = 0; round < 2; ++round) {
            // Under load the check may come after the kept time: grab again until it does not.
            QImage grabbed;
            QTRY_VERIFY((grabbed = source->grab(area).image, mappedSharedSegments(bytes) == 1));
            QCOMPARE(grabbed, plain->grab(area).image);
            QTRY_COMPARE_WITH_TIMEOUT(mappedSharedSegments(bytes), 0, 10'000);
        }
    }

    void cutsTheAreaToTheScreen_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("size");
        QTest::newRow("inside") << QRect(10, 20, 30, 40) << QSize(30, 40);
        QTest::newRow("over the bottom right corner")
            << QRect(3800, 2100, 100, 100) << QSize(40, 60);
        QTest::newRow("over the top left corner") << QRect(-50, -60, 100, 100) << QSize(50, 40);
        QTest::newRow("off the screen") << QRect(4000, 0, 100, 100) << QSize();
        QTest::newRow("empty") << QRect(10, 10, 0, 0) << QSize();
    }

    void cutsTheAreaToTheScreen() {
        QFETCH(QRect, area);
        QFETCH(QSize, size);
        const ScreenGrab grab = createScreenSource()->grab(area);
        if (size.isValid()) {
            QCOMPARE(grab.image.size(), size);
        } else {
            QVERIFY(grab.image.isNull());
            QVERIFY(!grab.error.isEmpty());
        }
    }

    // A recorder grabs into the same image again and again: its memory is reused while no
    // one else holds it, and a frame still held elsewhere is never written through.
    void grabIntoReusesOnlyUnsharedImages_data() {
        QTest::addColumn<bool>("sharedMemory");
        QTest::newRow("MIT-SHM") << true;
        QTest::newRow("plain request") << false;
    }

    void grabIntoReusesOnlyUnsharedImages() {
        QFETCH(bool, sharedMemory);
        const auto source = createScreenSource({sharedMemory});
        const QRect area(100, 100, 64, 48);
        QImage image;
        QVERIFY(source->grabInto(area, image).isEmpty());
        QCOMPARE(image.size(), area.size());
        QCOMPARE(image.pixel(0, 0) >> 24, 0xffu);
        image.fill(Qt::magenta);
        const QImage held = image;
        QVERIFY(source->grabInto(area, image).isEmpty());
        QCOMPARE(held.pixel(0, 0), QColor(Qt::magenta).rgb());
        QVERIFY(image.constBits() != held.constBits());
        if (sharedMemory) {
            const uchar* memory = image.constBits();
            QVERIFY(source->grabInto(area, image).isEmpty());
            QCOMPARE(image.constBits(), memory);
        }
        QVERIFY(!source->grabInto(QRect(5000, 0, 10, 10), image).isEmpty());
        QVERIFY(image.isNull());
    }

    void listsWindowsFrontMostFirstWithoutOurOwn() {
        const auto source = createScreenSource();
        QRasterWindow own;
        own.setGeometry(900, 900, 300, 200);
        own.show();
        QVERIFY(QTest::qWaitForWindowExposed(&own));

        ForeignWindow a(QStringLiteral("  Vistrel 窗口 A \n"), QRect(100, 100, 400, 300));
        ForeignWindow b(QStringLiteral("B"), QRect(150, 150, 400, 300));
        ForeignWindow c(QStringLiteral("C"), QRect(200, 200, 400, 300));
        QVERIFY(a.id() && b.id() && c.id());
        QTRY_VERIFY(findWindow(*source, a.id()) && findWindow(*source, b.id()) &&
                    findWindow(*source, c.id()));

        QList<WindowInfo> windows = source->windows();
        QCOMPARE(indexOf(windows, quint32(own.winId())), -1);
        QVERIFY(indexOf(windows, c.id()) < indexOf(windows, b.id()));
        QVERIFY(indexOf(windows, b.id()) < indexOf(windows, a.id()));

        const WindowInfo info = windows[indexOf(windows, a.id())];
        QCOMPARE(info.title, QStringLiteral("Vistrel 窗口 A"));
        QCOMPARE(info.pid, a.pid());
        QVERIFY2(info.appName.contains(QStringLiteral("quadrant"), Qt::CaseInsensitive),
                 qPrintable(info.appName));
        QCOMPARE(info.kind, WindowKind::normal);
        // The window manager's title bar is part of the frame.
        QVERIFY(info.frame.width() >= 400);
        QVERIFY(info.frame.height() > 300);

        QVERIFY(runTool(QStringLiteral("xdotool"),
                        {QStringLiteral("windowraise"), QString::number(a.id())}));
        QTRY_VERIFY(indexOf(source->windows(), a.id()) < indexOf(source->windows(), c.id()));
    }

    // Any client may write any property of its windows; the list reads only so much of it.
    void boundsWhatOtherClientsWrite() {
        const auto source = createScreenSource();
        ForeignWindow window(QStringLiteral("plain"), QRect(700, 900, 300, 200));
        QVERIFY(window.id());
        QTRY_VERIFY(findWindow(*source, window.id()).has_value());
        const QString id = QString::number(window.id());
        const QString longTitle(20000, u'字');
        QVERIFY(runTool(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), id, QStringLiteral("-f"),
                         QStringLiteral("_NET_WM_NAME"), QStringLiteral("8u"),
                         QStringLiteral("-set"), QStringLiteral("_NET_WM_NAME"), longTitle}));
        QVERIFY(runTool(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), id, QStringLiteral("-f"),
                         QStringLiteral("_NET_FRAME_EXTENTS"), QStringLiteral("32c"),
                         QStringLiteral("-set"), QStringLiteral("_NET_FRAME_EXTENTS"),
                         QStringLiteral("4294967295,4294967295,4294967295,4294967295")}));
        QTRY_VERIFY(findWindow(*source, window.id())->title.size() > 100);
        const WindowInfo info = *findWindow(*source, window.id());
        QVERIFY(info.title.size() < 4096);
        QVERIFY(longTitle.startsWith(info.title.left(info.title.size() - 1)));
        QVERIFY(info.frame.width() > 300 && info.frame.width() <= 300 + 2 * 4096);
    }

    void tellsPanelsFromNormalWindows() {
        const auto source = createScreenSource();
        ForeignWindow splash(QStringLiteral("splash"), QRect(500, 500, 200, 100),
                             QStringLiteral("splash"));
        QVERIFY(splash.id());
        QTRY_VERIFY(findWindow(*source, splash.id()).has_value());
        QCOMPARE(findWindow(*source, splash.id())->kind, WindowKind::panel);
    }

    void leavesOutWindowsNotShown_data() {
        QTest::addColumn<QStringList>("xdotool");
        QTest::newRow("minimised") << QStringList{QStringLiteral("windowminimize")};
        QTest::newRow("on another desktop") << QStringList{
            QStringLiteral("set_desktop_for_window"), QStringLiteral("%1"), QStringLiteral("1")};
        QTest::newRow("unmapped") << QStringList{QStringLiteral("windowunmap")};
    }

    void leavesOutWindowsNotShown() {
        QFETCH(QStringList, xdotool);
        const auto source = createScreenSource();
        ForeignWindow window(QStringLiteral("going away"), QRect(600, 300, 300, 200));
        QVERIFY(window.id());
        QTRY_VERIFY(findWindow(*source, window.id()).has_value());

        const QString id = QString::number(window.id());
        QStringList arguments = xdotool;
        if (arguments.contains(QStringLiteral("%1")))
            arguments.replace(arguments.indexOf(QStringLiteral("%1")), id);
        else
            arguments.append(id);
        QVERIFY(runTool(QStringLiteral("xdotool"), arguments));
        QTRY_VERIFY(!findWindow(*source, window.id()).has_value());
    }

    void followsTheActiveWindow() {
        const auto source = createScreenSource();
        ForeignWindow a(QStringLiteral("A"), QRect(100, 600, 300, 200));
        ForeignWindow b(QStringLiteral("B"), QRect(500, 600, 300, 200));
        QVERIFY(a.id() && b.id());
        for (const quint32 id : {a.id(), b.id(), a.id()}) {
            QVERIFY(runTool(QStringLiteral("xdotool"),
                            {QStringLiteral("windowactivate"), QString::number(id)}));
            QTRY_COMPARE(source->activeWindow(), std::optional<quint32>(id));
        }
    }

    // Also for a window the list leaves out: the delayed window capture then looks for another
    // window of the same program.
    void tellsTheProcessOfAWindow() {
        const auto source = createScreenSource();
        std::optional<ForeignWindow> window;
        window.emplace(QStringLiteral("owned"), QRect(400, 900, 300, 200));
        const quint32 id = window->id();
        QVERIFY(id);
        QCOMPARE(source->windowProcess(id), std::optional<qint64>(window->pid()));
        QVERIFY(runTool(QStringLiteral("xdotool"),
                        {QStringLiteral("windowminimize"), QString::number(id)}));
        QTRY_VERIFY(!findWindow(*source, id).has_value());
        QCOMPARE(source->windowProcess(id), std::optional<qint64>(window->pid()));

        window.reset(); // the process ends and its window is destroyed
        QTRY_COMPARE(source->windowProcess(id), std::optional<qint64>());
    }

    void followsRandrMonitorsAndThePointer() {
        const auto source = createScreenSource();
        const QList<DisplayInfo> before = source->displays();
        QCOMPARE(before.size(), 1);
        QCOMPARE(before.front().geometry, QRect(0, 0, 3840, 2160));

        const auto removeMonitors = [] {
            const bool left = runTool(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"),
                                                                 QStringLiteral("vistrel-left")});
            const bool right = runTool(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"),
                                                                  QStringLiteral("vistrel-right")});
            return left && right;
        };
        auto restore = qScopeGuard([&] { (void)removeMonitors(); });
        QVERIFY(runTool(QStringLiteral("xrandr"),
                        {QStringLiteral("--setmonitor"), QStringLiteral("vistrel-left"),
                         QStringLiteral("1920/254x2160/286+0+0"), QStringLiteral("screen")}));
        QVERIFY(runTool(QStringLiteral("xrandr"),
                        {QStringLiteral("--setmonitor"), QStringLiteral("vistrel-right"),
                         QStringLiteral("1920/254x2160/286+1920+0"), QStringLiteral("none")}));
        const QList<DisplayInfo> displays = source->displays();
        QCOMPARE(displays.size(), 2);
        QVERIFY(hasDisplay(displays, QStringLiteral("vistrel-left"), QRect(0, 0, 1920, 2160)));
        QVERIFY(hasDisplay(displays, QStringLiteral("vistrel-right"), QRect(1920, 0, 1920, 2160)));

        QVERIFY(
            runTool(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("2500"), QStringLiteral("400")}));
        QCOMPARE(source->pointerPosition(), std::optional<QPoint>(QPoint(2500, 400)));

        restore.dismiss();
        QVERIFY(removeMonitors());
        QCOMPARE(source->displays(), before);
    }

    // The program runs for the whole session: a screen that shrinks or grows after the
    // source connected (a monitor plugged in or out) is captured at its new size.
    void followsTheScreenSizeAfterConnecting() {
        const auto bigAtStart = createScreenSource();
        QCOMPARE(bigAtStart->grab(QRect(0, 0, 3840, 2160)).image.size(), QSize(3840, 2160));
        const auto restore = [] {
            return runTool(QStringLiteral("xrandr"),
                           {QStringLiteral("--fb"), QStringLiteral("3840x2160"),
                            QStringLiteral("--output"), QStringLiteral("screen"),
                            QStringLiteral("--mode"), QStringLiteral("3840x2160")});
        };
        auto guard = qScopeGuard([&] { (void)restore(); });
        QVERIFY(
            runTool(QStringLiteral("xrandr"),
                    {QStringLiteral("--output"), QStringLiteral("screen"), QStringLiteral("--off"),
                     QStringLiteral("--fb"), QStringLiteral("1920x1080")}));

        const ScreenGrab shrunk = bigAtStart->grab(QRect(0, 0, 3840, 2160));
        QVERIFY2(!shrunk.image.isNull(), qPrintable(shrunk.error));
        QCOMPARE(shrunk.image.size(), QSize(1920, 1080));
        // With no monitor lit the whole screen is the one display, at its present size.
        QCOMPARE(bigAtStart->displays().size(), 1);
        QCOMPARE(bigAtStart->displays().front().geometry, QRect(0, 0, 1920, 1080));

        const auto smallAtStart = createScreenSource();
        guard.dismiss();
        QVERIFY(restore());
        const ScreenGrab grown = smallAtStart->grab(QRect(1920, 1080, 1920, 1080));
        QVERIFY2(!grown.image.isNull(), qPrintable(grown.error));
        QCOMPARE(grown.image.size(), QSize(1920, 1080));
        QCOMPARE(smallAtStart->displays().front().geometry, QRect(0, 0, 3840, 2160));
    }
};

QTEST_MAIN(X11ScreenSourceTest)
#include "tst_x11_screen_source.moc"
