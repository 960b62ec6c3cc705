#include "editor/window/EditorWindowGeometry.h"

#include <algorithm>
#include <cmath>

namespace editorwindowgeometry {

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

std::optional<double> availableWidth(std::optional<QSizeF> available) {
    return available ? std::optional(available->width()) : std::nullopt;
}

std::optional<double> availableHeight(std::optional<QSizeF> available) {
    return available ? std::optional(available->height()) : std::nullopt;
}

} // namespace

double maximumImageHeight(std::optional<QSizeF> available) {
    if (!available)
        return tallestWithoutScreen;
    return std::clamp(available->height() - screenReserve, tallestLow, tallestHigh);
}

QSizeF contentSize(QSizeF image, std::optional<QSizeF> available) {
    const double maxHeight = maximumImageHeight(available);
    const double w = std::max(image.width(), 1.0);
    const double h = std::max(image.height(), 1.0);
    const double scale = std::min({maxHeight / h, widestContent / w, 1.0});
    const double width = std::clamp(w * scale, narrowestContent, widestContent);
    const double height =
        std::clamp(h * scale + toolbarAndMargins, lowestContent, maxHeight + toolbarAndMargins);
    return {capped(width, availableWidth(available)), capped(height, availableHeight(available))};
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

} // namespace editorwindowgeometry
