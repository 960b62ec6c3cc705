// The windows the X server holds, read from a connection of the benchmark's own: what a program
// shows the user, and what it leaves behind. One round trip a level of the window tree, so a
// benchmark can look many times a second without starting a tool each time.
#pragma once

#include <QList>
#include <QtGlobal>

#include <xcb/xcb.h>

class ServerWindows {
public:
    ServerWindows();
    ~ServerWindows();
    ServerWindows(const ServerWindows&) = delete;
    ServerWindows& operator=(const ServerWindows&) = delete;

    [[nodiscard]] bool isConnected() const { return connection_ != nullptr; }

    // The process's windows a user sees and works in: mapped, and managed by the window manager
    // or taking input of their own (the capture overlay, which bypasses the manager). Passing
    // notices (toasts, the countdown) bypass the manager and take no input; they come and go
    // on their own time, so they are left out.
    [[nodiscard]] QList<xcb_window_t> shownOf(qint64 pid);
    // Every window carrying the process's id, shown or not.
    [[nodiscard]] int countOf(qint64 pid);
    // Every window on the server but the root, child windows included, whoever made them.
    [[nodiscard]] int count();

private:
    struct Window {
        xcb_window_t id;
        bool viewable;
        bool worksIn; // managed, or taking input of its own
        qint64 pid;
    };
    [[nodiscard]] QList<Window> all();

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};
