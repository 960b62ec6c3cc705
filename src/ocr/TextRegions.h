// Preparing a screenshot for the engine: laid flat on white in grey, cut into independent
// blocks of text (panels, columns, lines, bubbles), each then normalised to dark text on white
// and enlarged when its text is small (PreparedRegion.h). Blocks are recognised in parallel
// and apart, so side-by-side panels never merge line by line.
#pragma once

#include "ocr/OCRLayout.h"
#include "ocr/PreparedRegion.h"

#include <QImage>
#include <QList>
#include <QRect>

// A grey step larger than this between neighbours is an edge of something drawn.
inline constexpr int kEdgeStep = 24;

// The image composited over white as 8-bit grey.
[[nodiscard]] QImage flattenedGrey(const QImage& image);

// Blocks of the grey image that hold something drawn, found by cutting along `dividers`
// (y-up, PageDividers.h) that cross a block, blank rows and blank vertical strips of an edge
// map from which long straight lines (frames, rules, panel edges) are left out. In reading
// order of the cuts.
[[nodiscard]] QList<QRect> findTextRegions(const QImage& grey,
                                           const QList<OCRService::Divider>& dividers = {});
