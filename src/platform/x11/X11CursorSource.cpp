/*
 * Gives the cursor's picture and where its top-left corner sits on the root window, both read
 * through XFixes. The factory hands out an object only once the extension has answered on the new
 * connection. Each later query waits for one reply and copies the pixels only when the cached
 * picture no longer matches it.
 */
#include "platform/x11/X11CursorSource.h"

#include <xcb/xfixes.h>

#include <cstring>

X11CursorSource::X11CursorSource(XcbConnection connection)
    : connection_(std::move(connection)) {}

std::unique_ptr<X11CursorSource> X11CursorSource::connect() {
    XcbConnection connection(xcb_connect(nullptr, nullptr));
    if (!connection || xcb_connection_has_error(connection.get()))
        return nullptr;
    // This pointer belongs to libxcb's cache for the connection and must not be freed.
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection.get(), &xcb_xfixes_id);
    if (!extension || !extension->present)
        return nullptr;
    // XFixes answers nothing to a client that has not announced the version it speaks.
    const auto version =
        xcbReply(xcb_xfixes_query_version_reply, connection.get(),
                 xcb_xfixes_query_version(connection.get(), XCB_XFIXES_MAJOR_VERSION,
                                          XCB_XFIXES_MINOR_VERSION));
    if (!version || version->major_version < 4)
        return nullptr;
    return std::unique_ptr<X11CursorSource>(new X11CursorSource(std::move(connection)));
}

std::optional<CursorImage> X11CursorSource::cursor() {
    const auto reply = xcbReply(xcb_xfixes_get_cursor_image_reply, connection_.get(),
                                xcb_xfixes_get_cursor_image(connection_.get()));
    if (!reply || reply->width == 0 || reply->height == 0)
        return std::nullopt;
    const int width = reply->width;
    const int height = reply->height;
    if (cachedImage_.isNull() || reply->cursor_serial != cachedSerial_ ||
        cachedImage_.size() != QSize(width, height)) {
        // The length counts 32-bit items, not bytes, so it compares directly with the number of
        // pixels.
        if (xcb_xfixes_get_cursor_image_cursor_image_length(reply.get()) < width * height)
            return std::nullopt;
        // The server hands premultiplied ARGB, one 32-bit value a pixel: QImage's own layout.
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return std::nullopt;
        const std::uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(reply.get());
        for (int y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y), pixels + std::size_t(y) * width, std::size_t(width) * 4);
        // A fresh image replaces the cached one, so a caller still holding the previous picture
        // keeps it unchanged.
        cachedImage_ = image;
        cachedSerial_ = reply->cursor_serial;
    }
    // The reply's position is that of the hotspot: a pointer at (100, 50) with hotspot (4, 3)
    // gives the corner (96, 47).
    return CursorImage{cachedImage_, QPoint(reply->x - reply->xhot, reply->y - reply->yhot)};
}
