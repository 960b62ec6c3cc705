// Many prepared blocks read in one engine call: stacked one under another on white, so the
// engine's set-up per image is paid once and its choice of language carries from block to
// block, while every block keeps its own normalisation and enlargement.
#pragma once

#include "ocr/TextRegions.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>

struct RegionStack {
    QImage image; // 8-bit grey, the blocks' images one under another
    QList<PreparedRegion> regions;
    QList<int> tops; // the first row of each block's image in the stack

    // The block whose rows hold the vertical centre of `rect` (stack pixels), or -1.
    [[nodiscard]] int regionAt(const QRectF& rect) const;
    // A rectangle of the stack, within block `region`, in the grey source image's pixels;
    // tightened to its ink when `toInk`.
    [[nodiscard]] QRectF toSource(int region, const QRectF& rect, bool toInk) const;
};

// The blocks one under another, left-aligned, with white rows between them at least half the
// taller neighbour's height so the engine never joins two blocks into one text line.
[[nodiscard]] RegionStack stackRegions(QList<PreparedRegion> regions);

// Indexes of blocks of the given sizes (their text, without the white margin) in batches, one
// engine call each. A batch holds blocks of similar height only: the engine sizes its search
// for text lines by the page, and a line much taller or lower than the rest of the stack is
// lost. A batch takes blocks up to `areaBudget` pixels, the blocks of one height shared evenly
// among as few batches as that allows, so how a screen is batched depends on the screen alone,
// never on how many engines read the batches.
[[nodiscard]] QList<QList<int>> batchRegions(const QList<QSize>& sizes, qint64 areaBudget);

// Heights within one batch differ by at most this factor.
inline constexpr double kBatchHeightRatio = 1.3;
