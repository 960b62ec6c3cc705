// libdbus-1, loaded by the `vistrel` command the first time it speaks to the bus: linked in,
// it and the libraries it brings would be loaded for every start, --version included.
#pragma once

#include <dbus/dbus.h>

struct DbusLibrary {
    decltype(&dbus_error_init) errorInit;
    decltype(&dbus_error_free) errorFree;
    decltype(&dbus_connection_open_private) openPrivate;
    decltype(&dbus_connection_set_exit_on_disconnect) setExitOnDisconnect;
    decltype(&dbus_bus_register) registerWithBus;
    decltype(&dbus_connection_close) close;
    decltype(&dbus_connection_unref) unrefConnection;
    decltype(&dbus_connection_get_unix_fd) unixDescriptor;
    decltype(&dbus_connection_send_with_reply) sendWithReply;
    decltype(&dbus_connection_flush) flush;
    decltype(&dbus_connection_read_write) readWrite;
    decltype(&dbus_connection_dispatch) dispatch;
    decltype(&dbus_message_new_method_call) newMethodCall;
    decltype(&dbus_message_set_auto_start) setAutoStart;
    decltype(&dbus_message_unref) unrefMessage;
    decltype(&dbus_message_get_type) messageType;
    decltype(&dbus_message_get_error_name) errorName;
    decltype(&dbus_message_iter_init) iterInit;
    decltype(&dbus_message_iter_init_append) iterInitAppend;
    decltype(&dbus_message_iter_append_basic) iterAppendBasic;
    decltype(&dbus_message_iter_open_container) iterOpenContainer;
    decltype(&dbus_message_iter_close_container) iterCloseContainer;
    decltype(&dbus_message_iter_get_arg_type) iterArgType;
    decltype(&dbus_message_iter_get_basic) iterGetBasic;
    decltype(&dbus_message_iter_next) iterNext;
    decltype(&dbus_pending_call_get_completed) pendingCompleted;
    decltype(&dbus_pending_call_steal_reply) stealReply;
    decltype(&dbus_pending_call_unref) unrefPending;
};

// The library's functions, loaded once for the life of the process; null when libdbus-1 or one
// of its functions is missing.
[[nodiscard]] const DbusLibrary* dbusLibrary();
