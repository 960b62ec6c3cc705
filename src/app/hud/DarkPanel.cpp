/*
 * Fills an antialiased, rounded, near-black rectangle at alpha 235 of 255 and leaves the painter's
 * own settings as they were.
 */
#include "app/hud/DarkPanel.h"

#include <QPainter>
#include <QPainterPath>

void paintDarkPanel(QPainter& painter, const QRectF& rect, qreal cornerRadius) {
    QPainterPath outline;
    outline.addRoundedRect(rect, cornerRadius, cornerRadius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, QColor(30, 30, 30, 235));
    painter.restore();
}
