/*
 * Keeps one X11 event filter for the process and asks it where the pointer was at a given event
 * time. followPointerPixels has to run first, once the application exists; before that, and
 * outside X11, lookups give nothing.
 */
#include "platform/PointerPixels.h"

#include "platform/x11/X11PointerEvents.h"

#include <QGuiApplication>

#include <memory>

namespace {

std::unique_ptr<X11PointerEvents>& followed() {
    static std::unique_ptr<X11PointerEvents> events;
    return events;
}

} // namespace

void followPointerPixels() {
    // Repeated calls end here, so the filter is installed once.
    if (followed() || !qGuiApp)
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    followed() = std::make_unique<X11PointerEvents>(x11->connection());
    qGuiApp->installNativeEventFilter(followed().get());
}

std::optional<QPoint> pointerPixelsAt(quint64 timestamp) {
    if (!followed())
        return std::nullopt;
    // X server times are 32-bit milliseconds; Qt widens them.
    return followed()->positionAt(quint32(timestamp));
}
