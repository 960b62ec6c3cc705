// Keeps the last capture's overlay window, hidden, for the next capture. A new full-screen
// window costs a new window buffer of the screen's size, which the first paint then fills page
// by page; the kept one paints into memory already mapped, in our process and in the server.
#pragma once

#include "capture/OverlayWindow.h"

#include <QPointer>

class OverlayWindowKeeper {
public:
    OverlayWindowKeeper() = default;
    OverlayWindowKeeper(const OverlayWindowKeeper&) = delete;
    OverlayWindowKeeper& operator=(const OverlayWindowKeeper&) = delete;
    ~OverlayWindowKeeper();

    // Makes the window the first capture will take, with its native window, so the first
    // hot key after start does not pay for it.
    void prepare();
    // The kept window, cleared of what the last capture put in it, or a new one.
    [[nodiscard]] OverlayWindow* take();
    // Hides the window and keeps it. Its children (the selection view, an in-place editor)
    // go at the next turn of the event loop: the call may come from inside their handlers.
    void giveBack(OverlayWindow* window);

private:
    QPointer<OverlayWindow> kept_;
};
