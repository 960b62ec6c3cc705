#include "CaptureFixture.h"
#include "OverlayX11Fixture.h"
#include "capture/OverlayWindow.h"
#include "capture/OverlayWindowKeeper.h"
#include "capture/ScreenCaptureService.h"
#include "capture/SelectionOverlayController.h"
#include "support/ForeignWindow.h"
#include "support/KeyboardGrabProbe.h"
#include "support/SelectionFixture.h"

#include <QBackingStore>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace SelectionFixture;
using namespace OverlayX11Fixture;

namespace {

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

quint32 activeWindow() {
    return toolOutput(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")})
        .trimmed()
        .toUInt();
}

QScreen* screenUnderPointer() {
    return QGuiApplication::screenAt(QCursor::pos());
}

// The showings and hidings of a widget while this lives.
struct ShowHideWatch : QObject {
    explicit ShowHideWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            seen.append(event->type());
        return false;
    }
    QList<QEvent::Type> seen;
};

// The paints a widget gets while this lives, with their areas.
struct PaintWatch : QObject {
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted.append(static_cast<QPaintEvent*>(event)->region().boundingRect());
        return false;
    }
    QList<QRect> painted;
};

// The exposures of a window that reach its own handling: each sends the window's buffer to the
// server, the whole of it for an exposure of the whole window.
struct ExposureWatch : QObject {
    explicit ExposureWatch(QWindow* window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            ++exposed;
        return false;
    }
    int exposed = 0;
};

// Returns once the server has answered a request made now: every event it made before, for
// the requests before, is on its way to the program then.
void serverRoundTrip() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Bytes of memory this process shares with others (the X server's segments among them).
qint64 sharedMemoryBytes() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    qint64 bytes = 0;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || fields[1].size() != 4 || fields[1][3] != 's')
            continue;
        const QList<QByteArray> range = fields[0].split('-');
        if (range.size() == 2)
            bytes += range[1].toLongLong(nullptr, 16) - range[0].toLongLong(nullptr, 16);
    }
    return bytes;
}

} // namespace

class SelectionOverlayX11Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The overlay's frame reaches the server through memory shared with it, not over the
    // connection, which took tens of milliseconds longer for a full-screen frame.
    void overlayFrameIsSentThroughSharedMemory() {
        QScreen* screen = screenNamed(QStringLiteral("vistrel-right"));
        QVERIFY(screen);
        const qint64 sharedBefore = sharedMemoryBytes();
        QVERIFY(sharedBefore >= 0);

        SelectionOverlayController controller(
            [] { return QtFuture::makeReadyFuture(QList<WindowInfo>{}); });
        controller.show(*screen, flatImage(QSize(1280, 1024), QColor(0, 0, 200)),
                        [](const SelectionAction&) {});
        QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
        QTRY_COMPARE(controller.window()->backingStore()->size(), QSize(1280, 1024));
        QVERIFY(sharedMemoryBytes() - sharedBefore >= qint64(1280) * 1024 * 4);
        // The server shows the veiled picture.
        const ScreenCaptureService service;
        const auto shown = [&] {
            const CaptureResult<QImage> shot =
                service.captureDisplay(DisplayInfo{0, {}, QRect(2000, 100, 8, 8), true}).result();
            return shot.hasValue() ? QColor(shot.value().pixel(4, 4)) : QColor();
        };
        QTRY_VERIFY(near(shown(), QColor(0, 0, 110)));
        controller.dismiss();
    }

    // The whole screen goes to the server once: the repaints Qt makes of widgets just shown
    // and of the widget that takes the focus would send a 4K frame again behind the first.
    void firstFrameIsPaintedOnce() {
        QScreen* screen = screenNamed(QStringLiteral("vistrel-right"));
        QVERIFY(screen);
        // A new window, then the same one kept from the last capture.
        const auto windows = std::make_shared<OverlayWindowKeeper>();
        for (int round = 0; round < 2; ++round) {
            SelectionOverlayController controller(
                [] { return QtFuture::makeReadyFuture(QList<WindowInfo>{}); }, windows);
            controller.show(*screen, flatImage(QSize(1280, 1024), QColor(0, 0, 200)),
                            [](const SelectionAction&) {});
            const PaintWatch watch(controller.view());
            QVERIFY(QTest::qWaitForWindowActive(controller.window()));
            QTRY_VERIFY(controller.holdsKeyboard());
            QTRY_VERIFY(!watch.painted.isEmpty());
            // Whatever was asked for meanwhile is painted now.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            // Small paints (the crosshair under a pointer that happens to be there) may follow.
            QCOMPARE(watch.painted.count(QRect(0, 0, 1280, 1024)), 1);
            QCOMPARE(watch.painted.constFirst(), QRect(0, 0, 1280, 1024));
            controller.dismiss();
        }
    }

    // A window just mapped is exposed twice at once, for the map and by the server's Expose;
    // answered both times, a 4K frame went to the server twice.
    void frameIsSentOnceAShowing() {
        QScreen* screen = screenNamed(QStringLiteral("vistrel-right"));
        QVERIFY(screen);
        OverlayWindow window;
        // Asking for the id makes the native window.
        (void)window.winId();
        // Made before the window's own filter, so it sees only what gets past that one.
        ExposureWatch watch(window.windowHandle());
        // A new window, then the same one shown again.
        for (int round = 0; round < 2; ++round) {
            watch.exposed = 0;
            window.cover(*screen, OverlayWindow::Manner::unseen);
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            serverRoundTrip();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QCOMPARE(watch.exposed, 1);
            window.hide();
            QTRY_VERIFY(!window.windowHandle()->isExposed());
        }
    }

    void coversTheScreenUnderThePointer() {
        QVERIFY(
            runTool(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("2500"), QStringLiteral("300")}));
        QTRY_VERIFY(screenUnderPointer() && screenUnderPointer()->name() == "vistrel-right");
        QScreen& screen = *screenUnderPointer();

        SelectionOverlayController controller(
            [] { return QtFuture::makeReadyFuture(QList<WindowInfo>{}); });
        controller.show(screen, flatImage(QSize(1280, 1024), QColor(0, 200, 0)),
                        [](const SelectionAction&) {});
        QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
        QTRY_COMPARE(controller.window()->geometry(), QRect(1920, 0, 1280, 1024));

        // What the X server shows: the veiled image on the right monitor only.
        const ScreenCaptureService service;
        const auto covered = [&](QPoint p) {
            const CaptureResult<QImage> shot =
                service.captureDisplay(DisplayInfo{0, {}, QRect(0, 0, 3840, 2160), true}).result();
            return shot.hasValue() ? QColor(shot.value().pixel(p)) : QColor();
        };
        QTRY_VERIFY(near(covered({1930, 10}), QColor(0, 110, 0)));
        QVERIFY(near(covered({3190, 1014}), QColor(0, 110, 0)));
        QVERIFY(!near(covered({1900, 10}), QColor(0, 110, 0)));
        QVERIFY(!near(covered({2500, 1100}), QColor(0, 110, 0)));
    }

    // At start-up the kept window is shown once, unseen, so the first capture finds its
    // buffer made at the screen's size; the user's window keeps the focus throughout.
    void warmingShowsTheKeptWindowOnceWithoutTakingTheFocus() {
        QScreen* screen = screenNamed(QStringLiteral("vistrel-right"));
        QVERIFY(screen);
        const ForeignWindow user(QStringLiteral("vistrel-user"), QRect(2000, 100, 400, 300));
        QVERIFY(user.id() != 0);
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(user.id())}));
        QTRY_COMPARE(activeWindow(), user.id());

        OverlayWindowKeeper windows;
        windows.prepare();
        OverlayWindow* kept = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            kept = kept ? kept : qobject_cast<OverlayWindow*>(widget);
        QVERIFY(kept);
        QList<QWindow*> focused;
        const QObject focusWatch;
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, &focusWatch,
                [&](QWindow* window) { focused.append(window); });

        windows.warm(*screen, flatImage(QSize(1280, 1024), QColor(0, 200, 0)));
        QVERIFY(kept->isVisible());
        QTRY_VERIFY(!kept->isVisible());
        QCOMPARE(kept->backingStore()->size(), QSize(1280, 1024));
        QVERIFY(!focused.contains(kept->windowHandle()));
        QCOMPARE(activeWindow(), user.id());

        // The capture that takes it gets it with the focus, as every capture does.
        QCOMPARE(windows.take(), kept);
        kept->cover(*screen);
        QVERIFY(QTest::qWaitForWindowActive(kept));
        windows.giveBack(kept);
    }

    // A hot key pressed while the window is still up for warming: the capture takes that very
    // window, never hidden in between, with nothing of the warming left in it, and it comes up
    // focused; a late warm-up picture has nothing to show.
    void captureDuringWarmingTakesTheShownWindow() {
        QScreen* screen = screenNamed(QStringLiteral("vistrel-right"));
        QVERIFY(screen);
        OverlayWindowKeeper windows;
        windows.prepare();
        windows.warm(*screen, flatImage(QSize(1280, 1024), QColor(0, 200, 0)));
        QPointer<OverlayWindow> warming;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!warming)
                warming = qobject_cast<OverlayWindow*>(widget);
        }
        QVERIFY(warming && warming->isVisible());
        const ShowHideWatch watch(warming);

        OverlayWindow* window = windows.take();
        QCOMPARE(window, warming.data());
        QVERIFY(window->children().isEmpty());
        auto* backdrop = new QWidget;
        window->setBackdrop(backdrop);
        window->cover(*screen);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(backdrop->isVisible());
        windows.warm(*screen, flatImage(QSize(1280, 1024), QColor(0, 200, 0)));
        QVERIFY(window->isVisible());
        QVERIFY(watch.seen.isEmpty());
        windows.giveBack(window);
        QCOMPARE(windows.take(), window);
        delete window;
    }

    // A hot key pressed before the warm-up's picture came: the capture's own frame makes the
    // window ready, and a warming frame sent meanwhile would only hold it back.
    void noWarmingOnceACaptureAskedForTheWindow() {
        QScreen* screen = screenNamed(QStringLiteral("vistrel-right"));
        QVERIFY(screen);
        OverlayWindowKeeper windows;
        windows.prepare();
        windows.prepareFor(*screen);
        QVERIFY(!windows.warm(*screen, flatImage(QSize(1280, 1024), QColor(0, 200, 0))));
        OverlayWindow* window = windows.take();
        QVERIFY(!window->isVisible());
        QVERIFY(window->children().isEmpty());
        delete window;
    }

    // Undocking, unplugging, a monitor powering off: the overlay on it must not keep the
    // keyboard and the capture busy with nothing left to show it on.
    // Drawings made in place on it are handed on, not dropped with the overlay.
    void captureEndsWhenItsMonitorGoesAway_data() {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<bool>("editing");
        QTest::newRow("its monitor") << QStringList{QStringLiteral("vistrel-right")} << false;
        QTest::newRow("every monitor")
            << QStringList{QStringLiteral("vistrel-right"), QStringLiteral("vistrel-left")}
            << false;
        QTest::newRow("its monitor, editing in place")
            << QStringList{QStringLiteral("vistrel-right")} << true;
    }
    void captureEndsWhenItsMonitorGoesAway() {
        QFETCH(QStringList, removed);
        QFETCH(bool, editing);
        QVERIFY(!keyboardGrabbedByAnotherClient());
        QTRY_VERIFY(screenNamed(QStringLiteral("vistrel-right")));
        int drawingsKept = 0;
        CaptureFixture::Capture capture([&](CaptureServices& services) {
            services.screenUnderMouse = [] { return screenNamed(QStringLiteral("vistrel-right")); };
            services.openInlineEditor = [&](const InlineEditRequest&, std::function<void()>) {
                auto editor = std::make_unique<CaptureFixture::FakeInlineEditor>();
                editor->onKeepDrawings = [&] { ++drawingsKept; };
                return editor;
            };
        });
        QVERIFY(capture.openOverlay());
        QTRY_VERIFY(capture.controller->selectionOverlay()->holdsKeyboard());
        if (editing) {
            capture.choose(SelectionAction::edit(EditorCanvasTool::arrow, QRectF(10, 10, 50, 50)));
            QVERIFY(capture.controller->inlineEditor());
        }

        for (const QString& monitor : removed)
            QVERIFY(removeMonitor(monitor));
        QTRY_VERIFY(!screenNamed(QStringLiteral("vistrel-right")));

        QTRY_VERIFY(!capture.controller->selectionOverlay());
        QTRY_VERIFY(!keyboardGrabbedByAnotherClient());
        QCOMPARE(capture.controller->readiness(), CaptureEntries::Readiness::ready);
        QVERIFY(capture.copies.isEmpty());
        QCOMPARE(drawingsKept, editing ? 1 : 0);
        QVERIFY(!capture.controller->inlineEditor());

        // The next test finds both monitors again.
        QVERIFY(!removed.contains(QStringLiteral("vistrel-left")) || setLeftMonitor());
        QVERIFY(setRightMonitor());
        QTRY_VERIFY(screenNamed(QStringLiteral("vistrel-left")) &&
                    screenNamed(QStringLiteral("vistrel-right")));
    }
};

int main(int argc, char** argv) {
    return OverlayX11Fixture::runOnTwoMonitors<SelectionOverlayX11Test>(argc, argv);
}

#include "tst_selection_overlay_x11.moc"
