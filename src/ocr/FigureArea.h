// The second readings of a figure: its area of the image enlarged on white for an engine, and
// what the engine read there as characters back in the image's pixels.
#pragma once

#include "ocr/RecognisedWord.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>

// An area of an 8-bit grey image put on white with a margin of its height all round (the
// engine finds no text line that touches the image's edge), enlarged, and the way back.
struct FigureArea {
    QImage image;
    QPoint origin;
    int margin = 0;
    double scale = 1;

    [[nodiscard]] static FigureArea of(const QImage& grey, const QRect& rect, double scale);
    [[nodiscard]] QRectF toImage(const QRectF& box) const;
};

// One character read in an area, its box in the image's pixels and the engine's confidence.
struct Glyph {
    QChar character;
    QRectF box;
    float confidence = 0;
};

// The characters of `words` read in `area`, left to right, spaces left out.
[[nodiscard]] QList<Glyph> glyphsOf(const QList<RecognisedWord>& words, const FigureArea& area);

// The grey image enlarged `scale` times with bilinear interpolation, done here rather than by
// QImage::scaled, which hands large images to Qt's shared thread pool and waits for it.
[[nodiscard]] QImage enlargedGrey(const QImage& grey, double scale);
