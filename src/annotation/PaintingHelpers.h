// Small pieces shared by the renderer's drawing routines.
#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>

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

// The part of the painter's own coordinates that can show anything: its device, cut by its
// clip when it has one. Patterns laid over a zoomed image skip what lies beyond it.
[[nodiscard]] inline QRectF visiblePainterRect(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    if (device == nullptr) {
        return {};
    }
    bool invertible = false;
    const QTransform toLogical = painter.combinedTransform().inverted(&invertible);
    if (!invertible) {
        return {};
    }
    QRectF visible = toLogical.mapRect(QRectF(0, 0, device->width(), device->height()));
    if (painter.hasClipping()) {
        visible &= painter.clipBoundingRect();
    }
    return visible;
}
