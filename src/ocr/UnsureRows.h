// The rows of text of a block that were read unsurely, cut out of it to be read again: a
// code listing or a column with one unsure word is most of a screen's text, and reading all
// of it again for that word cost as much as the first reading.
#pragma once

#include "ocr/PreparedRegion.h"

#include <QList>
#include <QRectF>

// Pieces of `block` holding the rows of text with an unsure item. `items` are the boxes (grey
// image pixels) of everything read in the block, `unsure` says which were read unsurely. Items
// whose heights overlap make one row; consecutive unsure rows make one piece, which reaches
// halfway to the rows read surely around it, or to the block's edge.
[[nodiscard]] QList<PreparedRegion>
unsureRows(const PreparedRegion& block, const QList<QRectF>& items, const QList<bool>& unsure);

// Whether the centre of `item` (grey image pixels) lies in the rows of text of `piece`.
[[nodiscard]] bool holds(const PreparedRegion& piece, const QRectF& item);
