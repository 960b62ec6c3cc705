#include "ocr/OCRService.h"

#include "ocr/BatchReading.h"
#include "ocr/DoubtfulWords.h"
#include "ocr/EngineStore.h"
#include "ocr/FigureRuns.h"
#include "ocr/KeyNames.h"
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
#include "ocr/WordLines.h"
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
#include <future>
#include <numeric>

namespace OCRService {
namespace {

using Model = TesseractEngine::Models;

std::atomic<qint64> idleReleaseMs{kEngineIdleRelease.count()};

// What one engine holds once it has read a screen, measured with Tesseract 5.3's models: the
// mixed engine carries both models and Tesseract's per-character tables for each, the Chinese
// tables (six thousand characters) being most of it.
constexpr EngineStore::Costs kEngineMegabytes{62, 47, 25}; // EnglishFirst, Chinese, English

// Once no engine was borrowed for the idle period, they are all unloaded and their memory
// given back: they hold far more than an idle program should.
void unloadWhenIdle(std::uint64_t borrowings);

// Engines are made on one thread that lasts as long as the process. Each thread allocates from
// one of the process's few heaps, and memory freed in one heap serves only the threads of that
// heap: engines made wherever a reader needed one were spread over the heaps, and when the
// engines of one screen made way for those of the next, the room they left was in the wrong
// heap as often as not, so every switch between English and Chinese screens grew the process
// (peaks 100 MB above the engines' budget after a dozen screens). The cost is that engines
// load one after another; a reader starts on the first as soon as it is there.
QThreadPool& engineMaker() {
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(1);
        pool.setExpiryTimeout(-1);
        return true;
    }();
    Q_UNUSED(configured);
    return pool;
}

std::unique_ptr<OCREngine> makeEngine(QString* error, Model model) {
    std::promise<std::unique_ptr<OCREngine>> made;
    std::future<std::unique_ptr<OCREngine>> engine = made.get_future();
    engineMaker().start([&made, error, model] {
        QElapsedTimer loading;
        loading.start();
        try {
            made.set_value(createOcrEngine(error, model));
        } catch (...) {
            made.set_exception(std::current_exception());
        }
        qCDebug(lcOcr) << "recognition engine" << int(model) << "loaded in" << loading.elapsed()
                       << "ms";
    });
    return engine.get();
}

EngineStore& engineStore() {
    static EngineStore store(&makeEngine, kEngineMegabytes, kEngineBudgetMegabytes);
    static const bool configured = [] {
        store.setIdleHandler(&unloadWhenIdle);
        return true;
    }();
    Q_UNUSED(configured);
    return store;
}

// Unloads the idle engines, but the `keepEach` of each model given back last, unless one was
// borrowed since `borrowings`. Freeing an engine's hundred thousand blocks takes a while: off the
// main thread, and off the shared pool, whose threads Qt's own image work waits for. On the
// thread that made them, into whose heap they were made; they are freed giving their memory
// back, as that heap's free top is otherwise kept.
void unloadIdleNow(std::uint64_t borrowings, int keepEach = 0) {
    engineMaker().start([borrowings, keepEach] {
        bool unloaded = false;
        freeGivingMemoryBack([&] { unloaded = engineStore().unloadIdle(borrowings, keepEach); });
        if (unloaded) {
            qCDebug(lcOcr) << "idle recognition engines unloaded but" << keepEach << "of each";
            releaseFreeMemoryLater();
        }
    });
}

// unloadIdleNow `after` from now, timed on the main thread, whose event loop runs as long as
// the program does.
void unloadIdleAfter(std::uint64_t borrowings, std::chrono::milliseconds after) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application,
        [borrowings, after] {
            QTimer::singleShot(after, QCoreApplication::instance(),
                               [borrowings] { unloadIdleNow(borrowings); });
        },
        Qt::QueuedConnection);
}

void unloadWhenIdle(std::uint64_t borrowings) {
    unloadIdleAfter(borrowings, std::chrono::milliseconds(idleReleaseMs.load()));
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

// The engines of each model the batches could keep busy at once: one a batch up to one a
// thread, and a mixed and a Chinese one for the English model's unsure words.
EngineStore::Counts enginesToKeepBusy(const QList<Batch>& batches) {
    EngineStore::Counts counts{};
    for (const Batch& batch : batches)
        ++counts[size_t(batch.model)];
    for (int& count : counts)
        count = std::min(count, enginePool().maxThreadCount());
    const int english = std::min(counts[size_t(Model::English)], 1);
    for (const Model model : {Model::EnglishFirst, Model::Chinese})
        counts[size_t(model)] = std::max(counts[size_t(model)], english);
    return counts;
}

// The items of every batch, read by the engine threads costliest batch first and handed back
// in screen order, so the result is the same in whatever order the threads took them.
template <typename Item, typename Read>
QList<Item> readAllBatches(const PreparedBlocks& blocks, const Read& readOne) {
    const QList<Batch> batches = makeBatches(blocks);
    const QList<int> order = costliestFirst(blocks, batches);
    const EngineStore::Wish wish = engineStore().wish(enginesToKeepBusy(batches));
    qCDebug(lcOcr) << "screen of" << textPixels(blocks.regions) << "pixels in" << batches.size()
                   << "batches";
    const QList<QList<Item>> read =
        QtConcurrent::mapped(&enginePool(), order, [&](int i) {
            QElapsedTimer timer;
            timer.start();
            QList<Item> items = readOne(batches[i]);
            qCDebug(lcOcr).nospace() << "batch " << i << " of model " << int(batches[i].model)
                                     << ", " << batches[i].blocks.size() << " blocks, "
                                     << textPixels(blocksOf(blocks, batches[i].blocks).regions)
                                     << " pixels, read in " << timer.elapsed() << " ms";
            return items;
        }).results();
    QList<QList<Item>> byBatch(batches.size());
    for (qsizetype k = 0; k < order.size(); ++k)
        byBatch[order[k]] = read[k];
    QList<Item> items;
    for (const QList<Item>& each : byBatch)
        items += each;
    return items;
}

// The words of `reading`, stacked and read by `model` in one call, by region, in the source
// image's pixels; with the box of each character when `characterBoxes` asks for them.
QList<QList<RecognisedWord>> readWords(const Reading& reading, Model model,
                                       const std::function<bool()>& isCancelled,
                                       bool characterBoxes = false) {
    const RegionStack stack = stackRegions(reading.regions);
    QList<QList<RecognisedWord>> perRegion(stack.regions.size());
    QList<RecognisedWord> read =
        engineStore().borrow(model).engine().recognize(stack.image, isCancelled);
    // The English model reads Chinese as Latin letters and symbols, now and then surely.
    if (model == Model::English) {
        const QHash<int, double> heights = lineHeights(read);
        for (RecognisedWord& word : read) {
            if (looksMisreadChinese(stack.image, word, heights.value(word.line)))
                word.confidence = 0;
        }
    }
    // Both read with the Chinese model, alone or where English read poorly.
    if (model == Model::Chinese || model == Model::EnglishFirst)
        rereadFigures(
            stack.image, read,
            [&](const QImage& area) {
                return engineStore().borrow(Model::English).engine().recognize(area, isCancelled);
            },
            [&](const QImage& area) {
                return engineStore().borrow(Model::Chinese).engine().recognize(area, isCancelled);
            });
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
        if (characterBoxes) {
            for (QRectF& box : word.characterBoxes)
                box = stack.toSource(region, box, true);
        } else {
            word.characterBoxes.clear();
            word.characterConfidences.clear();
        }
        word.text = withKeyNamesMended(word.text);
        word.line += reading.lineBases[region];
        perRegion[region].append(std::move(word));
    }
    return perRegion;
}

QList<RecognisedWord> recognizeBatch(const PreparedBlocks& blocks, const Batch& batch,
                                     const std::function<bool()>& isCancelled,
                                     bool characterBoxes = false) {
    return readBatch<RecognisedWord>(
        blocks, batch,
        [&](const Reading& reading, Model model) {
            return readWords(reading, model, isCancelled, characterBoxes);
        },
        isCancelled);
}

void recognize(QPromise<OCRResult>& promise, const QImage& image) {
    if (image.isNull() || image.width() < 3 || image.height() < 3) {
        promise.addResult(OCRResult{});
        return;
    }
    QElapsedTimer timer;
    timer.start();
    const QImage grey = flattenedGrey(image);
    const QList<Divider> dividers = findDividers(grey);
    const PreparedBlocks blocks = prepareBlocks(grey, dividers);
    const std::function<bool()> isCancelled = [&promise] { return promise.isCanceled(); };
    const qint64 layout = timer.restart();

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
    const qint64 reading = timer.restart();
    const QList<Box> boxes =
        joinRuledRows(mergeIntoPhrases(words, image.height()), findRuledRows(grey), image.height());
    promise.addResult(makeResult(boxes, image.width(), dividers));
    qCDebug(lcOcr) << "blocks found in" << layout << "ms, read in" << reading << "ms, laid out in"
                   << timer.elapsed() << "ms";
}

} // namespace

QList<RecognisedLine> recognizeLines(const QImage& image) {
    if (image.isNull() || image.width() < 3 || image.height() < 3)
        return {};
    const QImage grey = flattenedGrey(image);
    const PreparedBlocks blocks = prepareBlocks(grey, findDividers(grey));
    // The words the OCR window reads, with its second looks at doubtful words and figures.
    const std::function<bool()> never = [] { return false; };
    return linesOfWords(readAllBatches<RecognisedWord>(
        blocks, [&](const Batch& batch) { return recognizeBatch(blocks, batch, never, true); }));
}

void releaseIdleEnginesAfter(std::chrono::milliseconds hold) {
    const std::uint64_t mark = engineStore().borrowings();
    unloadIdleNow(mark, 1);
    unloadIdleAfter(mark, std::min(hold, std::chrono::milliseconds(idleReleaseMs.load())));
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
    return QtConcurrent::run(&recognitionThreads(), &recognize, image);
}

QThreadPool& recognitionThreads() {
    // Made after the engine threads, so it ends first, joining the recognitions that use them.
    enginePool();
    static QThreadPool pool;
    return pool;
}

} // namespace OCRService
