// What the canvas paints above the marks: the grips of the selected mark and the crop overlay.
// Everything here is in the widget's own y-down points.
#pragma once

#include "annotation/CanvasHandle.h"

#include <QPointF>
#include <QRectF>

#include <map>

class QPainter;

// The grips; a watermark also gets its dashed frame `box` and the stem of its turning grip.
void paintSelectionGrips(QPainter& painter, const std::map<CanvasHandle, QPointF>& grips,
                         bool isWatermark, const QRectF& box);

// Darkens `image` outside `crop` and frames the crop with its grips.
void paintCropOverlay(QPainter& painter, const QRectF& image, const QRectF& crop,
                      const std::map<CanvasHandle, QPointF>& grips);
