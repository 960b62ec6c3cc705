// The reading order of a page's text boxes, from the blocks of the page rather than from
// lines across the whole page: a headline over two columns, a sidebar beside an article and
// a contact list beside a conversation each keep their lines together.
//
// The page is cut recursively: first along dividers (panel edges, rules) that cross the whole
// part being cut, then into horizontal bands at blank rows, and a band into columns at blank
// vertical strips. Bands that share a column gutter and follow each other at line spacing are
// one section of columns, never cut apart row by row; bands of widely spaced rows (a form's
// label and value) are read row by row.
#pragma once

#include "ocr/OCRLayout.h"

#include <QList>

namespace OCRService {

// The boxes of a page `width` pixels wide in blocks, the blocks in reading order: top to
// bottom, and left to right within a band; the boxes of a block in their given order.
[[nodiscard]] QList<QList<Box>> readingBlocks(const QList<Box>& boxes, int width,
                                              const QList<Divider>& dividers);

} // namespace OCRService
