// The in-place editor's geometry: from a selection on the screen to the screenshot's pixels and
// back, and the margin of the widget that carries its toolbar. Selections and screens are Qt's
// y-down global points; the crop is the document's own y-up rectangle of screenshot pixels.
#pragma once

#include "annotation/YUpGeometry.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace InlineEditor {

// The margin around the toolbar inside the widget that carries it.
inline constexpr double toolbarPadding = 6;

// The screenshot's pixels per point on each axis (a screen of no width counts as 1 point).
[[nodiscard]] double scaleX(QSize imageSize, const QRectF& screen);
[[nodiscard]] double scaleY(QSize imageSize, const QRectF& screen);

// The smallest whole-pixel rectangle of the screenshot that holds the selection, y-up with the
// origin at the image's bottom-left corner as the document's crop expects.
[[nodiscard]] YUpRect cropRectForSelection(QSize imageSize, const QRectF& screen,
                                           const QRectF& selection);

// The selection on the screen that a crop of the screenshot shows: the inverse of
// cropRectForSelection, neither clipped to the screen nor held to a minimum size.
[[nodiscard]] QRectF selectionForCrop(QSize imageSize, const QRectF& screen, const YUpRect& crop);

} // namespace InlineEditor
