#include "platform/ClipboardFormats.h"

#include "platform/x11/X11ClipboardFormats.h"

#include <QGuiApplication>
#include <QPointer>

void offerOnlyOwnFormats(const QMimeData& item) {
    static QPointer<X11ClipboardFormats> formats;
    if (!formats) {
        const auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection())
            return;
        // A child of the application, so the filter goes before the connection does.
        formats = new X11ClipboardFormats(x11->connection(), qGuiApp);
    }
    formats->keepToOwnFormats(item);
}
