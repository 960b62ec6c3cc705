/*
 * Turns 25 atom names into the numbers one X server uses for them. A table pairs each name with
 * the field it fills; one loop sends the requests, a second collects the replies in the same
 * order, so the index ties name, cookie and field together.
 */
#include "platform/x11/X11Atoms.h"

#include "platform/x11/XcbHandles.h"

#include <array>
#include <cstring>
#include <utility>

X11Atoms X11Atoms::intern(xcb_connection_t* connection) {
    X11Atoms atoms;
    // The pointers lead into the local atoms, so the table is of use only inside this call. The
    // size is written by hand: an entry beyond 25 does not compile, while a removed one leaves a
    // null name for strlen to read, so change both together.
    const std::array<std::pair<const char*, xcb_atom_t*>, 25> names{{
        {"_NET_CLIENT_LIST_STACKING", &atoms.clientListStacking},
        {"_NET_ACTIVE_WINDOW", &atoms.activeWindow},
        {"_NET_CURRENT_DESKTOP", &atoms.currentDesktop},
        {"_NET_WM_DESKTOP", &atoms.wmDesktop},
        {"_NET_WM_STATE", &atoms.wmState},
        {"_NET_WM_STATE_HIDDEN", &atoms.wmStateHidden},
        {"_NET_FRAME_EXTENTS", &atoms.frameExtents},
        {"_NET_WM_NAME", &atoms.wmName},
        {"UTF8_STRING", &atoms.utf8String},
        {"_NET_WM_PID", &atoms.wmPid},
        {"_NET_WM_WINDOW_TYPE", &atoms.wmWindowType},
        {"_NET_WM_WINDOW_TYPE_DESKTOP", &atoms.typeDesktop},
        {"_NET_WM_WINDOW_TYPE_DOCK", &atoms.typeDock},
        {"_NET_WM_WINDOW_TYPE_TOOLBAR", &atoms.typeToolbar},
        {"_NET_WM_WINDOW_TYPE_MENU", &atoms.typeMenu},
        {"_NET_WM_WINDOW_TYPE_UTILITY", &atoms.typeUtility},
        {"_NET_WM_WINDOW_TYPE_SPLASH", &atoms.typeSplash},
        {"_NET_WM_WINDOW_TYPE_DIALOG", &atoms.typeDialog},
        {"_NET_WM_WINDOW_TYPE_NORMAL", &atoms.typeNormal},
        {"_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", &atoms.typeDropdownMenu},
        {"_NET_WM_WINDOW_TYPE_POPUP_MENU", &atoms.typePopupMenu},
        {"_NET_WM_WINDOW_TYPE_TOOLTIP", &atoms.typeTooltip},
        {"_NET_WM_WINDOW_TYPE_NOTIFICATION", &atoms.typeNotification},
        {"_NET_WM_WINDOW_TYPE_COMBO", &atoms.typeCombo},
        {"_NET_WM_WINDOW_TYPE_DND", &atoms.typeDnd},
    }};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const char* name = names[i].first;
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The requests pass 0 for only-if-exists, so a name nobody has used yet gets an atom too.
        // A field stays XCB_ATOM_NONE only when its reply fails.
        if (auto reply = xcbReply(xcb_intern_atom_reply, connection, cookies[i]))
            *names[i].second = reply->atom;
    }
    return atoms;
}
