#include "platform/WindowStacking.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// The window's ancestor that is a child of the root: its frame when a window manager has
// put it in one, else the window itself; none when it is gone.
xcb_window_t topLevelOf(xcb_connection_t* connection, xcb_window_t window) {
    for (int depth = 0; depth < 8; ++depth) {
        const std::unique_ptr<xcb_query_tree_reply_t, FreeReply> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree)
            return XCB_WINDOW_NONE;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return window;
        window = tree->parent;
    }
    return XCB_WINDOW_NONE;
}

} // namespace

void stackBelow(QWindow* window, QWindow* above) {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window || !above || !window->handle() || !above->handle())
        return;
    const xcb_window_t sibling = topLevelOf(connection, xcb_window_t(above->winId()));
    if (sibling == XCB_WINDOW_NONE)
        return;
    const uint32_t values[] = {sibling, XCB_STACK_MODE_BELOW};
    // Checked, so that a window gone meanwhile costs no error on Qt's connection.
    std::free(xcb_request_check(
        connection, xcb_configure_window_checked(
                        connection, xcb_window_t(window->winId()),
                        XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values)));
}
