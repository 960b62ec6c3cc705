/*
 * Pairs the event sound with a plain function that rings the X11 bell as its fallback.
 */
#include "platform/CaptureSound.h"
#include "platform/canberra/CanberraEventSound.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace {

void ringDisplayBell() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Without an X11 connection the fallback stays silent.
    if (!x11 || !x11->connection())
        return;
    xcb_bell(x11->connection(), 0);
    // xcb only queues the bell request; the flush sends it.
    xcb_flush(x11->connection());
}

} // namespace

std::unique_ptr<CaptureSound> makeCaptureSound() {
    return std::make_unique<CanberraEventSound>("screen-capture", "Screenshot taken",
                                                ringDisplayBell);
}
