#include "capture/FrontmostWindow.h"

std::optional<WindowInfo> chooseFrontmostWindow(const QList<WindowInfo>& windows,
                                                std::optional<FocusedWindow> focused) {
    QList<WindowInfo> candidates;
    for (const WindowInfo& window : windows) {
        if (window.kind == WindowKind::normal && window.frame.width() >= minimumCapturableSide &&
            window.frame.height() >= minimumCapturableSide)
            candidates.append(window);
    }
    if (candidates.isEmpty())
        return std::nullopt;
    if (focused) {
        // The window the user was looking at, when it can be captured on its own; else the
        // front-most of its program (a small dialog of it had the focus).
        for (const WindowInfo& window : candidates) {
            if (window.id == focused->id)
                return window;
        }
        for (const WindowInfo& window : candidates) {
            if (focused->pid && window.pid == focused->pid)
                return window;
        }
    }
    return candidates.front();
}
