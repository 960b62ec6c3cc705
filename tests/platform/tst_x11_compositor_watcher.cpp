// A compositing manager is whoever owns the _NET_WM_CM_S<n> selection: another client takes
// and gives it up here, as a compositor that starts or stops would.
#include "platform/Compositor.h"

#include <QSignalSpy>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// Plays a compositor from a second X connection, so the server sees the selection change hands
// between clients. A test starts it either after or before creating the watcher, which covers both
// a change noticed while watching and a state found at creation. Each change reaches the test
// through the server, so the tests wait for its effect before checking anything that follows from
// it.
class FakeCompositor {
public:
    FakeCompositor()
        : connection_(xcb_connect(nullptr, nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        // Never mapped: it exists only because a selection needs a window as its owner. An
        // input-only window must have depth and border width 0.
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const char* name = "_NET_WM_CM_S0";
        // The 0 makes the server create the atom if no client has named it yet.
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name),
            nullptr);
        selection_ = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(atom);
    }
    ~FakeCompositor() { stop(); }
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

    void start() {
        xcb_set_selection_owner(connection_, window_, selection_, XCB_CURRENT_TIME);
        // Nothing here waits for a reply, so without the flush the request could sit in the
        // client's buffer.
        xcb_flush(connection_);
    }
    // As a compositor that crashes: its connection and window go, the selection with them.
    void stop() {
        if (connection_)
            xcb_disconnect(connection_);
        // Lets the destructor call stop() again after a test has, without disconnecting twice.
        connection_ = nullptr;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
};

} // namespace

class X11CompositorWatcherTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsACompositorThatStartsAndStops() {
        const std::unique_ptr<CompositorWatcher> watcher = createCompositorWatcher();
        QVERIFY(!watcher->isRunning()); // the test session's window manager does not composite
        // Listens before the compositor starts, so index 0 is the start and index 1 the stop.
        QSignalSpy changed(watcher.get(), &CompositorWatcher::changed);

        FakeCompositor compositor;
        compositor.start();
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QVERIFY(watcher->isRunning());
        QVERIFY(isCompositingManagerRunning());

        compositor.stop();
        QTRY_COMPARE(changed.size(), 2);
        QCOMPARE(changed.at(1).at(0).toBool(), false);
        QVERIFY(!watcher->isRunning());
    }

    void knowsOfACompositorThatRunsAlready() {
        FakeCompositor compositor;
        compositor.start();
        // start() returns before the server has necessarily handled the request; a watcher created
        // sooner could find no owner.
        QTRY_VERIFY(isCompositingManagerRunning());
        const std::unique_ptr<CompositorWatcher> watcher = createCompositorWatcher();
        QVERIFY(watcher->isRunning());
    }
};

QTEST_MAIN(X11CompositorWatcherTest)
#include "tst_x11_compositor_watcher.moc"
