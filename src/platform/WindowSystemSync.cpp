#include "platform/WindowSystemSync.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

void waitForWindowSystem() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // The server answers requests in order: once this reply is in, every earlier one has run.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}
