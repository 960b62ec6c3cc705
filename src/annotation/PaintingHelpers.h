// Small pieces shared by the renderer's drawing routines.
#pragma once

#include "app/hud/ColorWithAlpha.h"

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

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
