// Where a selection's floating toolbar goes, on the capture overlay and around the in-place
// editor alike. Qt's y-down points of the covered screen.
#pragma once

#include <QRectF>
#include <QSizeF>

// The margin between the toolbar and the selection, and between the toolbar and the screen's
// edges.
inline constexpr qreal selectionToolbarGap = 8;

// The toolbar's frame: centred 8 points below the selection, above it when it would come
// within 8 points of the bounds' bottom, then kept 8 points inside the bounds; where the bounds
// are too small for both margins, the right and the top ones hold.
[[nodiscard]] QRectF toolbarFrame(const QRectF& selection, const QSizeF& toolbarSize,
                                  const QRectF& bounds);
