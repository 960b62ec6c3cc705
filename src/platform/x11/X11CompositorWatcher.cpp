/*
 * Tells whether a compositing manager runs on one X screen by whether the screen's manager
 * selection has an owner. The constructor asks the server once, subscribes to XFixes owner changes
 * and asks again; from then on the native event filter keeps the state current and emits a signal
 * when it flips. Without XFixes or a matching screen, the first answer stands and no events are
 * followed.
 */
#include "platform/x11/X11CompositorWatcher.h"

#include "platform/x11/XcbHandles.h"

#include <QByteArray>
#include <QCoreApplication>

#include <xcb/xfixes.h>

X11CompositorWatcher::X11CompositorWatcher(xcb_connection_t* connection, int screenNumber,
                                           QObject* parent)
    : CompositorWatcher(parent)
    , connection_(connection) {
    // Each screen has its own selection: screen 0 gives "_NET_WM_CM_S0".
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber);
    // The 0 has the server create a missing atom, so a manager that has yet to start can be
    // watched for too.
    const XcbPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, name.size(), name.constData()), nullptr));
    if (!atom)
        return;
    selection_ = atom->atom;
    running_ = selectionHasOwner();

    const auto* xfixes = xcb_get_extension_data(connection_, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return;
    // The server answers XFixes requests only from clients that said which version they speak.
    const XcbPointer<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
        connection_,
        xcb_xfixes_query_version(connection_, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
        nullptr));
    if (!version)
        return;
    xfixesFirstEvent_ = xfixes->first_event;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // Screen 1 takes one step; a number past the last screen leaves rem at 0.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return;
    // A manager that crashes gives up nothing itself, so its window's destruction and its
    // connection's close are asked for as well.
    xcb_xfixes_select_selection_input(connection_, screens.data->root, selection_,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(connection_);
    QCoreApplication::instance()->installNativeEventFilter(this);
    // A manager that started between the first look and the selection of events.
    running_ = selectionHasOwner();
}

bool X11CompositorWatcher::selectionHasOwner() const {
    const XcbPointer<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, selection_), nullptr));
    // A failed query counts as no owner.
    return owner && owner->owner != XCB_WINDOW_NONE;
}

bool X11CompositorWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !xfixesFirstEvent_)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The mask drops the bit that marks events sent by another client; extension event numbers
    // start at a base the server assigns.
    if ((event->response_type & 0x7f) != xfixesFirstEvent_ + XCB_XFIXES_SELECTION_NOTIFY)
        return false;
    const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
    if (notify->selection != selection_)
        return false;
    const bool running = notify->owner != XCB_WINDOW_NONE;
    // One manager replacing another directly changes the owner but not the state, so nothing is
    // emitted.
    if (running != running_) {
        running_ = running;
        Q_EMIT changed(running);
    }
    // Qt watches selections of its own (the clipboard); this one is of no concern to it.
    return false;
}
