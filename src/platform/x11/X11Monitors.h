// The displays of an X screen: its RandR monitors.
#pragma once

#include "platform/ScreenSource.h"

#include <xcb/xcb.h>

// The active RandR monitors (RandR 1.5), named by their monitor names; the whole screen as
// one display when the server has no monitors to report.
[[nodiscard]] QList<DisplayInfo> readMonitors(xcb_connection_t* connection,
                                              const xcb_screen_t* screen);
