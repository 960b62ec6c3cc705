// What a screen source says of the desktop: its windows front-most first, their kinds and
// processes, the active one, and the monitors as RandR and the pointer move them.
#include "platform/ScreenSource.h"
#include "platform/x11/X11ScreenSource.h"
#include "support/ForeignWindow.h"
#include "support/ListedWindow.h"

#include <QRasterWindow>
#include <QScopeGuard>
#include <QTest>

namespace {

// True when one entry matches both the name and the exact rectangle. The position in the list
// doesn't count, so callers rely on no order of monitors and check the size of the list
// separately.
bool hasDisplay(const QList<DisplayInfo>& displays, const QString& name, const QRect& geometry) {
    return std::any_of(displays.begin(), displays.end(), [&](const DisplayInfo& display) {
        return display.name == name && display.geometry == geometry;
    });
}

} // namespace

// The slots run in the order they are declared, against one X session whose window stack, active
// window, pointer and monitor layout outlive a test. Each slot makes its own source and windows,
// and the two that change the screen layout put it back even when a check fails. Outside programs
// (xdotool, xprop, xrandr) make the changes, so the source has to learn of them from the X server.
class X11WindowsAndMonitorsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // When this check fails Qt Test runs none of the other slots.
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY")); }

    void listsWindowsFrontMostFirstWithoutOurOwn() {
        const auto source = createScreenSource();
        QRasterWindow own;
        own.setGeometry(900, 900, 300, 200);
        own.show();
        // The window has to be on screen before the list is read, or its absence from the list
        // would prove nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&own));

        // The spaces and the line break around this title are deliberate: the list is expected to
        // give it trimmed, with the Chinese characters intact. The three windows overlap, each 50
        // px further right and down than the one before.
        ForeignWindow a(QStringLiteral("  Vistrel 窗口 A \n"), QRect(100, 100, 400, 300));
        ForeignWindow b(QStringLiteral("B"), QRect(150, 150, 400, 300));
        ForeignWindow c(QStringLiteral("C"), QRect(200, 200, 400, 300));
        QVERIFY(a.id() && b.id() && c.id());
        // Windows of other processes appear in their own time, so the order is compared only once
        // all three are listed.
        QTRY_VERIFY(findWindow(*source, a.id()) && findWindow(*source, b.id()) &&
                    findWindow(*source, c.id()));

        QList<WindowInfo> windows = source->windows();
        QCOMPARE(indexOf(windows, quint32(own.winId())), -1);
        // The window opened last lies on top, which makes the expected order C, B, A.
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
        // Strictly more than the 300 px asked for, because a title bar adds height; the width may
        // stay at 400 where the frame has no side borders.
        QVERIFY(info.frame.height() > 300);

        // Raising the window at the bottom reverses its place relative to C, which shows that the
        // list follows the stacking and not the order of creation.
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
        // Each of these characters takes three bytes in UTF-8, so the property holds 60,000 bytes.
        const QString longTitle(20000, u'字');
        QVERIFY(runTool(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), id, QStringLiteral("-f"),
                         QStringLiteral("_NET_WM_NAME"), QStringLiteral("8u"),
                         QStringLiteral("-set"), QStringLiteral("_NET_WM_NAME"), longTitle}));
        // The largest 32-bit value for all four sides of the frame: added unbounded to the
        // window's rectangle, it would overflow or give an absurd frame.
        QVERIFY(runTool(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), id, QStringLiteral("-f"),
                         QStringLiteral("_NET_FRAME_EXTENTS"), QStringLiteral("32c"),
                         QStringLiteral("-set"), QStringLiteral("_NET_FRAME_EXTENTS"),
                         QStringLiteral("4294967295,4294967295,4294967295,4294967295")}));
        // The first title, "plain", has five characters, so more than 100 means that the new
        // property has arrived.
        QTRY_VERIFY(findWindow(*source, window.id())->title.size() > 100);
        const WindowInfo info = *findWindow(*source, window.id());
        QVERIFY(info.title.size() < 4096);
        // The last character is left out of the comparison because a limit counted in bytes can
        // cut through a three-byte character and spoil it.
        QVERIFY(longTitle.startsWith(info.title.left(info.title.size() - 1)));
        // The extents still count, but for at most 4096 px a side: 300 + 2 * 4096 = 8492 px is the
        // widest frame accepted.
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
        // Here the window id belongs in the middle of the command, so %1 marks its place; the
        // other rows get it appended.
        QTest::newRow("on another desktop") << QStringList{
            QStringLiteral("set_desktop_for_window"), QStringLiteral("%1"), QStringLiteral("1")};
        QTest::newRow("unmapped") << QStringList{QStringLiteral("windowunmap")};
    }

    void leavesOutWindowsNotShown() {
        QFETCH(QStringList, xdotool);
        const auto source = createScreenSource();
        ForeignWindow window(QStringLiteral("going away"), QRect(600, 300, 300, 200));
        QVERIFY(window.id());
        // Seen in the list first, so that its absence later is due to the command and not to a
        // window that had yet to appear.
        QTRY_VERIFY(findWindow(*source, window.id()).has_value());

        const QString id = QString::number(window.id());
        // For example, "windowminimize" becomes "windowminimize <id>", and the desktop row becomes
        // "set_desktop_for_window <id> 1", the second desktop, as they are numbered from 0.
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
        // Going back to the first window catches a source that would keep an answer it gave
        // earlier.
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
        // Held in an optional so that the test can end the other process midway; the id is copied
        // below because it is still needed after that.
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

        // Both commands run before the results are combined: joined directly with &&, a failure on
        // the left would leave the right monitor in place.
        const auto removeMonitors = [] {
            const bool left = runTool(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"),
                                                                 QStringLiteral("vistrel-left")});
            const bool right = runTool(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"),
                                                                  QStringLiteral("vistrel-right")});
            return left && right;
        };
        // A failed check returns from the slot at once; the guard then still removes the monitors,
        // so later tests find the usual layout.
        auto restore = qScopeGuard([&] { (void)removeMonitors(); });
        // The geometry reads width/millimetres x height/millimetres + x + y. This monitor takes
        // over the output named "screen" and the second one has no output, so the two halves
        // replace the single display instead of adding to it.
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

        // A point on the right half, which starts at x = 1920: the position is expected in
        // coordinates of the whole desktop, 2500, and not 580 from that monitor's edge.
        QVERIFY(
            runTool(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("2500"), QStringLiteral("400")}));
        QCOMPARE(source->pointerPosition(), std::optional<QPoint>(QPoint(2500, 400)));

        // From here the removal is itself checked, and the guard would only repeat it.
        restore.dismiss();
        QVERIFY(removeMonitors());
        QCOMPARE(source->displays(), before);
    }

    // The program runs for the whole session: a screen that shrinks or grows after the
    // source connected (a monitor plugged in or out) is captured at its new size.
    void followsTheScreenSizeAfterConnecting() {
        const auto bigAtStart = createScreenSource();
        // A full capture before the change, so that whatever the source keeps from it belongs to
        // the old size.
        QCOMPARE(bigAtStart->grab(QRect(0, 0, 3840, 2160)).image.size(), QSize(3840, 2160));
        const auto restore = [] {
            return runTool(QStringLiteral("xrandr"),
                           {QStringLiteral("--fb"), QStringLiteral("3840x2160"),
                            QStringLiteral("--output"), QStringLiteral("screen"),
                            QStringLiteral("--mode"), QStringLiteral("3840x2160")});
        };
        auto guard = qScopeGuard([&] { (void)restore(); });
        // The output goes off together with the resize, since the X server refuses a screen
        // smaller than a monitor it still drives.
        QVERIFY(
            runTool(QStringLiteral("xrandr"),
                    {QStringLiteral("--output"), QStringLiteral("screen"), QStringLiteral("--off"),
                     QStringLiteral("--fb"), QStringLiteral("1920x1080")}));

        // The request still names the old area; the picture is expected cut to the 1920x1080 that
        // exist.
        const ScreenGrab shrunk = bigAtStart->grab(QRect(0, 0, 3840, 2160));
        QVERIFY2(!shrunk.image.isNull(), qPrintable(shrunk.error));
        QCOMPARE(shrunk.image.size(), QSize(1920, 1080));
        // With no monitor lit the whole screen is the one display, at its present size.
        QCOMPARE(bigAtStart->displays().size(), 1);
        QCOMPARE(bigAtStart->displays().front().geometry, QRect(0, 0, 1920, 1080));

        // Connected while the screen is small, for the opposite case, so it has to be made before
        // the size is restored.
        const auto smallAtStart = createScreenSource();
        guard.dismiss();
        QVERIFY(restore());
        // This area starts at the corner where the small screen ended, so none of it existed when
        // the source connected; clipping to the size at that time would leave nothing.
        const ScreenGrab grown = smallAtStart->grab(QRect(1920, 1080, 1920, 1080));
        QVERIFY2(!grown.image.isNull(), qPrintable(grown.error));
        QCOMPARE(grown.image.size(), QSize(1920, 1080));
        QCOMPARE(smallAtStart->displays().front().geometry, QRect(0, 0, 3840, 2160));
    }
};

// Creates the GUI application that the test's own window needs, then runs the slots.
QTEST_MAIN(X11WindowsAndMonitorsTest)
#include "tst_x11_windows_and_monitors.moc"
