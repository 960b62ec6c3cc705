/*
 * Picks one display from a list by linear scans, so list order settles ties, and turns a Qt
 * screen's geometry into the device pixels that displayMatching() compares exactly.
 */
#include "capture/DisplayChoice.h"

#include <QScreen>

#include <algorithm>

std::optional<DisplayInfo> displayAt(const QList<DisplayInfo>& displays,
                                     std::optional<QPoint> point) {
    if (displays.isEmpty())
        return std::nullopt;
    for (const DisplayInfo& display : displays) {
        if (point && display.geometry.contains(*point))
            return display;
    }
    const auto primary = std::find_if(displays.begin(), displays.end(),
                                      [](const DisplayInfo& display) { return display.primary; });
    // The list is known not to be empty here, so front() is valid even when no display is marked
    // primary.
    return primary != displays.end() ? *primary : displays.front();
}

std::optional<DisplayInfo> displayMatching(const QList<DisplayInfo>& displays, const QString& name,
                                           const QRect& nativeGeometry) {
    // Names get a whole pass first, so a later display of the right name beats an earlier one with
    // equal geometry. An empty name matches nothing here, not even an unnamed display.
    for (const DisplayInfo& display : displays) {
        if (!name.isEmpty() && display.name == name)
            return display;
    }
    for (const DisplayInfo& display : displays) {
        if (display.geometry == nativeGeometry)
            return display;
    }
    return std::nullopt;
}

QRect nativeGeometry(const QScreen& screen) {
    // Qt keeps a screen's position in device pixels and scales only its size.
    const QRect geometry = screen.geometry();
    const qreal ratio = screen.devicePixelRatio();
    // At ratio 1.25, a 1536 × 864 screen at (1920, 0) gives 1920 × 1080, still at (1920, 0);
    // toSize() rounds fractions to whole pixels.
    return QRect(geometry.topLeft(), (QSizeF(geometry.size()) * ratio).toSize());
}
