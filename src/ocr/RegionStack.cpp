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
    const QRectF local = rect.translated(0, -tops[region]);
    return prepared.toSource(toInk ? QRectF(prepared.inkWithin(local.toRect())) : local);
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

QList<QList<int>> batchRegions(const QList<QSize>& sizes, qint64 areaBudget) {
    QList<int> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return sizes[a].height() < sizes[b].height(); });
    const auto area = [&](int i) { return qint64(sizes[i].width()) * sizes[i].height(); };
    QList<QList<int>> batches;
    qint64 filled = 0;
    int lowest = 0;
    for (int i : order) {
        const bool taller = sizes[i].height() > kBatchHeightRatio * std::max(lowest, 1);
        if (batches.isEmpty() || taller || filled + area(i) > areaBudget) {
            batches.append(QList<int>());
            filled = 0;
            lowest = sizes[i].height();
        }
        batches.last().append(i);
        filled += area(i);
    }
    return batches;
}
