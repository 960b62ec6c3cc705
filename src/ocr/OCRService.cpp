#include "ocr/OCRService.h"

#include "ocr/DoubtfulWords.h"
#include "ocr/EngineStore.h"
#include "ocr/OCREngineLibrary.h"
#include "ocr/OCRError.h"
#include "ocr/OCRLayout.h"
#include "ocr/OCRLog.h"
#include "ocr/PageDividers.h"
#include "ocr/PhraseMerging.h"
#include "ocr/ReadingBatches.h"
#include "ocr/RegionStack.h"
#include "ocr/RuledRows.h"
#include "ocr/TesseractEngine.h"
#include "platform/ProcessMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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
// mixed engine carries both models and Tesseract's per-character tables for each, the Chinese
// tables (six thousand characters) being most of it.
constexpr EngineStore::Costs kEngineMegabytes{62, 47, 25}; // EnglishFirst, Chinese, English

// Once no engine was borrowed for the idle period, they are all unloaded and their memory
// given back: they hold far more than an idle program should. Timed on the main thread, whose
// event loop runs as long as the program does.
void unloadWhenIdle(std::uint64_t borrowings);

EngineStore& engineStore() {
    static EngineStore store(
        [](QString* error, Model model) -> std::unique_ptr<OCREngine> {
            QElapsedTimer loading;
            loading.start();
            const OCREngineLibrary* library = ocrEngineLibrary(error);
            std::unique_ptr<OCREngine> engine =
                library ? library->createEngine(error, model) : nullptr;
            qCDebug(lcOcr) << "recognition engine" << int(model) << "loaded in" << loading.elapsed()
                           << "ms";
            return engine;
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

// The items of every batch, read by the engine threads costliest batch first and handed back
// in screen order, so the result is the same in whatever order the threads took them.
template <typename Item, typename Read>
QList<Item> readAllBatches(const PreparedBlocks& blocks, const Read& readOne) {
    const QList<Batch> batches = makeBatches(blocks);
    const QList<int> order = costliestFirst(blocks, batches);
    const QList<QList<Item>> read = QtConcurrent::mapped(&enginePool(), order, [&](int i) {
                                        return readOne(batches[i]);
                                    }).results();
    QList<QList<Item>> byBatch(batches.size());
    for (qsizetype k = 0; k < order.size(); ++k)
        byBatch[order[k]] = read[k];
    QList<Item> items;
    for (const QList<Item>& each : byBatch)
        items += each;
    return items;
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

// Whether the English model read all of a block surely. It reads Chinese characters as Latin
// letters and symbols ("好的" as "RAR"), unsure of them, so a block with any unsure word may hold
// Chinese after all and is read again by the mixed engine. Figures alone are the English
// model's to read: the mixed one may take a lone 2 for 国.
constexpr float kSureLatin = 0.85F;

bool hasLetterOrNumber(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

bool isFigure(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isDigit() || QStringView(u".,:%+-/").contains(c);
    });
}

template <typename Item> bool readSurely(const QList<Item>& items) {
    // A block holds ink: nothing read in it is no sure reading either.
    if (items.isEmpty())
        return false;
    const bool sure = std::all_of(items.begin(), items.end(), [](const Item& item) {
        return item.confidence >= kSureLatin && hasLetterOrNumber(item.text);
    });
    return sure || std::all_of(items.begin(), items.end(), [](const Item& item) {
               return item.confidence >= kDoubtful && isFigure(item.text);
           });
}

// The items of a batch, read in one call: `read(indexes, model)` gives the items of those
// blocks, by block. A batch the English model read unsurely anywhere is read again by the
// mixed engine, as the same stack, so that its blocks read as they would by that engine alone.
// A block worth it is read again on its own and the surer reading kept.
template <typename Item, typename Read>
QList<Item> readBatch(const Batch& batch, const Read& read,
                      const std::function<bool()>& isCancelled) {
    if (isCancelled())
        return {};
    QList<QList<Item>> perRegion = read(batch.blocks, batch.model);
    Model model = batch.model;
    if (model == Model::English &&
        !std::all_of(perRegion.begin(), perRegion.end(), &readSurely<Item>)) {
        model = Model::EnglishFirst;
        perRegion = read(batch.blocks, model);
    }
    QList<Item> items;
    for (qsizetype i = 0; i < perRegion.size(); ++i) {
        QList<Item>& first = perRegion[i];
        if (worthReadingAgain(first, perRegion.size(), model) && !isCancelled()) {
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

    QList<RecognisedWord> words;
    try {
        words = readAllBatches<RecognisedWord>(
            blocks, [&](const Batch& batch) { return recognizeBatch(blocks, batch, isCancelled); });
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
    return readAllBatches<RecognisedLine>(
        blocks, [&](const Batch& batch) { return recognizeBatchLines(blocks, batch); });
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

int loadedEngineMegabytes() {
    return engineStore().loadedMegabytes();
}

QFuture<OCRResult> recognizeText(const QImage& image) {
    // The heap is not trimmed when a recognition ends: the engines' working memory would go
    // back to the system only for the next recognition to fault it in again page by page, a
    // third of its time on these machines. It all goes back when the idle engines are unloaded.
    return QtConcurrent::run(&recognize, image);
}

} // namespace OCRService
