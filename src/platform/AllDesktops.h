// Keeping a window on every virtual desktop, the way a pinned image should follow the user.
#pragma once

class QWindow;

// Asks the window manager to show the window on all desktops. Call it once the native window
// exists; it works before and after the window is mapped. Does nothing outside X11.
void showOnAllDesktops(QWindow* window);
