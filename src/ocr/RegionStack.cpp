#include "ocr/RegionStack.h"

#include <algorithm>
#include <numeric>

int RegionStack::regionAt(const QRectF& rect) const {
    const double middle = rect.center().y();
    for (qsizetype i = 0; i < regions.size(); ++i)
        if (middle >= tops[i] && middle < tops[i] + regions[i].image.height())
            return int(i);
    return -1;
}

QRectF RegionStack::toSource(int region, const QRectF& rect, bool toInk) const {
    const PreparedRegion& prepared = regions[region];
    QRectF local = rect.translated(0, -tops[region]);
    if (!toInk)
        return prepared.toSource(local);
    // The engine places a character at the step of its line where it read it, which may be a
    // sliver of the glyph (a 2 one pixel wide in a Chinese line at 18 px): the ink there was a
    // column or two, half a pixel once scaled back, and the word was dropped as empty. Its ink
    // is looked for over half the line's height around it.
    const double least = local.height() / 2;
    if (local.width() < least) {
        const double widen = (least - local.width()) / 2;
        local.adjust(-widen, 0, widen, 0);
    }
    return prepared.toSource(QRectF(prepared.inkWithin(local.toRect())));
}

RegionStack stackRegions(QList<PreparedRegion> regions) {
    RegionStack stack;
    int width = 1;
    int height = 0;
    for (qsizetype i = 0; i < regions.size(); ++i) {
        if (i > 0)
            height += std::max(regions[i - 1].image.height(), regions[i].image.height()) / 2;
        stack.tops.append(height);
        height += regions[i].image.height();
        width = std::max(width, regions[i].image.width());
    }
    stack.image = QImage(width, std::max(1, height), QImage::Format_Grayscale8);
    stack.image.fill(255);
    for (qsizetype i = 0; i < regions.size(); ++i) {
        const QImage& image = regions[i].image;
        for (int y = 0; y < image.height(); ++y)
            std::copy_n(image.constScanLine(y), image.width(),
                        stack.image.scanLine(stack.tops[i] + y));
    }
    stack.regions = std::move(regions);
    return stack;
}

namespace {

// Consecutive runs of `members` whose areas sum to at most `cap` each, a run taking as many as
// fit; a member larger than `cap` makes a run alone.
QList<QList<int>> packed(const QList<int>& members, const QList<qint64>& areas, qint64 cap) {
    QList<QList<int>> runs;
    qint64 filled = 0;
    for (qsizetype k = 0; k < members.size(); ++k) {
        if (runs.isEmpty() || filled + areas[k] > cap) {
            runs.append(QList<int>());
            filled = 0;
        }
        runs.last().append(members[k]);
        filled += areas[k];
    }
    return runs;
}

// The blocks of one height in as few batches as the budget allows, of areas as even as they can
// be: packed under the lowest cap that still gives that few. Filled up to the budget one by one,
// the last batch would hold the remainder alone, and the first ones keep the threads busy long
// after it is read.
QList<QList<int>> evenBatches(const QList<int>& members, const QList<qint64>& areas,
                              qint64 areaBudget) {
    const qsizetype fewest = packed(members, areas, areaBudget).size();
    qint64 low = 1;
    qint64 high = std::max<qint64>(areaBudget, 1);
    while (low < high) {
        const qint64 cap = low + (high - low) / 2;
        if (packed(members, areas, cap).size() <= fewest)
            high = cap;
        else
            low = cap + 1;
    }
    return packed(members, areas, high);
}

} // namespace

QList<QList<int>> batchRegions(const QList<QSize>& sizes, qint64 areaBudget) {
    QList<int> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return sizes[a].height() < sizes[b].height(); });
    QList<QList<int>> batches;
    for (qsizetype first = 0; first < order.size();) {
        const int lowest = std::max(sizes[order[first]].height(), 1);
        QList<int> members;
        QList<qint64> areas;
        qsizetype next = first;
        for (; next < order.size() && sizes[order[next]].height() <= kBatchHeightRatio * lowest;
             ++next) {
            members.append(order[next]);
            areas.append(qint64(sizes[order[next]].width()) * sizes[order[next]].height());
        }
        batches += evenBatches(members, areas, areaBudget);
        first = next;
    }
    return batches;
}
