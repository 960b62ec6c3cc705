#include "ocr/OCRService.h"

#include "ocr/OCRError.h"
#include "ocr/OCRLayout.h"
#include "ocr/OCRLog.h"
#include "ocr/PhraseMerging.h"
#include "ocr/RegionStack.h"
#include "ocr/TesseractEngine.h"
#include "ocr/TextRegions.h"

#include <QPromise>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>

namespace OCRService {
namespace {

// The engines live on the threads of their own pool, one each, loaded on first use and kept
// for the life of the process; the threads never expire so the engines are not reloaded.
// At exit the pool joins its threads, which frees their engines.
QThreadPool& enginePool() {
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));
        pool.setExpiryTimeout(-1);
        return true;
    }();
    Q_UNUSED(configured);
    return pool;
}

TesseractEngine& threadEngine() {
    thread_local std::unique_ptr<TesseractEngine> engine;
    thread_local QString failure;
    if (!engine) {
        engine = TesseractEngine::create(&failure);
        if (!engine)
            throw OCRError(failure);
    }
    return *engine;
}

// Line numbers of different blocks must differ: merging never crosses lines.
constexpr int kLinesPerRegion = 1 << 16;

// The blocks of the grey image in batches, one engine call each: enough batches to keep
// every engine busy and even out their lengths, few enough that the engine's cost per call
// stays small.
QList<QList<int>> regionBatches(const QList<QRect>& regions, double maxScale) {
    QList<QSize> sizes;
    sizes.reserve(regions.size());
    for (const QRect& region : regions)
        sizes.append(preparedSize(region, maxScale));
    return batchRegions(sizes, 2 * enginePool().maxThreadCount());
}

RegionStack prepareBatch(const QImage& grey, const QList<QRect>& regions, const QList<int>& batch,
                         double maxScale) {
    QList<PreparedRegion> prepared;
    prepared.reserve(batch.size());
    for (int i : batch)
        prepared.append(prepareRegion(grey, regions[i], maxScale));
    return stackRegions(std::move(prepared));
}

// The words of a stack, by block, in the source image's pixels. `indexes` numbers the
// stack's blocks among all blocks of the image.
QList<QList<RecognisedWord>> readStack(const RegionStack& stack, const QList<int>& indexes,
                                       const std::function<bool()>& isCancelled) {
    QList<QList<RecognisedWord>> perRegion(stack.regions.size());
    for (RecognisedWord& word : threadEngine().recognize(stack.image, isCancelled)) {
        const int region = stack.regionAt(word.rect);
        if (region < 0)
            continue;
        word.rect = stack.toSource(region, word.rect, true);
        word.line += indexes[region] * kLinesPerRegion;
        perRegion[region].append(std::move(word));
    }
    return perRegion;
}

float lowestConfidence(const QList<RecognisedWord>& words) {
    float lowest = 1;
    for (const RecognisedWord& word : words)
        lowest = std::min(lowest, word.confidence);
    return lowest;
}

float meanConfidence(const QList<RecognisedWord>& words) {
    float sum = 0;
    for (const RecognisedWord& word : words)
        sum += word.confidence;
    return words.isEmpty() ? 0 : sum / float(words.size());
}

// In a stack the engine first tries the language of the block before, and now and then keeps
// a poor reading of a short Chinese label after English lines. Blocks with a doubtful word are
// read again on their own, and the surer reading is kept.
constexpr float kDoubtfulWord = 0.5F;

QList<RecognisedWord> recognizeBatch(const QImage& grey, const QList<QRect>& regions,
                                     const QList<int>& batch, double maxScale,
                                     const std::function<bool()>& isCancelled) {
    if (isCancelled())
        return {};
    const RegionStack stack = prepareBatch(grey, regions, batch, maxScale);
    QList<QList<RecognisedWord>> perRegion = readStack(stack, batch, isCancelled);
    QList<RecognisedWord> words;
    for (qsizetype i = 0; i < perRegion.size(); ++i) {
        QList<RecognisedWord>& read = perRegion[i];
        if (stack.regions.size() > 1 && !read.isEmpty() && lowestConfidence(read) < kDoubtfulWord &&
            !isCancelled()) {
            QList<RecognisedWord> alone =
                readStack(stackRegions({stack.regions[i]}), {batch[i]}, isCancelled).first();
            if (meanConfidence(alone) > meanConfidence(read))
                read = std::move(alone);
        }
        words += read;
    }
    return words;
}

void recognize(QPromise<OCRResult>& promise, const QImage& image) {
    if (image.isNull() || image.width() < 3 || image.height() < 3) {
        promise.addResult(OCRResult{});
        return;
    }
    const QImage grey = flattenedGrey(image);
    const QList<QRect> regions = findTextRegions(grey);
    const double maxScale = double(kLargestSide) / std::max(image.width(), image.height());
    const std::function<bool()> isCancelled = [&promise] { return promise.isCanceled(); };

    QFuture<QList<RecognisedWord>> perBatch = QtConcurrent::mapped(
        &enginePool(), regionBatches(regions, maxScale), [&](const QList<int>& batch) {
            return recognizeBatch(grey, regions, batch, maxScale, isCancelled);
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
    const QList<Box> boxes = mergeIntoPhrases(words, image.height());
    promise.addResult(makeResult(boxes, image.width()));
}

QList<RecognisedLine> recognizeBatchLines(const QImage& grey, const QList<QRect>& regions,
                                          const QList<int>& batch, double maxScale) {
    const RegionStack stack = prepareBatch(grey, regions, batch, maxScale);
    QList<RecognisedLine> lines;
    for (RecognisedLine& line : threadEngine().recognizeLines(stack.image)) {
        const int region = stack.regionAt(line.rect);
        if (region < 0)
            continue;
        line.rect = stack.toSource(region, line.rect, false);
        for (QRectF& box : line.characterBoxes) {
            if (!box.isNull())
                box = stack.toSource(region, box, true);
        }
        lines.append(std::move(line));
    }
    return lines;
}

} // namespace

QList<RecognisedLine> recognizeLines(const QImage& image) {
    if (image.isNull() || image.width() < 3 || image.height() < 3)
        return {};
    const QImage grey = flattenedGrey(image);
    const QList<QRect> regions = findTextRegions(grey);
    const double maxScale = double(kLargestSide) / std::max(image.width(), image.height());
    QList<RecognisedLine> lines;
    for (const QList<RecognisedLine>& batchLines : QtConcurrent::blockingMapped(
             &enginePool(), regionBatches(regions, maxScale), [&](const QList<int>& batch) {
                 return recognizeBatchLines(grey, regions, batch, maxScale);
             }))
        lines += batchLines;
    return lines;
}

QFuture<OCRResult> recognizeText(const QImage& image) {
    return QtConcurrent::run(
        [](QPromise<OCRResult>& promise, const QImage& input) { recognize(promise, input); },
        image);
}

} // namespace OCRService
