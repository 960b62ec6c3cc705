// Preparing a screenshot for the engine: laid flat on white in grey, cut into independent
// blocks of text (panels, columns, lines, bubbles), each normalised to dark text on white
// and enlarged when its text is small. Blocks are recognised in parallel and apart, so
// side-by-side panels never merge line by line.
#pragma once

#include "ocr/OCRLayout.h"

#include <QImage>
#include <QList>
#include <QRect>

// The image composited over white as 8-bit grey.
[[nodiscard]] QImage flattenedGrey(const QImage& image);

// Blocks of the grey image that hold something drawn, found by cutting along `dividers`
// (y-up, PageDividers.h) that cross a block, blank rows and blank vertical strips of an edge
// map from which long straight lines (frames, rules, panel edges) are left out. In reading
// order of the cuts.
[[nodiscard]] QList<QRect> findTextRegions(const QImage& grey,
                                           const QList<OCRService::Divider>& dividers = {});

struct PreparedRegion {
    QImage image; // 8-bit grey, dark text on white, with a white margin
    QRect source; // the block in the grey image
    double scale = 1;
    int margin = 0; // white pixels around the scaled block

    // A rectangle of the prepared image back in the grey image's pixels.
    [[nodiscard]] QRectF toSource(const QRectF& rect) const;
    // The part of `rect` that holds dark pixels: the engine's boxes of Chinese text reach
    // from the line's top to its bottom, whatever the characters cover. `rect` itself when
    // nothing in it is dark.
    [[nodiscard]] QRect inkWithin(const QRect& rect) const;
};

// The block as the engine reads it best: its background (the most frequent grey) becomes
// white and every other shade dark by its distance from it, so light text on dark or
// coloured grounds reads as dark text on white; blocks of small text are scaled by up to
// `maxScale`, and by `maxScale` when it is below 1.
[[nodiscard]] PreparedRegion prepareRegion(const QImage& grey, const QRect& block, double maxScale);
// The enlargement prepareRegion gives `block`.
[[nodiscard]] double preparedScale(const QRect& block, double maxScale);
