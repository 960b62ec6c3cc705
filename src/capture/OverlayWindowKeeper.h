// Keeps the last capture's overlay window, hidden, for the next capture. A new full-screen
// window costs a new window buffer of the screen's size, which the first paint then fills page
// by page; the kept one paints into memory already mapped, in our process and in the server.
// It is kept for a bounded time: after `kKeptWindowLifetime` without a capture the window
// goes, and the heap's free capture buffers are given back with it.
#pragma once

#include "capture/OverlayWindow.h"

#include <QImage>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cstddef>

class QScreen;

class OverlayWindowKeeper {
public:
    // At most one window (one screen of pixels) is kept, and no longer than this.
    static constexpr std::chrono::minutes kKeptWindowLifetime{5};

    explicit OverlayWindowKeeper(std::chrono::milliseconds lifetime = kKeptWindowLifetime);
    OverlayWindowKeeper(const OverlayWindowKeeper&) = delete;
    OverlayWindowKeeper& operator=(const OverlayWindowKeeper&) = delete;
    ~OverlayWindowKeeper();

    // Makes the window the first capture will take, with its native window, so the first
    // hot key after start does not pay for it.
    void prepare();
    // The kept window, made if there is none, made ready over the screen without being shown
    // (see OverlayWindow::prepareFor), while a capture's screenshot is being taken: after an
    // idle spell, when the kept window is gone, the new one is made meanwhile instead of
    // after the screenshot. A window up for warming is left as it is.
    void prepareFor(QScreen& screen);
    // Shows the kept window once over the screen, painted with the screen's own picture and
    // without taking the focus, and hides it again as soon as its frame is on its way. A
    // window's first frame otherwise pays for its fresh buffer page by page twice, in our
    // process and in the X server that reads it, which on a loaded machine held the first
    // capture's overlay back by up to two seconds. A capture taken meanwhile takes the window
    // still shown; once a capture has asked for the window (prepareFor) or taken it, there is
    // nothing to warm: that capture's own frame warms it, and a warming frame sent to the
    // server meanwhile held the capture's screenshot and overlay back by tens of milliseconds.
    // True when it was shown.
    bool warm(QScreen& screen, QImage picture);
    // The kept window, cleared of what the last capture put in it (shown still when it was
    // warming), or a new one.
    [[nodiscard]] OverlayWindow* take();
    // Hides the window and keeps it. Its children (the selection view, an in-place editor)
    // go at the next turn of the event loop: the call may come from inside their handlers.
    void giveBack(OverlayWindow* window);

    // Drops the kept window and gives the free memory back; what the lifetime's end does.
    void release();

private:
    void stopWarming();

    QPointer<OverlayWindow> kept_;
    QPointer<QWidget> warmingPicture_;
    bool captureAsked_ = false;
    QTimer expiry_;
};
