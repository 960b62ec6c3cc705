#include "ocr/OCRService.h"

#include "ocr/DoubtfulWords.h"
#include "ocr/EngineStore.h"
#include "ocr/OCREngineLibrary.h"
#include "ocr/OCRError.h"
#include "ocr/OCRLayout.h"
#include "ocr/OCRLog.h"
#include "ocr/PageDividers.h"
#include "ocr/PhraseMerging.h"
#include "ocr/RegionStack.h"
#include "ocr/RuledRows.h"
#include "ocr/ScriptGuess.h"
#include "ocr/TesseractEngine.h"
#include "ocr/TextRegions.h"
#include "platform/ProcessMemory.h"

#include <QCoreApplication>
#include <QPromise>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrentMap>
#include <QtConcurrentRun>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace OCRService {
namespace {

using Model = TesseractEngine::Models;

std::atomic<qint64> idleReleaseMs{kEngineIdleRelease.count()};

// What one engine holds once it has read a screen, measured with Tesseract 5.3's models: the
// mixed engine carries both models and Tesseract's per-character tables for each.
constexpr std::array<int, 2> kEngineMegabytes{62, 47}; // EnglishFirst, Chinese

// Engines loaded at once stay within this, so that one recognition of a screen keeps the
// program near a quarter of a gigabyte: one engine a thread (two models each) took 640 MB.
constexpr int kEngineBudgetMegabytes = 160;

// Once no engine was borrowed for the idle period, they are all unloaded and their memory
// given back: they hold far more than an idle program should. Timed on the main thread, whose
// event loop runs as long as the program does.
void unloadWhenIdle(std::uint64_t borrowings);

EngineStore& engineStore() {
    static EngineStore store(
        [](QString* error, Model model) -> std::unique_ptr<OCREngine> {
            const OCREngineLibrary* library = ocrEngineLibrary(error);
            return library ? library->createEngine(error, model) : nullptr;
        },
        kEngineMegabytes, kEngineBudgetMegabytes);
    static const bool configured = [] {
        store.setIdleHandler(&unloadWhenIdle);
        return true;
    }();
    Q_UNUSED(configured);
    return store;
}

void unloadWhenIdle(std::uint64_t borrowings) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    // Freeing an engine's hundred thousand blocks takes a while: off the main thread. They
    // are freed into the workers' heap, whose free top is kept unless freed as giving back.
    const auto unload = [borrowings] {
        bool unloaded = false;
        freeGivingMemoryBack([&] { unloaded = engineStore().unloadIdle(borrowings); });
        if (unloaded) {
            qCDebug(lcOcr) << "idle recognition engines unloaded";
            releaseFreeMemoryLater();
        }
    };
    QMetaObject::invokeMethod(
        application,
        [unload] {
            QTimer::singleShot(std::chrono::milliseconds(idleReleaseMs.load()),
                               QCoreApplication::instance(),
                               [unload] { QThreadPool::globalInstance()->start(unload); });
        },
        Qt::QueuedConnection);
}

// The threads that read blocks, each borrowing an engine for every engine call. The store is
// made first, so it outlives the pool, which joins its threads at exit.
QThreadPool& enginePool() {
    engineStore();
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, kDefaultEngineThreads));
        pool.setExpiryTimeout(int(kEngineIdleRelease.count()));
        return true;
    }();
    Q_UNUSED(configured);
    return pool;
}

// Line numbers of different blocks must differ: merging never crosses lines.
constexpr int kLinesPerRegion = 1 << 16;

// Every block of the grey image prepared for the engine, with the model it looks made for.
struct PreparedBlocks {
    QList<PreparedRegion> regions;
    QList<Model> models;
};

PreparedBlocks prepareBlocks(const QImage& grey, const QList<Divider>& dividers) {
    const double maxScale = double(kLargestSide) / std::max(grey.width(), grey.height());
    PreparedBlocks blocks;
    for (const QRect& region : findTextRegions(grey, dividers)) {
        for (PreparedRegion& prepared : prepareRegions(grey, region, maxScale)) {
            blocks.models.append(looksChinese(prepared.image) ? Model::Chinese
                                                              : Model::EnglishFirst);
            blocks.regions.append(std::move(prepared));
        }
    }
    return blocks;
}

struct Batch {
    QList<int> blocks;
    Model model = Model::EnglishFirst;
};

// Pixels of the engine's images in one call: several calls keep every engine busy, and the
// engine's cost per call stays small beside its reading.
constexpr qint64 kBatchArea = 1'000'000;

// The blocks in batches, one engine call each, every batch for one model and one text height.
// The batches depend on the screen alone: the same screen reads the same on any machine.
QList<Batch> makeBatches(const PreparedBlocks& blocks) {
    QList<Batch> batches;
    for (const Model model : {Model::EnglishFirst, Model::Chinese}) {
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

RegionStack stackBlocks(const PreparedBlocks& blocks, const QList<int>& indexes) {
    QList<PreparedRegion> regions;
    regions.reserve(indexes.size());
    for (int i : indexes)
        regions.append(blocks.regions[i]);
    return stackRegions(std::move(regions));
}

// The words of the blocks `indexes`, stacked and read by `model` in one call, by block, in
// the source image's pixels.
QList<QList<RecognisedWord>> readWords(const PreparedBlocks& blocks, const QList<int>& indexes,
                                       Model model, const std::function<bool()>& isCancelled) {
    const RegionStack stack = stackBlocks(blocks, indexes);
    QList<QList<RecognisedWord>> perRegion(stack.regions.size());
    QList<RecognisedWord> read =
        engineStore().borrow(model).engine().recognize(stack.image, isCancelled);
    if (model == Model::EnglishFirst)
        rereadDoubtfulWords(stack.image, read, [&](const QImage& area) {
            return engineStore().borrow(Model::Chinese).engine().recognize(area, isCancelled);
        });
    for (RecognisedWord word : read) {
        const int region = stack.regionAt(word.rect);
        if (region < 0 || stack.regions[region].drawsControl(
                              word.rect.translated(0, -stack.tops[region]), word.text))
            continue;
        word.rect = stack.toSource(region, word.rect, true);
        word.line += indexes[region] * kLinesPerRegion;
        perRegion[region].append(std::move(word));
    }
    return perRegion;
}

// The lines of the blocks `indexes` likewise, with their characters' boxes.
QList<QList<RecognisedLine>> readLines(const PreparedBlocks& blocks, const QList<int>& indexes,
                                       Model model) {
    const RegionStack stack = stackBlocks(blocks, indexes);
    QList<QList<RecognisedLine>> perRegion(stack.regions.size());
    const QList<RecognisedLine> read =
        engineStore().borrow(model).engine().recognizeLines(stack.image);
    for (RecognisedLine line : read) {
        const int region = stack.regionAt(line.rect);
        if (region < 0)
            continue;
        line.rect = stack.toSource(region, line.rect, false);
        for (QRectF& box : line.characterBoxes) {
            if (!box.isNull())
                box = stack.toSource(region, box, true);
        }
        perRegion[region].append(std::move(line));
    }
    return perRegion;
}

template <typename Item> float lowestConfidence(const QList<Item>& items) {
    float lowest = 1;
    for (const Item& item : items)
        lowest = std::min(lowest, item.confidence);
    return lowest;
}

template <typename Item> float meanConfidence(const QList<Item>& items) {
    float sum = 0;
    for (const Item& item : items)
        sum += item.confidence;
    return items.isEmpty() ? 0 : sum / float(items.size());
}

// A block with a doubtful word in an unsure reading is read again on its own by the mixed
// models, and the surer reading is kept: in a stack the engine first tries the language of
// the block before and now and then keeps a poor reading of a short label, and a block that
// looked Chinese may be mixed or Latin after all. Sure readings with one doubtful word never
// improve on a second reading.
constexpr float kDoubtful = 0.5F;
constexpr float kSure = 0.9F;

template <typename Item>
bool worthReadingAgain(const QList<Item>& read, qsizetype stacked, Model model) {
    if (read.isEmpty() || (stacked < 2 && model == Model::EnglishFirst))
        return false;
    return lowestConfidence(read) < kDoubtful && meanConfidence(read) < kSure;
}

// The items of a batch, read in one call: `read(indexes, model)` gives the items of those
// blocks, by block. A block worth it is read again on its own and the surer reading kept.
template <typename Item, typename Read>
QList<Item> readBatch(const Batch& batch, const Read& read,
                      const std::function<bool()>& isCancelled) {
    if (isCancelled())
        return {};
    QList<QList<Item>> perRegion = read(batch.blocks, batch.model);
    QList<Item> items;
    for (qsizetype i = 0; i < perRegion.size(); ++i) {
        QList<Item>& first = perRegion[i];
        if (worthReadingAgain(first, perRegion.size(), batch.model) && !isCancelled()) {
            QList<Item> again = read(QList<int>{batch.blocks[i]}, Model::EnglishFirst).first();
            if (meanConfidence(again) > meanConfidence(first))
                first = std::move(again);
        }
        items += first;
    }
    return items;
}

QList<RecognisedWord> recognizeBatch(const PreparedBlocks& blocks, const Batch& batch,
                                     const std::function<bool()>& isCancelled) {
    return readBatch<RecognisedWord>(
        batch,
        [&](const QList<int>& indexes, Model model) {
            return readWords(blocks, indexes, model, isCancelled);
        },
        isCancelled);
}

void recognize(QPromise<OCRResult>& promise, const QImage& image) {
    if (image.isNull() || image.width() < 3 || image.height() < 3) {
        promise.addResult(OCRResult{});
        return;
    }
    const QImage grey = flattenedGrey(image);
    const QList<Divider> dividers = findDividers(grey);
    const PreparedBlocks blocks = prepareBlocks(grey, dividers);
    const std::function<bool()> isCancelled = [&promise] { return promise.isCanceled(); };

    QFuture<QList<RecognisedWord>> perBatch =
        QtConcurrent::mapped(&enginePool(), makeBatches(blocks), [&](const Batch& batch) {
            return recognizeBatch(blocks, batch, isCancelled);
        });
    QList<RecognisedWord> words;
    try {
        for (const QList<RecognisedWord>& batchWords : perBatch.results())
            words += batchWords;
    } catch (const OCRError& error) {
        promise.setException(error);
        return;
    }
    if (promise.isCanceled())
        return;
    const QList<Box> boxes =
        joinRuledRows(mergeIntoPhrases(words, image.height()), findRuledRows(grey), image.height());
    promise.addResult(makeResult(boxes, image.width(), dividers));
}

QList<RecognisedLine> recognizeBatchLines(const PreparedBlocks& blocks, const Batch& batch) {
    return readBatch<RecognisedLine>(
        batch,
        [&](const QList<int>& indexes, Model model) { return readLines(blocks, indexes, model); },
        [] { return false; });
}

} // namespace

QList<RecognisedLine> recognizeLines(const QImage& image) {
    if (image.isNull() || image.width() < 3 || image.height() < 3)
        return {};
    const QImage grey = flattenedGrey(image);
    const PreparedBlocks blocks = prepareBlocks(grey, findDividers(grey));
    QList<RecognisedLine> lines;
    for (const QList<RecognisedLine>& batchLines :
         QtConcurrent::blockingMapped(&enginePool(), makeBatches(blocks), [&](const Batch& batch) {
             return recognizeBatchLines(blocks, batch);
         }))
        lines += batchLines;
    return lines;
}

void setEngineThreads(int count) {
    enginePool().setMaxThreadCount(std::max(1, count));
}

void setEngineIdleRelease(std::chrono::milliseconds idle) {
    idleReleaseMs = std::max<qint64>(idle.count(), 1);
    enginePool().setExpiryTimeout(int(idleReleaseMs));
}

int loadedEngineCount() {
    return engineStore().loadedCount();
}

QFuture<OCRResult> recognizeText(const QImage& image) {
    return QtConcurrent::run(
        [](QPromise<OCRResult>& promise, const QImage& input) {
            recognize(promise, input);
            // The recognition's grey image and blocks are gone; their memory goes back too.
            releaseFreeMemoryLater();
        },
        image);
}

} // namespace OCRService
