/*
 * Turns an image size, the toolbar's width and an optional available area into window sizes, and a
 * list of taken origins into an opening position. The functions keep no state. initialSize takes
 * the larger of contentSize and minimumSize on each side; both are already capped to the area less
 * the frame, so the result is too. openingOrigin stands apart and adds the frame to its size
 * itself.
 */
#include "editor/window/EditorWindowGeometry.h"

#include <algorithm>
#include <cmath>

namespace EditorWindowGeometry {

namespace {

constexpr double screenReserve = 160;
constexpr double tallestLow = 500;
constexpr double tallestHigh = 800;
constexpr double tallestWithoutScreen = 740;

// A bound that the available area may lower further; an empty or unknown area lowers nothing.
double capped(double value, std::optional<double> limit) {
    if (!limit || !std::isfinite(*limit) || *limit <= 0)
        return value;
    return std::min(value, *limit);
}

// What the window's inside may take of the area, its frame set aside.
std::optional<double> availableWidth(std::optional<QSizeF> available) {
    // Kept at 1 or more because capped ignores a limit of zero or less: an area narrower than the
    // frame would otherwise lift the cap.
    return available ? std::optional(std::max(available->width() - frameAllowance.width(), 1.0))
                     : std::nullopt;
}

std::optional<double> availableHeight(std::optional<QSizeF> available) {
    return available ? std::optional(std::max(available->height() - frameAllowance.height(), 1.0))
                     : std::nullopt;
}

} // namespace

double maximumImageHeight(std::optional<QSizeF> available) {
    if (!available)
        return tallestWithoutScreen;
    // Heights of 600, 900 and 1000 give 500 (from 440), 740 and 800 (from 840).
    return std::clamp(available->height() - screenReserve, tallestLow, tallestHigh);
}

QSizeF contentSize(QSizeF image, std::optional<QSizeF> available) {
    const double maxHeight = maximumImageHeight(available);
    const double w = std::max(image.width(), 1.0);
    const double h = std::max(image.height(), 1.0);
    // The 1.0 keeps small images from being enlarged. With maxHeight 800, a 2360 by 1000 image
    // gets min(0.8, 0.5, 1) = 0.5, so it shows at 1180 by 500 and the content is 592 high.
    const double scale = std::min({maxHeight / h, widestContent / w, 1.0});
    const double width = std::clamp(w * scale, narrowestContent, widestContent);
    const double height =
        std::clamp(h * scale + toolbarAndMargins, lowestContent, maxHeight + toolbarAndMargins);
    // Capping comes after the clamps so that a small area wins over the lower bounds: 800 wide
    // gives 792, not 860.
    return {capped(width, availableWidth(available)), capped(height, availableHeight(available))};
}

bool toolbarNeedsTwoRows(double oneRowWidth, std::optional<QSizeF> available) {
    const std::optional<double> width = availableWidth(available);
    return width && oneRowWidth + toolbarInset > *width;
}

QSizeF minimumSize(double toolbarFittingWidth, std::optional<QSizeF> available) {
    const double width = std::max(toolbarFittingWidth + toolbarInset, widestContent);
    return {capped(width, availableWidth(available)),
            capped(minimumHeight, availableHeight(available))};
}

QSizeF initialSize(QSizeF image, double toolbarFittingWidth, std::optional<QSizeF> available) {
    const QSizeF content = contentSize(image, available);
    const QSizeF minimum = minimumSize(toolbarFittingWidth, available);
    return {std::max(content.width(), minimum.width()),
            std::max(content.height(), minimum.height())};
}

QPoint openingOrigin(QSize size, const QRect& area, const QList<QPoint>& taken) {
    size += frameAllowance.toSize();
    QRect centred(QPoint(), size);
    centred.moveCenter(area.center());
    const QPoint diagonal(cascadeStep, cascadeStep);
    const auto fits = [&](QPoint origin) { return area.contains(QRect(origin, size)); };
    // Steps from the centre, then from the top left, while the window stays in the area.
    for (const QPoint start : {centred.topLeft(), area.topLeft()}) {
        // The centre is tried even when the window does not fit there; if it is taken, the break
        // below ends that walk.
        for (QPoint origin = start; fits(origin) || origin == centred.topLeft();
             origin += diagonal) {
            if (!taken.contains(origin))
                return origin;
            if (!fits(origin))
                break;
        }
    }
    // No free place inside the area, or a window larger than it: step on from the centre.
    QPoint origin = centred.topLeft();
    // Ends because each step gives a new point and the list is finite.
    while (taken.contains(origin))
        origin += diagonal;
    return origin;
}

} // namespace EditorWindowGeometry
