// Where the display image lies in the canvas and how the canvas's points meet display pixels.
// View points here are y-up like the document (origin at the bottom left of the view); the
// widget's own y-down points meet them only in widgetToView and viewToWidget.
#pragma once

#include "annotation/YUpGeometry.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// A shift of the image from its centred place, in view points, y up.
struct PanOffset {
    double width = 0;
    double height = 0;

    friend bool operator==(const PanOffset&, const PanOffset&) = default;
};

namespace CanvasGeometry {

inline constexpr double minimumZoom = 0.1;
inline constexpr double maximumZoom = 8;

// The scale at which the whole display fits the view, enlarging a small image; 1 when either
// size is not positive.
[[nodiscard]] double fitScale(QSizeF display, QSizeF view);

// The zoom the user may choose: from 10 % (or the fit when that is smaller) to 800 % (or the
// fit when that is larger, so zooming in never shrinks an enlarged small image).
[[nodiscard]] double clampedZoom(double scale, double fit);

// Where the display image lies in the view at `scale`, centred and moved by `pan`; the zero
// rectangle when either size is not positive.
[[nodiscard]] YUpRect imageRect(QSizeF display, QSizeF view, double scale, PanOffset pan);

// A view point as display pixels, unclamped; (0, 0) when the image rectangle is empty.
[[nodiscard]] YUpPoint viewPointToDisplay(YUpPoint point, const YUpRect& imageRect, QSizeF display);
// A display pixel as a view point; (0, 0) when the display has no size.
[[nodiscard]] YUpPoint displayPointToView(YUpPoint point, const YUpRect& imageRect, QSizeF display);

// The pan held so the image cannot be dragged past its edges; content smaller than the view
// in a direction is centred in it.
[[nodiscard]] PanOffset clampedPanOffset(PanOffset offset, double scale, QSizeF display,
                                         QSizeF view);

// The zoom the editors show: the scale in whole percent, halves away from zero.
[[nodiscard]] int zoomPercent(double scale);

// The widget's y-down point as a y-up view point, in a view `viewHeight` high.
[[nodiscard]] YUpPoint widgetToView(QPointF point, double viewHeight);
// The y-up view point as the widget's y-down point.
[[nodiscard]] QPointF viewToWidget(YUpPoint point, double viewHeight);
// A display rectangle as the widget's y-down rectangle, through the image rectangle.
[[nodiscard]] QRectF displayRectToWidget(const YUpRect& rect, const YUpRect& imageRect,
                                         QSizeF display, double viewHeight);

} // namespace CanvasGeometry
