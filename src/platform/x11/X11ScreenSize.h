// The present size of an X screen. The size in the connection's setup is the one the screen
// had when we connected; RandR may shrink or grow the root window at any time after (a
// monitor plugged in or out), and a program that runs for the whole session must follow.
#pragma once

#include <QSize>

#include <xcb/xcb.h>

// The root window's size now; the setup's size when the server does not answer.
[[nodiscard]] QSize currentScreenSize(xcb_connection_t* connection, const xcb_screen_t* screen);
