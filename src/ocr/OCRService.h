// Text recognition of a bitmap image: the text in columns and lines, in the image's pixels
// with the origin at the bottom left.
#pragma once

#include "ocr/OCRResult.h"
#include "ocr/RecognisedLine.h"

#include <QFuture>
#include <QImage>

#include <chrono>

class QThreadPool;

namespace OCRService {

// Recognises the text of `image` on worker threads and never blocks the caller; the future
// finishes with the result, or with an OCRError when the engine cannot start. Cancelling the
// future stops the work early. An image without text gives an empty result, not an error.
[[nodiscard]] QFuture<OCRResult> recognizeText(const QImage& image);

// The text lines of `image` with the box of every character, in y-down pixels of the image,
// read as recognizeText reads them (the same words, doubtful ones read again in Chinese);
// blocks are read in parallel and the call waits for them, so it belongs on a worker thread.
// Throws OCRError when the engine cannot start.
[[nodiscard]] QList<RecognisedLine> recognizeLines(const QImage& image);

// The threads recognitions run on, and the place for other work of ours that waits for one
// (the privacy check's reading of lines): never Qt's shared pool. Qt's smooth scaling and
// raster painting of large images queue their parts on the shared pool and wait for them, so a
// shared-pool thread that waits for our work, which in turn scales, waits for itself once the
// shared pool has no other thread: one recognition of a 4K screen on one core, two on two.
[[nodiscard]] QThreadPool& recognitionThreads();

// Unloads the idle engines at once but one of each model, the one given back last, and those
// once no recognition has used them for `hold` from now, or for the idle period below if that
// is shorter, their memory given back: for a job that reads a screen now and then, whose
// engines should serve the next one only if it comes soon, and then one engine a model is
// enough to start reading at once while the others load (the privacy check). Returns at once;
// the unloading runs on a worker, the later release timed on the main thread's event loop.
void releaseIdleEnginesAfter(std::chrono::milliseconds hold);

// How many threads read blocks at once; by default one per core, up to kDefaultEngineThreads.
// They borrow engines from one store whose engines stay within a memory budget, so threads may
// wait for an engine. The recognised text is the same whatever the count.
void setEngineThreads(int count);
inline constexpr int kDefaultEngineThreads = 8;

// How long the engines may stay unused before they are all released, their memory given back:
// kEngineIdleRelease unless set. The release is timed on the main thread's event loop.
void setEngineIdleRelease(std::chrono::milliseconds idle);
inline constexpr std::chrono::milliseconds kEngineIdleRelease{30'000};

// How many engines are loaded now, in use or idle, and the megabytes they hold by estimate:
// never more than kEngineBudgetMegabytes, so that one recognition of a screen adds less than a
// quarter of a gigabyte to the program (one engine a thread, with both models each, took
// 640 MB). The budget holds four Chinese engines, or a mixed one and five English ones, or
// what an English screen with a little Chinese keeps busy at once: a mixed, a Chinese and four
// English engines. With 9 MB less, one of its English batches waited for another's engine.
[[nodiscard]] int loadedEngineCount();
[[nodiscard]] int loadedEngineMegabytes();
inline constexpr int kEngineBudgetMegabytes = 210;

// Images are enlarged or reduced for the engine so that neither side passes this.
inline constexpr int kLargestSide = 3600;

} // namespace OCRService
