// A window as a screen source lists it, looked up by its id.
#pragma once

#include "platform/ScreenSource.h"

#include <optional>

inline std::optional<WindowInfo> findWindow(const ScreenSource& source, quint32 id) {
    const QList<WindowInfo> windows = source.windows();
    const qsizetype index = indexOf(windows, id);
    return index < 0 ? std::nullopt : std::optional<WindowInfo>(windows[index]);
}
