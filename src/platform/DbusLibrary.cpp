/*
 * Fills a table of libdbus-1 function pointers by name at run time and shares it with every
 * caller. The first call to dbusLibrary() does the loading; later calls return the same table. It
 * is all or nothing: callers check one pointer for null and can then use any field.
 */
#include "platform/DbusLibrary.h"

#include "platform/ProgramLibraries.h"

#include <optional>

namespace {

constexpr char libraryName[] = "libdbus-1.so.3";

template <typename Function> bool load(Function& function, const char* name) {
    // The cast takes its type from the field being filled, and nothing checks it against the name,
    // so each field must be paired with the right function name.
    function = reinterpret_cast<Function>(loadedEntryPoint(libraryName, name, nullptr));
    return function != nullptr;
}

std::optional<DbusLibrary> loaded() {
    DbusLibrary d{};
    // The chain stops at the first function that cannot be found, leaving the remaining fields
    // null; such a partly filled table is discarded below.
    const bool all =
        load(d.errorInit, "dbus_error_init") && load(d.errorFree, "dbus_error_free") &&
        load(d.openPrivate, "dbus_connection_open_private") &&
        load(d.setExitOnDisconnect, "dbus_connection_set_exit_on_disconnect") &&
        load(d.registerWithBus, "dbus_bus_register") && load(d.close, "dbus_connection_close") &&
        load(d.unrefConnection, "dbus_connection_unref") &&
        load(d.unixDescriptor, "dbus_connection_get_unix_fd") &&
        load(d.sendWithReply, "dbus_connection_send_with_reply") &&
        load(d.flush, "dbus_connection_flush") && load(d.readWrite, "dbus_connection_read_write") &&
        load(d.dispatch, "dbus_connection_dispatch") &&
        load(d.newMethodCall, "dbus_message_new_method_call") &&
        load(d.setAutoStart, "dbus_message_set_auto_start") &&
        load(d.unrefMessage, "dbus_message_unref") &&
        load(d.messageType, "dbus_message_get_type") &&
        load(d.errorName, "dbus_message_get_error_name") &&
        load(d.iterInit, "dbus_message_iter_init") &&
        load(d.iterInitAppend, "dbus_message_iter_init_append") &&
        load(d.iterAppendBasic, "dbus_message_iter_append_basic") &&
        load(d.iterOpenContainer, "dbus_message_iter_open_container") &&
        load(d.iterCloseContainer, "dbus_message_iter_close_container") &&
        load(d.iterArgType, "dbus_message_iter_get_arg_type") &&
        load(d.iterGetBasic, "dbus_message_iter_get_basic") &&
        load(d.iterNext, "dbus_message_iter_next") &&
        load(d.pendingCompleted, "dbus_pending_call_get_completed") &&
        load(d.stealReply, "dbus_pending_call_steal_reply") &&
        load(d.unrefPending, "dbus_pending_call_unref");
    return all ? std::optional(d) : std::nullopt;
}

} // namespace

const DbusLibrary* dbusLibrary() {
    // Initialised once even if several threads call together. A failure is remembered too, so a
    // library that was missing at the first call is not looked for again.
    static const std::optional<DbusLibrary> library = loaded();
    return library ? &*library : nullptr;
}
