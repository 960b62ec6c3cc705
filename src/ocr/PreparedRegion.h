// A block of a screenshot as the engine reads it best: normalised to dark text on white,
// cleared of the shapes around its text, and enlarged when its text is small.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>

struct PreparedRegion {
    QImage image; // 8-bit grey, dark text on white, with a white margin
    QRect source; // the block in the grey image
    double scale = 1;
    int margin = 0; // white pixels around the scaled block
    // Glyph-sized shapes cleared from the block (check boxes, toggles, badges), in the
    // prepared image's pixels.
    QList<QRect> controls;
    // Rows of the whole block's image above this one's first row of text, less the margin:
    // nonzero for a piece of a block (a few of its lines, cut out to be read apart).
    int rowShift = 0;
    // Columns likewise: nonzero for a word of a block cut out to be read apart.
    int columnShift = 0;

    // A rectangle of the prepared image back in the grey image's pixels.
    [[nodiscard]] QRectF toSource(const QRectF& rect) const;
    // The rows [top, bottom) of the image as a block of their own, with a white margin above
    // and below, whose rectangles map back to the same source pixels.
    [[nodiscard]] PreparedRegion rows(int top, int bottom) const;
    // The row of the image that shows the grey image's row `sourceY`.
    [[nodiscard]] double rowOf(double sourceY) const;
    // The rectangle of the image that shows `sourceRect` of the grey image.
    [[nodiscard]] QRectF fromSource(const QRectF& sourceRect) const;
    // The part `rect` of the image as a block of its own, with a white margin all round, whose
    // rectangles map back to the same source pixels.
    [[nodiscard]] PreparedRegion area(const QRect& rect) const;
    // The image enlarged by `factor` more, margin kept, whose rectangles map back to the same
    // source pixels.
    [[nodiscard]] PreparedRegion resized(double factor) const;
    // The part of `rect` that holds dark pixels: the engine's boxes of Chinese text reach
    // from the line's top to its bottom, whatever the characters cover. `rect` itself when
    // nothing in it is dark.
    [[nodiscard]] QRect inkWithin(const QRect& rect) const;
    // Whether a word `text` read at `rect` (prepared image pixels) is what is left of a
    // control's drawing: a tick read as "ed", a toggle's rim as "D". Figures on a control
    // (a rank badge, a count) are text.
    [[nodiscard]] bool drawsControl(const QRectF& rect, const QString& text) const;
};

// The block `block` of the 8-bit grey image: its background (the most frequent grey) becomes
// white and every other shade dark by its distance from it, so light text on dark or
// coloured grounds reads as dark text on white; blocks of small text are scaled by up to
// `maxScale`, and by `maxScale` when it is below 1. The block is narrowed to what is left of
// its ink once the frames and filled shapes around its text are cleared; its image is null
// when nothing is left.
[[nodiscard]] PreparedRegion prepareRegion(const QImage& grey, const QRect& block, double maxScale);
// The blocks prepareRegion makes of `block`: one, or none when nothing is left to read, or
// several when the shapes cleared from it (an avatar beside a name and a grey preview, an icon
// beside its label) held apart pieces of text together, each piece then prepared on its own.
[[nodiscard]] QList<PreparedRegion> prepareRegions(const QImage& grey, const QRect& block,
                                                   double maxScale);
// The enlargement prepareRegion gives a block whose text is `textHeight` pixels high.
[[nodiscard]] double preparedScale(int textHeight, double maxScale);
