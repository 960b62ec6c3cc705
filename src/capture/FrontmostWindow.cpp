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
        for (const WindowInfo& window : candidates) {
            const bool sameProcess = focused->pid && window.pid == focused->pid;
            const bool sameWindow = !focused->pid && window.id == focused->id;
            if (sameProcess || sameWindow)
                return window;
        }
    }
    return candidates.front();
}
