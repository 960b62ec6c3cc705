// The display image as the canvas paints it: scaled once per zoom and image, so a repaint is
// a plain copy of the exposed part and never resamples the whole picture.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>

class QPainter;

class CanvasPixmaps {
public:
    // Draws `display` into `target` (widget pixels), only where it meets `exposed`. Shrunk
    // pictures come from a smooth copy made at the first paint of a zoom; enlarged ones are
    // drawn pixel by pixel from the exposed part alone, as sharp squares.
    void drawDisplayImage(QPainter& painter, const QImage& display, const QRect& target,
                          const QRect& exposed);

    // Forgets the scaled copy, giving its memory back.
    void clear();

private:
    qint64 sourceKey_ = 0;
    QPixmap scaled_;
};
