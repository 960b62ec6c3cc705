// Colours drawn partly transparent: washes, veils, plates and the annotations' opacities.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// The colour with its own alpha replaced, held to 0…1; an alpha that is not a finite number
// (a hand-edited opacity) draws nothing rather than something undefined.
[[nodiscard]] inline QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 0.0));
    return color;
}
