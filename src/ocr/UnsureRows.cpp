/*
 * Turns per-item doubts into strips of a block that can be read again. Items are first gathered
 * into rows from top to bottom, each row unsure as soon as one of its items is. Runs of unsure
 * rows are then cut out of the block, with the cuts converted from grey image pixels to rows of
 * the block's own image.
 */
#include "ocr/UnsureRows.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

struct Row {
    double top = 0;
    double bottom = 0;
    bool unsure = false;
};

// The rows of text the items lie in, top to bottom: an item joins the row its centre falls in.
QList<Row> textRows(const QList<QRectF>& items, const QList<bool>& unsure) {
    // Indices are sorted rather than items, so `unsure` stays matched; it needs an entry for every
    // item.
    QList<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return items[a].center().y() < items[b].center().y(); });
    QList<Row> rows;
    for (int i : order) {
        const QRectF& item = items[i];
        // Comparing with the last row alone is enough because centres only grow. With a row from 0
        // to 10, a centre at 8 joins it and one at 10 starts another.
        if (!rows.isEmpty() && item.center().y() < rows.last().bottom) {
            Row& row = rows.last();
            row.top = std::min(row.top, item.top());
            row.bottom = std::max(row.bottom, item.bottom());
            row.unsure = row.unsure || unsure[i];
        } else {
            rows.append({item.top(), item.bottom(), bool(unsure[i])});
        }
    }
    return rows;
}

} // namespace

QList<PreparedRegion> unsureRows(const PreparedRegion& block, const QList<QRectF>& items,
                                 const QList<bool>& unsure) {
    const QList<Row> rows = textRows(items, unsure);
    QList<PreparedRegion> pieces;
    for (qsizetype first = 0; first < rows.size(); ++first) {
        if (!rows[first].unsure)
            continue;
        qsizetype last = first;
        while (last + 1 < rows.size() && rows[last + 1].unsure)
            ++last;
        // Bottom 20 above and top 30 below put the cut at 25. Rounding down here and up below
        // keeps partly covered pixel rows.
        const int top =
            first == 0
                ? 0
                : int(std::floor(block.rowOf((rows[first - 1].bottom + rows[first].top) / 2)));
        const int bottom =
            last + 1 == rows.size()
                ? block.image.height()
                : int(std::ceil(block.rowOf((rows[last].bottom + rows[last + 1].top) / 2)));
        pieces.append(block.rows(top, bottom));
        first = last;
    }
    return pieces;
}

bool holds(const PreparedRegion& piece, const QRectF& item) {
    const double row = piece.rowOf(item.center().y());
    return row >= piece.margin && row < piece.image.height() - piece.margin;
}
