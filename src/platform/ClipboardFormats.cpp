#include "platform/ClipboardFormats.h"

#include "platform/x11/X11ClipboardFormats.h"

#include <QGuiApplication>
#include <QPointer>

namespace {
// None where the clipboard is not X11's.
X11ClipboardFormats* clipboardFormats() {
    static QPointer<X11ClipboardFormats> formats;
    if (!formats) {
        const auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection())
            return nullptr;
        // A child of the application, so the filter goes before the connection does.
        formats = new X11ClipboardFormats(x11->connection(), qGuiApp);
    }
    return formats;
}
} // namespace

void offerOnlyOwnFormats(const QMimeData& item) {
    if (X11ClipboardFormats* formats = clipboardFormats())
        formats->keepToOwnFormats(item);
}

void afterClipboardTransfers(std::function<void()> then) {
    if (X11ClipboardFormats* formats = clipboardFormats())
        formats->whenSendsEnd(std::move(then));
    else
        then();
}
