#include "ocr/OCRService.h"

#include "ocr/OCRError.h"
#include "ocr/OCRLayout.h"
#include "ocr/OCRLog.h"
#include "ocr/PhraseMerging.h"
#include "ocr/TesseractEngine.h"
#include "ocr/TextRegions.h"

#include <QPromise>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <numeric>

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

QList<RecognisedWord> recognizeRegion(const QImage& grey, const QRect& block, double maxScale,
                                      int lineBase, const std::function<bool()>& isCancelled) {
    if (isCancelled())
        return {};
    const PreparedRegion prepared = prepareRegion(grey, block, maxScale);
    QList<RecognisedWord> words = threadEngine().recognize(prepared.image, isCancelled);
    for (RecognisedWord& word : words) {
        word.rect = prepared.toSource(prepared.inkWithin(word.rect.toRect()));
        word.line += lineBase;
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

    // Line numbers of different blocks must differ: merging never crosses lines.
    constexpr int kLinesPerRegion = 1 << 16;
    QList<int> indexes(regions.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    QFuture<QList<RecognisedWord>> perRegion =
        QtConcurrent::mapped(&enginePool(), indexes, [&](int i) {
            return recognizeRegion(grey, regions[i], maxScale, i * kLinesPerRegion, isCancelled);
        });
    QList<RecognisedWord> words;
    try {
        for (const QList<RecognisedWord>& regionWords : perRegion.results())
            words += regionWords;
    } catch (const OCRError& error) {
        promise.setException(error);
        return;
    }
    if (promise.isCanceled())
        return;
    const QList<Box> boxes = mergeIntoPhrases(words, image.height());
    promise.addResult(makeResult(boxes, image.width()));
}

QList<RecognisedLine> recognizeRegionLines(const QImage& grey, const QRect& block,
                                           double maxScale) {
    const PreparedRegion prepared = prepareRegion(grey, block, maxScale);
    QList<RecognisedLine> lines = threadEngine().recognizeLines(prepared.image);
    for (RecognisedLine& line : lines) {
        line.rect = prepared.toSource(line.rect);
        for (QRectF& box : line.characterBoxes) {
            if (!box.isNull())
                box = prepared.toSource(prepared.inkWithin(box.toRect()));
        }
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
    for (const QList<RecognisedLine>& regionLines :
         QtConcurrent::blockingMapped(&enginePool(), regions, [&](const QRect& region) {
             return recognizeRegionLines(grey, region, maxScale);
         }))
        lines += regionLines;
    return lines;
}

QFuture<OCRResult> recognizeText(const QImage& image) {
    return QtConcurrent::run(
        [](QPromise<OCRResult>& promise, const QImage& input) { recognize(promise, input); },
        image);
}

} // namespace OCRService
