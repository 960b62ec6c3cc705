#include "annotation/CanvasPixmaps.h"

#include <QPainter>

void CanvasPixmaps::drawDisplayImage(QPainter& painter, const QImage& display, const QRect& target,
                                     const QRect& exposed) {
    const QRect visible = target.intersected(exposed);
    if (display.isNull() || visible.isEmpty())
        return;
    if (target.width() >= display.width() || target.height() >= display.height()) {
        // Enlarged: the exposed part's own pixels, no smoothing and no copy of the rest.
        const double sx = display.width() / static_cast<double>(target.width());
        const double sy = display.height() / static_cast<double>(target.height());
        const QRectF source((visible.left() - target.left()) * sx,
                            (visible.top() - target.top()) * sy, visible.width() * sx,
                            visible.height() * sy);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRectF(visible), display, source);
        painter.restore();
        return;
    }
    if (m_scaled.size() != target.size() || m_sourceKey != display.cacheKey()) {
        m_scaled = QPixmap::fromImage(
            display.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_sourceKey = display.cacheKey();
    }
    painter.drawPixmap(visible.topLeft(), m_scaled, visible.translated(-target.topLeft()));
}

void CanvasPixmaps::clear() {
    m_scaled = QPixmap();
    m_sourceKey = 0;
}
