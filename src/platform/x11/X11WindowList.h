// The window list from the window manager's EWMH properties.
#pragma once

#include "platform/ScreenSource.h"
#include "platform/x11/X11Atoms.h"

#include <optional>

// Front-most first, from _NET_CLIENT_LIST_STACKING (which lists bottom to top); unmapped,
// hidden (_NET_WM_STATE_HIDDEN) and other-desktop windows, desktop windows and the windows of
// process ownPid are left out. Empty without an EWMH window manager.
[[nodiscard]] QList<WindowInfo> readWindowList(xcb_connection_t* connection, xcb_window_t root,
                                               const X11Atoms& atoms, qint64 ownPid);

// _NET_WM_PID of the window; none when it is absent, 0 or the window is gone.
[[nodiscard]] std::optional<qint64> readWindowPid(xcb_connection_t* connection, xcb_window_t window,
                                                  const X11Atoms& atoms);

// _NET_ACTIVE_WINDOW of the root window; none when it is absent or 0.
[[nodiscard]] std::optional<quint32> readActiveWindow(xcb_connection_t* connection,
                                                      xcb_window_t root, const X11Atoms& atoms);
