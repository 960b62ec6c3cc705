#include "ocr/ReadingBatches.h"

#include "ocr/OCRService.h"
#include "ocr/RegionStack.h"
#include "ocr/ScriptGuess.h"
#include "ocr/TextRegions.h"

#include <QThreadPool>
#include <QtConcurrentMap>

#include <algorithm>
#include <numeric>

namespace OCRService {
namespace {

using Model = TesseractEngine::Models;

// Pixels of text in one engine call, white margins not counted (they add about half again):
// small enough that a terminal or a page of Chinese makes a batch for every thread and a long
// batch never keeps the others waiting at the end, large enough that the engine's cost per call
// stays small beside its reading and that the blocks of a batch keep each other's company (a
// lone drop-down arrow in a small batch reads as "v").
constexpr qint64 kBatchArea = 160'000;

// What reading a batch costs, in relative units: the engine scales every text line to a fixed
// height and steps along it, so a line costs about its width in line heights, and a step of the
// Chinese model, with its six thousand characters, about twice one of the English model.
double readingCost(const PreparedBlocks& blocks, const Batch& batch) {
    constexpr int kTallestLine = 48;
    double cost = 0;
    for (int i : batch.blocks) {
        const QSize size = blocks.regions[i].image.size();
        const double line = std::clamp(size.height(), 1, kTallestLine);
        cost += double(size.width()) * size.height() / (line * line);
    }
    return batch.model == Model::Chinese ? 2 * cost : cost;
}

// The threads that prepare a recognition's regions: a pool of their own, since recognitions run
// on the shared pool and wait for their regions. On a machine with two cores two recognitions
// at once took both of the shared pool's threads, and their regions waited there for good.
QThreadPool& regionPool() {
    static QThreadPool pool;
    return pool;
}

} // namespace

PreparedBlocks prepareBlocks(const QImage& grey, const QList<Divider>& dividers) {
    const double maxScale = double(kLargestSide) / std::max(grey.width(), grey.height());
    struct Prepared {
        QList<PreparedRegion> regions;
        QList<Model> models;
    };
    // Each region is prepared apart from the others: on as many threads as there are, since
    // no engine reads before all are ready.
    const QList<Prepared> prepared = QtConcurrent::blockingMapped(
        &regionPool(), findTextRegions(grey, dividers), [&grey, maxScale](const QRect& region) {
            Prepared each;
            each.regions = prepareRegions(grey, region, maxScale);
            for (const PreparedRegion& block : each.regions)
                each.models.append(looksChinese(block.image) ? Model::Chinese : Model::English);
            return each;
        });
    PreparedBlocks blocks;
    for (const Prepared& each : prepared) {
        blocks.regions += each.regions;
        blocks.models += each.models;
    }
    return blocks;
}

QList<Batch> makeBatches(const PreparedBlocks& blocks) {
    QList<Batch> batches;
    for (const Model model : {Model::English, Model::Chinese}) {
        QList<int> members;
        QList<QSize> sizes;
        for (qsizetype i = 0; i < blocks.regions.size(); ++i) {
            if (blocks.models[i] != model)
                continue;
            const PreparedRegion& region = blocks.regions[i];
            members.append(int(i));
            sizes.append(region.image.size() - QSize(2 * region.margin, 2 * region.margin));
        }
        for (const QList<int>& batch : batchRegions(sizes, kBatchArea)) {
            Batch mapped{{}, model};
            for (int i : batch)
                mapped.blocks.append(members[i]);
            batches.append(mapped);
        }
    }
    return batches;
}

QList<int> costliestFirst(const PreparedBlocks& blocks, const QList<Batch>& batches) {
    QList<double> costs;
    for (const Batch& batch : batches)
        costs.append(readingCost(blocks, batch));
    QList<int> order(batches.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return costs[a] > costs[b]; });
    return order;
}

} // namespace OCRService
