/*
 * Blends the pointer into the frame in place, leaving the frame untouched when the two don't
 * overlap.
 */
#include "recording/CursorOverlay.h"

#include <QPainter>

void drawCursor(QImage& frame, QPoint frameOrigin, const CursorImage& cursor) {
    // Desktop x 1930 in a frame starting at 1920 becomes x 10.
    const QPoint at = cursor.position - frameOrigin;
    if (cursor.image.isNull() || !frame.rect().intersects(QRect(at, cursor.image.size())))
        return;
    QPainter painter(&frame);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(at, cursor.image);
}
