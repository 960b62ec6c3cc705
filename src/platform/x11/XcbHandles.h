// Owning handles for what xcb hands out: the connection; replies, errors and keycode lists
// are malloc'd; key-symbol tables have their own release function.
#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

struct XcbFree {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T> using XcbPointer = std::unique_ptr<T, XcbFree>;

// The reply of a request; null when the request failed (its error is freed as well).
template <typename Reply, typename Cookie>
[[nodiscard]] XcbPointer<Reply> xcbReply(Reply* (*fetch)(xcb_connection_t*, Cookie,
                                                         xcb_generic_error_t**),
                                         xcb_connection_t* connection, Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    XcbPointer<Reply> reply(fetch(connection, cookie, &error));
    const XcbPointer<xcb_generic_error_t> ownedError(error);
    if (ownedError)
        return nullptr;
    return reply;
}

struct XcbDisconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using XcbConnection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

struct KeySymbolsFree {
    void operator()(xcb_key_symbols_t* symbols) const { xcb_key_symbols_free(symbols); }
};
using KeySymbols = std::unique_ptr<xcb_key_symbols_t, KeySymbolsFree>;
