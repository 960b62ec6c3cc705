// Small pieces shared by the renderer's drawing routines.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// The annotation's colour with its own alpha replaced: a colour's alpha never shows, the
// opacity fields take its place. Out-of-range or non-finite opacities are held to 0…1.
[[nodiscard]] inline QColor colorAtAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 0.0));
    return color;
}

// A stroke width on the painter: the record's width scaled, never thinner than `floor`.
[[nodiscard]] inline double scaledWidth(double displayWidth, double scale, double floor = 1) {
    return std::max(displayWidth * scale, floor);
}
