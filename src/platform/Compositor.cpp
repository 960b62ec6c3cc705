/*
 * Answers whether a compositing manager runs, either once or through a watcher that follows
 * changes. Both ways start from the application's own X11 connection and the default screen
 * number, and both report false when there is no such connection.
 */
#include "platform/Compositor.h"

#include "platform/x11/X11CompositorWatcher.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// xcb replies are allocated with malloc, so they need free() and not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

int defaultScreenNumber() {
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    // A null name makes xcb read $DISPLAY. Zero means it could not be parsed; host is then not
    // set, so only the success path frees it.
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0)
        return 0;
    std::free(host);
    return screen;
}

xcb_connection_t* applicationConnection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Where compositing cannot start or stop: the answer given once.
class FixedCompositorWatcher final : public CompositorWatcher {
public:
    explicit FixedCompositorWatcher(bool running)
        : running_(running) {}
    [[nodiscard]] bool isRunning() const override { return running_; }

private:
    bool running_;
};

} // namespace

std::unique_ptr<CompositorWatcher> createCompositorWatcher() {
    if (xcb_connection_t* connection = applicationConnection())
        return std::make_unique<X11CompositorWatcher>(connection, defaultScreenNumber());
    return std::make_unique<FixedCompositorWatcher>(false);
}

bool isCompositingManagerRunning() {
    xcb_connection_t* connection = applicationConnection();
    if (!connection)
        return false;
    // The selection is named per screen: screen 0 gives "_NET_WM_CM_S0".
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(defaultScreenNumber());
    // The 1 asks for the atom only if it already exists; a missing atom means no manager has
    // claimed the selection.
    const ReplyPtr<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, name.size(), name.constData()), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const ReplyPtr<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}
