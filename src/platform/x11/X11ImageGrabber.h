// Reads the pixels of an area of the root window: through a MIT-SHM segment when the server
// offers it (the image lands in our memory without passing through the socket), else with a
// plain GetImage request.
#pragma once

#include "platform/ScreenSource.h"

#include <xcb/xcb.h>

class X11ImageGrabber {
public:
    // useSharedMemory false forces the plain request even when MIT-SHM is there.
    X11ImageGrabber(xcb_connection_t* connection, const xcb_screen_t* screen, bool useSharedMemory);

    [[nodiscard]] bool usesSharedMemory() const { return sharedMemory_; }

    [[nodiscard]] ScreenGrab grab(const QRect& area) const;

private:
    [[nodiscard]] QImage grabShared(const QRect& area) const;
    [[nodiscard]] QImage grabPlain(const QRect& area) const;

    xcb_connection_t* connection_;
    const xcb_screen_t* screen_;
    bool sharedMemory_ = false;
    bool supportedFormat_ = false;
};
