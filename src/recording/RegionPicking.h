// The geometry of dragging out a recording region: pure functions in widget coordinates
// (origin at the top left, y downwards).
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace RegionPicking {

inline constexpr double minimumSide = 16;

// The rectangle spanned by the drag's start and its current point.
[[nodiscard]] QRectF spannedRect(QPointF start, QPointF current);
// At least 16 × 16: smaller drags are taken for stray clicks.
[[nodiscard]] bool isAccepted(const QRectF& selection);
// "200 × 300": the sides cut to whole numbers.
[[nodiscard]] QString sizeText(const QRectF& selection);
// Where the size label's text goes: centred under the selection, 8 below it, or 8 above it
// when it would come closer than 8 to the view's bottom edge.
[[nodiscard]] QPointF sizeLabelOrigin(const QRectF& selection, QSizeF textSize, double viewHeight);

} // namespace RegionPicking
