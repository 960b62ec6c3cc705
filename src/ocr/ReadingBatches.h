// How the blocks of a screen are cut into engine calls: which model reads each block, which
// blocks share a call, and in what order the engine threads take the calls.
#pragma once

#include "ocr/OCRLayout.h"
#include "ocr/PreparedRegion.h"
#include "ocr/TesseractEngine.h"

#include <QImage>
#include <QList>

namespace OCRService {

// Every block of the grey image prepared for the engine, with the model it looks made for.
struct PreparedBlocks {
    QList<PreparedRegion> regions;
    QList<TesseractEngine::Models> models;
};

[[nodiscard]] PreparedBlocks prepareBlocks(const QImage& grey, const QList<Divider>& dividers);

// The blocks of one engine call, all for one model.
struct Batch {
    QList<int> blocks;
    TesseractEngine::Models model = TesseractEngine::Models::English;
};

// The blocks in batches, one engine call each, every batch for one model and one text height.
// The batches depend on the screen alone: the same screen reads the same on any machine.
[[nodiscard]] QList<Batch> makeBatches(const PreparedBlocks& blocks);

// The batches' indexes, costliest first: the threads start on the long batches and the short
// ones fill in at the end, so they finish together; taken in screen order, the longest batch
// could start last and keep the others waiting for it.
[[nodiscard]] QList<int> costliestFirst(const PreparedBlocks& blocks, const QList<Batch>& batches);

} // namespace OCRService
