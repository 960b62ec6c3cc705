// Owners for what libxcb hands out: a connection and the malloc'ed replies.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

struct XcbFree {
    void operator()(void* pointer) const { std::free(pointer); }
};

template <typename T> using XcbReply = std::unique_ptr<T, XcbFree>;

// The reply of a request; null when the request failed (its error is freed as well).
template <typename Reply, typename Cookie>
[[nodiscard]] XcbReply<Reply> xcbReply(Reply* (*fetch)(xcb_connection_t*, Cookie,
                                                       xcb_generic_error_t**),
                                       xcb_connection_t* connection, Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    XcbReply<Reply> reply(fetch(connection, cookie, &error));
    XcbReply<xcb_generic_error_t> ownedError(error);
    if (ownedError)
        return nullptr;
    return reply;
}

struct XcbDisconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

using XcbConnection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;
