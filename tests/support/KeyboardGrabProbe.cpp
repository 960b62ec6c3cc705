/*
 * Each probe opens an X connection of its own and tries to take the grab itself, reading the
 * answer from how the server responds. Grabs belong to connections, so one held elsewhere, even by
 * the same process, counts as another client's. A probe that succeeds gives the grab back, and
 * without a usable display both report false.
 */
#include "support/KeyboardGrabProbe.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

bool keyboardGrabbedByAnotherClient() {
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    // xcb_connect hands back a connection object even when it fails, so the error state is what
    // has to be tested.
    if (xcb_connection_has_error(connection.get()))
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    const std::unique_ptr<xcb_grab_keyboard_reply_t, decltype(&std::free)> reply(
        xcb_grab_keyboard_reply(connection.get(),
                                xcb_grab_keyboard(connection.get(), 0, root, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr),
        &std::free);
    if (!reply)
        return false;
    // Success means the probe now holds the keyboard itself. The ungrab only sits in the output
    // buffer until the flush sends it.
    if (reply->status == XCB_GRAB_STATUS_SUCCESS) {
        xcb_ungrab_keyboard(connection.get(), XCB_CURRENT_TIME);
        xcb_flush(connection.get());
        return false;
    }
    return reply->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
}

bool keyGrabbedByAnotherClient(unsigned keysym, unsigned modifiers) {
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return false;
    const std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(
        xcb_key_symbols_alloc(connection.get()), &xcb_key_symbols_free);
    const std::unique_ptr<xcb_keycode_t, decltype(&std::free)> keycodes(
        xcb_key_symbols_get_keycode(symbols.get(), keysym), &std::free);
    if (!keycodes || *keycodes == XCB_NO_SYMBOL)
        return false;
    // A keysym may sit on several keys; only the first keycode is probed.
    const xcb_keycode_t keycode = *keycodes;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection.get(),
                          xcb_grab_key_checked(connection.get(), 0, root, uint16_t(modifiers),
                                               keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)),
        &std::free);
    // A grab that succeeded needs no explicit release: the server drops it when the connection
    // closes on return.
    return error && error->error_code == XCB_ACCESS;
}
