/*
 * Builds a front-to-back list of the windows a user can see on the current desktop, with kind,
 * owner, title and frame, from window properties and X11 geometry. The work runs in two passes:
 * sendRequests queues the queries for each window and keeps their cookies, then collect redeems
 * them and either fills in a WindowInfo or drops the window. Sending and waiting must stay apart,
 * since a reply awaited between two sends would add a round trip per window. The two smaller
 * readers each fetch one property and wait for it at once.
 */
#include "platform/x11/X11WindowList.h"

#include "platform/x11/X11Properties.h"

#include <algorithm>
#include <vector>

namespace {

// EWMH's desktop number for a window shown on every desktop; it matches whichever desktop is
// current.
constexpr uint32_t allDesktops = 0xFFFFFFFF;

// Every request for one window goes out before any reply is read, for all windows at once,
// so the whole list costs about one round trip to the server.
struct WindowRequests {
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_get_window_attributes_cookie_t attributes{};
    xcb_get_geometry_cookie_t geometry{};
    xcb_translate_coordinates_cookie_t position{};
    xcb_get_property_cookie_t desktop{};
    xcb_get_property_cookie_t state{};
    xcb_get_property_cookie_t type{};
    xcb_get_property_cookie_t extents{};
    xcb_get_property_cookie_t netName{};
    xcb_get_property_cookie_t name{};
    xcb_get_property_cookie_t windowClass{};
    xcb_get_property_cookie_t pid{};
};

// Only queues requests, so it never waits for the server. Each cookie stands for one reply, which
// collect has to take exactly once from the same connection.
WindowRequests sendRequests(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                            const X11Atoms& atoms) {
    using namespace PropertyLimits;
    WindowRequests requests;
    requests.window = window;
    requests.attributes = xcb_get_window_attributes(connection, window);
    requests.geometry = xcb_get_geometry(connection, window);
    // Geometry gives a position relative to the parent, which is the decoration frame once a
    // window manager has reparented the window. Translating the window's own (0, 0) to the root
    // gives its place on the screen instead.
    requests.position = xcb_translate_coordinates(connection, window, root, 0, 0);
    requests.desktop = requestProperty(connection, window, atoms.wmDesktop, single);
    requests.state = requestProperty(connection, window, atoms.wmState, atomList);
    requests.type = requestProperty(connection, window, atoms.wmWindowType, atomList);
    requests.extents = requestProperty(connection, window, atoms.frameExtents, extents);
    requests.netName = requestProperty(connection, window, atoms.wmName, text);
    requests.name = requestProperty(connection, window, XCB_ATOM_WM_NAME, text);
    requests.windowClass = requestProperty(connection, window, XCB_ATOM_WM_CLASS, className);
    requests.pid = requestProperty(connection, window, atoms.wmPid, single);
    return requests;
}

// The first type the window names that we know decides; none means a desktop window, which
// is never listed. Windows without a type are normal windows (EWMH).
std::optional<WindowKind> kindOf(const std::vector<uint32_t>& types, const X11Atoms& atoms) {
    // Clients list types in order of preference, so an unknown one is skipped and the next is
    // tried: {unknown, dock, normal} gives dock. A list of nothing but unknown types ends up as
    // normal, like an empty one.
    for (const uint32_t type : types) {
        if (type == atoms.typeDesktop)
            return std::nullopt;
        if (type == atoms.typeNormal || type == atoms.typeDialog)
            return WindowKind::normal;
        if (type == atoms.typeUtility || type == atoms.typeToolbar || type == atoms.typeMenu ||
            type == atoms.typeSplash)
            return WindowKind::panel;
        if (type == atoms.typeDock)
            return WindowKind::dock;
        if (type == atoms.typeDropdownMenu || type == atoms.typePopupMenu ||
            type == atoms.typeTooltip || type == atoms.typeNotification ||
            type == atoms.typeCombo || type == atoms.typeDnd)
            return WindowKind::transient;
    }
    return WindowKind::normal;
}

// Waits for the reply. A property without values gives nullopt rather than 0, because 0 is a valid
// desktop number.
std::optional<uint32_t> singleValue(xcb_connection_t* connection, xcb_get_property_cookie_t cookie,
                                    xcb_atom_t type) {
    const auto values = propertyValues(takeProperty(connection, cookie).get(), type);
    if (values.empty())
        return std::nullopt;
    return values.front();
}

std::optional<WindowInfo> collect(xcb_connection_t* connection, const WindowRequests& requests,
                                  const X11Atoms& atoms, std::optional<uint32_t> currentDesktop,
                                  qint64 ownPid) {
    // All replies are taken before the first early return: xcb keeps an unclaimed reply in memory
    // until it is fetched or discarded, so a return in between would leave the rest piling up on
    // the connection.
    const auto attributes =
        xcbReply(xcb_get_window_attributes_reply, connection, requests.attributes);
    const auto geometry = xcbReply(xcb_get_geometry_reply, connection, requests.geometry);
    const auto position = xcbReply(xcb_translate_coordinates_reply, connection, requests.position);
    const auto desktop = singleValue(connection, requests.desktop, XCB_ATOM_CARDINAL);
    const auto states =
        propertyValues(takeProperty(connection, requests.state).get(), XCB_ATOM_ATOM);
    const auto types = propertyValues(takeProperty(connection, requests.type).get(), XCB_ATOM_ATOM);
    const auto extents =
        propertyValues(takeProperty(connection, requests.extents).get(), XCB_ATOM_CARDINAL);
    const auto netName = takeProperty(connection, requests.netName);
    const auto name = takeProperty(connection, requests.name);
    const auto windowClass = takeProperty(connection, requests.windowClass);
    const auto pid = singleValue(connection, requests.pid, XCB_ATOM_CARDINAL);

    // A window that vanished while the list was read answers with errors: leave it out.
    if (!attributes || !geometry || !position)
        return std::nullopt;
    // Viewable means that the window and all its ancestors are mapped; a mapped window inside an
    // unmapped parent is dropped too.
    if (attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return std::nullopt;
    if (std::find(states.begin(), states.end(), atoms.wmStateHidden) != states.end())
        return std::nullopt;
    // Filters only when both numbers are known, so a window that states no desktop stays in the
    // list.
    if (desktop && currentDesktop && *desktop != allDesktops && *desktop != *currentDesktop)
        return std::nullopt;
    const auto kind = kindOf(types, atoms);
    if (!kind)
        return std::nullopt;
    // A window without a pid cannot be matched to this process and is kept.
    if (pid && qint64(*pid) == ownPid)
        return std::nullopt;

    WindowInfo info;
    info.id = requests.window;
    info.kind = *kind;
    if (pid)
        info.pid = qint64(*pid);
    // Any client may write the extents; a decoration wider than this is nonsense.
    constexpr uint32_t maxExtent = 4096;
    // The four values count only as a complete set; otherwise each side is 0. The limit is applied
    // while the value is still unsigned: 0xFFFFFFFF becomes 4096, where a plain conversion to int
    // would give -1.
    const auto extent = [&](std::size_t index) {
        return extents.size() == 4 ? int(std::min(extents[index], maxExtent)) : 0;
    };
    // EWMH orders the extents left, right, top, bottom.
    const int left = extent(0);
    const int right = extent(1);
    const int top = extent(2);
    const int bottom = extent(3);
    // Grows the client area by its decoration: a client of 800 × 600 at (105, 130) with extents 5,
    // 5, 30, 5 gives a frame of 810 × 635 at (100, 100).
    info.frame = QRect(position->dst_x - left, position->dst_y - top,
                       geometry->width + left + right, geometry->height + top + bottom);
    // The older WM_NAME is used only when the EWMH name yields no text.
    QString title = propertyText(netName.get(), atoms.utf8String);
    if (title.isEmpty())
        title = propertyText(name.get(), atoms.utf8String);
    info.title = title.trimmed();
    info.appName = applicationClass(windowClass.get());
    return info;
}

} // namespace

QList<WindowInfo> readWindowList(xcb_connection_t* connection, xcb_window_t root,
                                 const X11Atoms& atoms, qint64 ownPid) {
    // Both root properties are requested before either is awaited, which saves a round trip.
    const auto stackingCookie =
        requestProperty(connection, root, atoms.clientListStacking, PropertyLimits::windowList);
    const auto desktopCookie =
        requestProperty(connection, root, atoms.currentDesktop, PropertyLimits::single);
    const auto stacking =
        propertyValues(takeProperty(connection, stackingCookie).get(), XCB_ATOM_WINDOW);
    const auto currentDesktop = singleValue(connection, desktopCookie, XCB_ATOM_CARDINAL);

    std::vector<WindowRequests> requests;
    requests.reserve(stacking.size());
    // The property lists the bottom window first; walking it backwards puts the front-most first,
    // and the loop below keeps that order.
    for (auto window = stacking.rbegin(); window != stacking.rend(); ++window)
        requests.push_back(sendRequests(connection, root, *window, atoms));

    QList<WindowInfo> windows;
    for (const WindowRequests& request : requests) {
        if (auto info = collect(connection, request, atoms, currentDesktop, ownPid))
            windows.append(std::move(*info));
    }
    return windows;
}

std::optional<qint64> readWindowPid(xcb_connection_t* connection, xcb_window_t window,
                                    const X11Atoms& atoms) {
    const auto cookie = requestProperty(connection, window, atoms.wmPid, PropertyLimits::single);
    const auto pid = singleValue(connection, cookie, XCB_ATOM_CARDINAL);
    if (!pid || *pid == 0)
        return std::nullopt;
    return qint64(*pid);
}

std::optional<quint32> readActiveWindow(xcb_connection_t* connection, xcb_window_t root,
                                        const X11Atoms& atoms) {
    const auto cookie =
        requestProperty(connection, root, atoms.activeWindow, PropertyLimits::single);
    const auto window = singleValue(connection, cookie, XCB_ATOM_WINDOW);
    // Window managers write None here while no window is active.
    if (!window || *window == XCB_WINDOW_NONE)
        return std::nullopt;
    return *window;
}
