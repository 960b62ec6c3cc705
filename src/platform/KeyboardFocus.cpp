#include "platform/KeyboardFocus.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

void takeKeyboardFocus(QWindow* window) {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window || !window->handle())
        return;
    // Checked, so that a window gone meanwhile costs no error on Qt's connection.
    std::free(xcb_request_check(
        connection, xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT,
                                                xcb_window_t(window->winId()), XCB_CURRENT_TIME)));
}
