/*
 * Paints the editing aids with the painter it is given: round grips for a selected mark, or a
 * dimmed surround and frame for a crop. Both end by drawing the grips, so these lie over the
 * lines. Pens, brushes and the antialiasing hint stay set on the painter afterwards.
 */
#include "annotation/CanvasDecorations.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr double handleDiameter = 10;
const QColor handleStroke = QColor::fromRgbF(0.0f, 0.48f, 1.0f);

void paintHandles(QPainter& painter, const std::map<CanvasHandle, QPointF>& grips) {
    for (const auto& [handle, centre] : grips) {
        painter.setPen(QPen(handleStroke, 1.5));
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre, handleDiameter / 2, handleDiameter / 2);
    }
}

} // namespace

void paintSelectionGrips(QPainter& painter, const std::map<CanvasHandle, QPointF>& grips,
                         bool isWatermark, const QRectF& box) {
    painter.setRenderHint(QPainter::Antialiasing);
    if (isWatermark) {
        QPen dashed(handleStroke, 1);
        dashed.setDashPattern({4, 3});
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        // The turning grip hangs on a short stem above the top edge.
        painter.setPen(QPen(handleStroke, 1));
        // Both lookups throw if the grip is missing, so a watermark's map must hold the top and
        // rotate grips.
        painter.drawLine(grips.at(CanvasHandle::top), grips.at(CanvasHandle::rotate));
    }
    paintHandles(painter, grips);
}

void paintCropOverlay(QPainter& painter, const QRectF& image, const QRectF& crop,
                      const std::map<CanvasHandle, QPointF>& grips) {
    if (image.isEmpty() || crop.isEmpty())
        return;
    QPainterPath outside;
    // With the odd-even rule, the area inside both rectangles is crossed twice and stays unfilled,
    // which leaves the crop clear.
    outside.setFillRule(Qt::OddEvenFill);
    outside.addRect(image);
    outside.addRect(crop);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outside, QColor::fromRgbF(0, 0, 0, 0.45f));
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(crop);
    paintHandles(painter, grips);
}
