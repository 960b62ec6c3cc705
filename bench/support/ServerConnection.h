// A benchmark's own connection to the X server, beside the program's: what it sees there is
// what another client sees.
#pragma once

#include <xcb/xcb.h>

// The connection to the session's display, or null when there is none.
inline xcb_connection_t* connectToServer() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return connection;
}
