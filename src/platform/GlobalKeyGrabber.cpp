/*
 * Picks the grabber by asking Qt for its X11 connection; without one the null grabber stands in,
 * so the caller gets an object either way.
 */
#include "platform/GlobalKeyGrabber.h"

#include "platform/NullKeyGrabber.h"
#include "platform/x11/X11KeyGrabber.h"

#include <QGuiApplication>

std::unique_ptr<GlobalKeyGrabber> createGlobalKeyGrabber() {
    if (auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (x11->connection())
            return std::make_unique<X11KeyGrabber>(x11->connection());
    }
    return std::make_unique<NullKeyGrabber>();
}
