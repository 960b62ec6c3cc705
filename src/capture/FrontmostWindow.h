// The window a delayed window capture takes.
#pragma once

#include "platform/ScreenSource.h"

#include <optional>

// Smallest window, in device pixels, that counts as a window worth capturing on its own.
inline constexpr int minimumCapturableSide = 60;

// The window with the keyboard focus and its process (when known); the window need not be in
// the list (this program's own, a hidden one, one the list skips).
struct FocusedWindow {
    quint32 id = 0;
    std::optional<qint64> pid;
};

// Among the normal windows of at least 60 × 60 pixels, in the list's front-to-back order:
// the focused window itself; when it is no candidate, the first of its process; otherwise,
// or when that finds nothing, the first. None without candidates.
[[nodiscard]] std::optional<WindowInfo> chooseFrontmostWindow(const QList<WindowInfo>& windows,
                                                              std::optional<FocusedWindow> focused);
