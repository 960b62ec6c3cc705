// Which display a capture concerns.
#pragma once

#include "platform/ScreenSource.h"

#include <optional>

class QScreen;

// The first display containing the point, else (also without a point) the primary display,
// else the first; none when there are no displays.
[[nodiscard]] std::optional<DisplayInfo> displayAt(const QList<DisplayInfo>& displays,
                                                   std::optional<QPoint> point);

// The display of a screen the interface knows: the one of the same name, else the one with
// exactly that geometry (device pixels); none when neither matches.
[[nodiscard]] std::optional<DisplayInfo> displayMatching(const QList<DisplayInfo>& displays,
                                                         const QString& name,
                                                         const QRect& nativeGeometry);

// The screen's area on the desktop in device pixels, as the window list and grabs see it.
[[nodiscard]] QRect nativeGeometry(const QScreen& screen);
