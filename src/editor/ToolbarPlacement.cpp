#include "editor/ToolbarPlacement.h"

#include <algorithm>

QRectF toolbarFrame(const QRectF& selection, const QSizeF& size, const QRectF& bounds) {
    const qreal w = size.width();
    const qreal h = size.height();
    qreal x = selection.center().x() - w / 2;
    qreal y = selection.bottom() + selectionToolbarGap;
    // Only whether it fits below is asked; above, the clamp has the last word.
    if (y + h > bounds.bottom() - selectionToolbarGap)
        y = selection.top() - h - selectionToolbarGap;
    x = std::min(std::max(x, bounds.left() + selectionToolbarGap),
                 bounds.right() - w - selectionToolbarGap);
    y = std::max(std::min(y, bounds.bottom() - h - selectionToolbarGap),
                 bounds.top() + selectionToolbarGap);
    return QRectF(x, y, w, h);
}
