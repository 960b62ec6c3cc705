/*
 * Asks the server for the root window's geometry on each call and caches nothing, so each call
 * costs a round trip.
 */
#include "platform/x11/X11ScreenSize.h"

#include "platform/x11/XcbHandles.h"

QSize currentScreenSize(xcb_connection_t* connection, const xcb_screen_t* screen) {
    const auto root =
        xcbReply(xcb_get_geometry_reply, connection, xcb_get_geometry(connection, screen->root));
    if (!root)
        return QSize(screen->width_in_pixels, screen->height_in_pixels);
    return QSize(root->width, root->height);
}
