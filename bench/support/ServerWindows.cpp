/*
 * Reads the server's window tree and reports on the windows of one process or of all. The
 * constructor opens the connection and fetches the root and the atom of the pid property; all()
 * then walks the tree and collects each window's state, and the public queries filter or count
 * that result. Nothing is kept between queries, so each one asks the server again. Without a
 * connection the queries find nothing.
 */
#include "support/ServerWindows.h"

#include "support/ServerConnection.h"
#include "support/XcbReply.h"

#include <cstring>

ServerWindows::ServerWindows() {
    connection_ = connectToServer();
    if (!connection_)
        return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const char name[] = "_NET_WM_PID";
    // The 0 has the server create the atom if no client has named it yet, so the property requests
    // in all() have a valid name to ask for.
    const XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    if (atom)
        pidAtom_ = atom->atom;
}

ServerWindows::~ServerWindows() {
    if (connection_)
        xcb_disconnect(connection_);
}

QList<ServerWindows::Window> ServerWindows::all() {
    if (!connection_)
        return {};
    QList<xcb_window_t> windows;
    // Breadth first, each level's questions sent together: a window closed meanwhile answers
    // nothing and is passed over.
    QList<xcb_window_t> level{root_};
    // With the root holding A and B, and A holding C, the levels are {root}, {A, B}, {C} and then
    // none. Only children are appended, which keeps the root itself out of the result.
    while (!level.isEmpty()) {
        QList<xcb_query_tree_cookie_t> cookies;
        for (const xcb_window_t window : level)
            cookies.append(xcb_query_tree(connection_, window));
        QList<xcb_window_t> next;
        for (const xcb_query_tree_cookie_t cookie : cookies) {
            const XcbReply<xcb_query_tree_reply_t> tree(
                xcb_query_tree_reply(connection_, cookie, nullptr));
            if (!tree)
                continue;
            // The ids lie inside the reply, so they are copied while `tree` still holds it.
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            next.append(QList<xcb_window_t>(children,
                                            children + xcb_query_tree_children_length(tree.get())));
        }
        windows.append(next);
        level = next;
    }

    // Each window adds one cookie to each list, so index i means the same window in all four
    // lists.
    QList<xcb_get_window_attributes_cookie_t> attributes;
    QList<xcb_get_property_cookie_t> pids;
    QList<xcb_get_property_cookie_t> hints;
    for (const xcb_window_t window : windows) {
        attributes.append(xcb_get_window_attributes(connection_, window));
        pids.append(xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1));
        hints.append(
            xcb_get_property(connection_, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 2));
    }
    QList<Window> found;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const XcbReply<xcb_get_window_attributes_reply_t> attribute(
            xcb_get_window_attributes_reply(connection_, attributes[i], nullptr));
        const XcbReply<xcb_get_property_reply_t> pid(
            xcb_get_property_reply(connection_, pids[i], nullptr));
        const XcbReply<xcb_get_property_reply_t> hint(
            xcb_get_property_reply(connection_, hints[i], nullptr));
        // The three replies are taken before this check, so none stays queued in the connection
        // for a window that has gone.
        if (!attribute)
            continue;
        // WM_HINTS: flags, then the input field, which counts when the flags' lowest bit is set.
        bool takesInput = false;
        // Eight bytes are the two 32-bit fields read below; a window without the property answers
        // with length 0.
        if (hint && xcb_get_property_value_length(hint.get()) >= 8) {
            const auto* fields = static_cast<const quint32*>(xcb_get_property_value(hint.get()));
            takesInput = (fields[0] & 1u) && fields[1] != 0;
        }
        // -1 marks a window without a pid and matches no real process.
        qint64 owner = -1;
        if (pid && xcb_get_property_value_length(pid.get()) == 4)
            owner = *static_cast<const quint32*>(xcb_get_property_value(pid.get()));
        // Viewable is stricter than mapped: the window's ancestors must be mapped too.
        found.append({windows[i], attribute->map_state == XCB_MAP_STATE_VIEWABLE,
                      !attribute->override_redirect || takesInput, owner});
    }
    return found;
}

QList<xcb_window_t> ServerWindows::shownOf(qint64 pid) {
    QList<xcb_window_t> shown;
    for (const Window& window : all()) {
        if (window.pid == pid && window.viewable && window.worksIn)
            shown.append(window.id);
    }
    return shown;
}

int ServerWindows::countOf(qint64 pid) {
    int windows = 0;
    for (const Window& window : all())
        windows += window.pid == pid ? 1 : 0;
    return windows;
}

int ServerWindows::count() {
    return int(all().size());
}
