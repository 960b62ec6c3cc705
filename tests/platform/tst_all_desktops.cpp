/*
 * Checks on a live X11 session that a window can be put on all desktops, by reading back the
 * desktop property that the window manager keeps on it. The tests need a display and a running
 * window manager, and they poll because that manager works in its own process and answers late.
 */
#include "platform/AllDesktops.h"

#include <QGuiApplication>
#include <QRasterWindow>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// XCB allocates replies with malloc, so they must be released with free and not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// Gives the window's desktop number, or nothing while the property is absent or has another form.
std::optional<uint32_t> desktopOf(QWindow& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const char name[] = "_NET_WM_DESKTOP";
    // The 1 asks only for an existing atom, and sizeof name - 1 leaves out the closing zero, which
    // is not part of the name.
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr));
    if (!atom)
        return std::nullopt;
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, xcb_window_t(window.winId()),
                                                atom->atom, XCB_ATOM_CARDINAL, 0, 1),
                               nullptr));
    // A property that is not set comes back with format 0; a valid one is a single 32-bit value,
    // thus 4 bytes.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

} // namespace

class AllDesktopsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY")); }

    // The window manager keeps the hint whether it was set before or after mapping.
    void windowIsOnEveryDesktop_data() {
        QTest::addColumn<bool>("beforeShow");
        QTest::newRow("before mapping") << true;
        QTest::newRow("after mapping") << false;
    }
    void windowIsOnEveryDesktop() {
        QFETCH(bool, beforeShow);
        QRasterWindow window;
        window.setFlags(Qt::Tool | Qt::FramelessWindowHint);
        window.resize(120, 80);
        // Creates the native window without mapping it, so the request can come before show().
        window.create();
        if (beforeShow)
            showOnAllDesktops(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!beforeShow)
            showOnAllDesktops(&window);
        // All bits set is the window manager convention for every desktop.
        QTRY_COMPARE(desktopOf(window), std::optional<uint32_t>(0xFFFFFFFFu));
    }

    // Without a window nothing is asked of the window manager: a window shown on one desktop
    // stays there, as a later request, for another window, shows once it is done.
    void nothingHappensWithoutAWindow() {
        QRasterWindow window;
        window.resize(80, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The manager assigns a desktop some time after mapping; the value must be there before it
        // can serve for comparison.
        QTRY_VERIFY(desktopOf(window).has_value());
        const std::optional<uint32_t> desktop = desktopOf(window);
        QVERIFY(desktop != std::optional<uint32_t>(0xFFFFFFFFu));

        showOnAllDesktops(nullptr);

        QRasterWindow later;
        later.resize(80, 60);
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        showOnAllDesktops(&later);
        QTRY_COMPARE(desktopOf(later), std::optional<uint32_t>(0xFFFFFFFFu));
        // The later window's request has taken effect by now, so an effect of the null call would
        // have had time to show.
        QCOMPARE(desktopOf(window), desktop);
    }
};

QTEST_MAIN(AllDesktopsTest)
#include "tst_all_desktops.moc"
