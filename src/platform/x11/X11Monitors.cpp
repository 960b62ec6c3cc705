/*
 * Turns the server's RandR monitors into a list of displays, after checking that the server speaks
 * RandR 1.5, which brought in the monitor requests. If that check or the monitor request fails, or
 * the list is empty, a single display covering the root window is returned instead, so the result
 * holds at least one entry.
 */
#include "platform/x11/X11Monitors.h"

#include "platform/x11/X11ScreenSize.h"
#include "platform/x11/XcbHandles.h"

#include <xcb/randr.h>

#include <vector>

namespace {

bool hasMonitors(xcb_connection_t* connection) {
    // The connection caches and owns this extension record, so it must not be freed, unlike the
    // version reply below.
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection, &xcb_randr_id);
    if (!extension || !extension->present)
        return false;
    const auto version = xcbReply(xcb_randr_query_version_reply, connection,
                                  xcb_randr_query_version(connection, 1, 5));
    // Compares major and minor together: 1.4 fails, 1.5 and 2.0 pass.
    return version && (version->major_version > 1 ||
                       (version->major_version == 1 && version->minor_version >= 5));
}

DisplayInfo wholeScreen(xcb_connection_t* connection, const xcb_screen_t* screen) {
    DisplayInfo display;
    display.name = QStringLiteral("screen");
    display.geometry = QRect(QPoint(0, 0), currentScreenSize(connection, screen));
    display.primary = true;
    return display;
}

} // namespace

QList<DisplayInfo> readMonitors(xcb_connection_t* connection, const xcb_screen_t* screen) {
    if (!hasMonitors(connection))
        return {wholeScreen(connection, screen)};
    const auto reply = xcbReply(xcb_randr_get_monitors_reply, connection,
                                xcb_randr_get_monitors(connection, screen->root, 1));
    if (!reply || xcb_randr_get_monitors_monitors_length(reply.get()) == 0)
        return {wholeScreen(connection, screen)};

    QList<DisplayInfo> displays;
    std::vector<xcb_get_atom_name_cookie_t> names;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t* monitor = it.data;
        DisplayInfo display;
        display.id = monitor->name;
        display.geometry = QRect(monitor->x, monitor->y, monitor->width, monitor->height);
        display.primary = monitor->primary != 0;
        displays.append(display);
        names.push_back(xcb_get_atom_name(connection, monitor->name));
    }
    // The name requests all went out in the loop above, so the waits here cost about one round
    // trip, not one per monitor. Entry i of both lists comes from the same monitor; a failed
    // lookup just leaves that display's name unset.
    for (qsizetype i = 0; i < displays.size(); ++i) {
        if (auto name = xcbReply(xcb_get_atom_name_reply, connection, names[std::size_t(i)]))
            displays[i].name = QString::fromUtf8(xcb_get_atom_name_name(name.get()),
                                                 xcb_get_atom_name_name_length(name.get()));
    }
    return displays;
}
