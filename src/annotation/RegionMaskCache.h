// Masks of the mosaic regions drawn along points (lassos and brush strokes), kept per
// annotation. Filling a stroke of hundreds of points costs time growing with its length and
// with the zoom; a mask is made once per shape at display resolution and reused by every
// redraw until the stroke changes.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/YUpGeometry.h"

#include <QImage>
#include <QList>
#include <QUuid>

class RegionMaskCache {
public:
    // The masks kept, by their pixels: a picture with many brush mosaics keeps all of them at
    // a fitting zoom (one byte a pixel, a 4K view takes 8 MiB), while a few zoomed-in masks of
    // a huge capture cannot hold much memory. The newest is kept whatever its size.
    static constexpr qint64 byteLimit = qint64(64) * 1024 * 1024;

    // The region of a lasso or brush mosaic over `box` (whole display pixels, y up), as an
    // alpha mask of the box's size times `scale` (rounded up) whose first row is the box's
    // top edge. `brushWidth` is the brush band's width in display pixels. The most recently
    // used masks are kept.
    [[nodiscard]] QImage maskFor(const Annotation& mosaic, double brushWidth, const YUpRect& box,
                                 double scale = 1);

private:
    struct Entry {
        QUuid id;
        QList<YUpPoint> points;
        Annotation::RegionShape shape;
        double brushWidth;
        YUpRect box;
        double scale;
        QImage mask;
    };

    [[nodiscard]] static qint64 bytesOf(const Entry& entry);

    QList<Entry> entries_; // least recently used first
    qint64 bytes_ = 0;
};
