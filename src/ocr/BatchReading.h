// How one batch of blocks is read: the rows where the English model may have misread Chinese
// read again by the mixed engine, and a block read doubtfully in a stack read again on its own.
#pragma once

#include "ocr/DoubtfulWords.h"
#include "ocr/OCRLog.h"
#include "ocr/PreparedRegion.h"
#include "ocr/ReadingBatches.h"
#include "ocr/UnsureRows.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>

namespace OCRService {

using Model = TesseractEngine::Models;

// Line numbers of different blocks must differ: merging never crosses lines.
inline constexpr int kLinesPerRegion = 1 << 16;

// The pixels of the regions' images: what reading them costs, roughly.
[[nodiscard]] qint64 textPixels(const QList<PreparedRegion>& regions);

// Blocks, or pieces of blocks, read in one engine call, each with the number its first
// line takes.
struct Reading {
    QList<PreparedRegion> regions;
    QList<int> lineBases;
};

// The blocks `indexes` of `blocks`, each numbering its lines apart from the others'.
[[nodiscard]] Reading blocksOf(const PreparedBlocks& blocks, const QList<int>& indexes);

[[nodiscard]] bool hasLetterOrNumber(const QString& text);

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
inline constexpr float kDoubtful = 0.5F;
inline constexpr float kSure = 0.9F;

template <typename Item>
bool worthReadingAgain(const QList<Item>& read, qsizetype stacked, Model model) {
    if (read.isEmpty() || (stacked < 2 && model != Model::Chinese))
        return false;
    return lowestConfidence(read) < kDoubtful && meanConfidence(read) < kSure;
}

// Whether the English model read all of a block surely. It reads Chinese characters as Latin
// letters and symbols ("好的" as "RAR"), unsure of them, so a block with any unsure word may hold
// Chinese after all and is read again by the mixed engine. Figures alone are the English
// model's to read: the mixed one may take a lone 2 for 国.
inline constexpr float kSureLatin = 0.85F;

// Code's operators and brackets stand alone between its words. What the English model makes
// of a glyph it cannot read is mostly #, £, % or @, never one of these.
[[nodiscard]] bool isOperator(const QString& text);

template <typename Item> bool wordReadSurely(const Item& item) {
    return item.confidence >= kSureLatin && (hasLetterOrNumber(item.text) || isOperator(item.text));
}

template <typename Item> bool readSurely(const QList<Item>& items) {
    // A block holds ink: nothing read in it is no sure reading either.
    if (items.isEmpty())
        return false;
    return std::all_of(items.begin(), items.end(), &wordReadSurely<Item>) ||
           std::all_of(items.begin(), items.end(), [](const Item& item) {
               return item.confidence >= kDoubtful && isFigure(item.text);
           });
}

// A batch smaller than this is read again whole where any of it may hold Chinese: that costs
// little, and in the company of the batch's other blocks the engine reads a lone glyph (an
// editor's line number) as the English model would, where on its own it may take a 2 for 国.
inline constexpr qint64 kSmallBatch = 100'000;

// Below this the English model's reading of a word is no reading of Latin text: it is what the
// model makes of Han characters (looksMisreadChinese sets those it can tell to 0).
inline constexpr float kMisread = 0.1F;

// The area of `item` in `block`'s image, with a little white of its own around it.
[[nodiscard]] PreparedRegion itemArea(const PreparedRegion& block, const QRectF& item);

// For every item of the batch's blocks, whether it may be Chinese the English model misread:
// read unsurely, and either read so poorly that no Latin text was read, or read by the Chinese
// model as Han characters. Those the English model was merely unsure of (code, names, a grey
// label) are read by the Chinese model apart, all in one call: most of them are Latin, and
// reading their rows again with both models cost as much as the first reading of the screen.
template <typename Item, typename Read>
QList<QList<bool>> mayBeChinese(const PreparedBlocks& blocks, const Batch& batch, const Read& read,
                                const QList<QList<Item>>& perRegion) {
    QList<QList<bool>> flags;
    Reading probes;
    QList<std::pair<qsizetype, qsizetype>> owners;
    for (qsizetype i = 0; i < perRegion.size(); ++i) {
        flags.append(QList<bool>(perRegion[i].size(), false));
        if (readSurely(perRegion[i]))
            continue;
        for (qsizetype n = 0; n < perRegion[i].size(); ++n) {
            const Item& item = perRegion[i][n];
            if (wordReadSurely(item))
                continue;
            if (item.confidence < kMisread) {
                flags[i][n] = true;
                continue;
            }
            probes.regions.append(itemArea(blocks.regions[batch.blocks[i]], item.rect));
            probes.lineBases.append(int(owners.size()) * kLinesPerRegion);
            owners.append({i, n});
        }
    }
    if (probes.regions.isEmpty())
        return flags;
    const QList<QList<Item>> probed = read(probes, Model::Chinese);
    for (qsizetype k = 0; k < owners.size(); ++k) {
        // The Chinese model reads Latin text as Latin, however unsure of it.
        flags[owners[k].first][owners[k].second] = std::any_of(
            probed[k].begin(), probed[k].end(), [](const Item& item) { return hasHan(item.text); });
    }
    return flags;
}

// The rows of text of the batch's blocks where the English model may have misread Chinese,
// read again by the mixed engine as one stack, their reading put in place of the first. The
// other rows keep their reading: the mixed engine, trying English first, reads them the same.
template <typename Item, typename Read>
void rereadUnsureRows(const PreparedBlocks& blocks, const Batch& batch, const Read& read,
                      QList<QList<Item>>& perRegion, QList<Model>& models) {
    const Reading whole = blocksOf(blocks, batch.blocks);
    if (std::all_of(perRegion.begin(), perRegion.end(), &readSurely<Item>))
        return;
    const QList<QList<bool>> chinese = mayBeChinese(blocks, batch, read, perRegion);
    const auto holdsChinese = [&](qsizetype i) {
        // A block holds ink: nothing read in it may be Chinese the English model could not read.
        return perRegion[i].isEmpty() || chinese[i].contains(true);
    };
    QList<qsizetype> reread;
    for (qsizetype i = 0; i < perRegion.size(); ++i) {
        if (holdsChinese(i))
            reread.append(i);
    }
    if (reread.isEmpty())
        return;
    if (textPixels(whole.regions) < kSmallBatch) {
        qCDebug(lcOcr) << "reread" << textPixels(whole.regions) << "of" << textPixels(whole.regions)
                       << "pixels";
        perRegion = read(whole, Model::EnglishFirst);
        models.fill(Model::EnglishFirst);
        return;
    }
    Reading pieces;
    QList<qsizetype> owners;
    for (const qsizetype i : reread) {
        const int index = batch.blocks[i];
        const PreparedRegion& block = blocks.regions[index];
        QList<QRectF> boxes;
        for (const Item& item : perRegion[i])
            boxes.append(item.rect);
        const QList<PreparedRegion> cut = perRegion[i].isEmpty()
                                              ? QList<PreparedRegion>{block}
                                              : unsureRows(block, boxes, chinese[i]);
        for (const PreparedRegion& piece : cut) {
            pieces.regions.append(piece);
            // Apart from the numbers of the block's lines read the first time.
            pieces.lineBases.append(index * kLinesPerRegion + kLinesPerRegion / 2);
            owners.append(i);
        }
        models[i] = Model::EnglishFirst;
    }
    qCDebug(lcOcr) << "reread" << textPixels(pieces.regions) << "of" << textPixels(whole.regions)
                   << "pixels";
    QList<QList<Item>> again = read(pieces, Model::EnglishFirst);
    for (qsizetype k = 0; k < owners.size(); ++k) {
        QList<Item>& items = perRegion[owners[k]];
        const PreparedRegion& piece = pieces.regions[k];
        // The block's items are in reading order, row by row: the new reading takes the place
        // of the rows it replaces.
        const auto at = std::find_if(items.begin(), items.end(), [&](const Item& item) {
            return piece.rowOf(item.rect.center().y()) >= piece.margin;
        });
        const qsizetype position = at - items.begin();
        items.removeIf([&](const Item& item) { return holds(piece, item.rect); });
        for (qsizetype n = 0; n < again[k].size(); ++n)
            items.insert(std::min(position + n, items.size()), std::move(again[k][n]));
    }
}

// At some enlargements the Chinese model reads nothing of a short line of Han characters
// ("徐达"), where a little smaller it reads it right.
inline constexpr double kOtherEnlargement = 0.75;

// A block the Chinese model read as nothing is read again on its own a little smaller: a block
// holds ink.
template <typename Item, typename Read>
void readAgainSmaller(const PreparedBlocks& blocks, int block, const Read& read,
                      QList<Item>& first) {
    if (!first.isEmpty())
        return;
    Reading smaller = blocksOf(blocks, {block});
    smaller.regions.first() = smaller.regions.first().resized(kOtherEnlargement);
    first = read(smaller, Model::Chinese).first();
    qCDebug(lcOcr) << "block" << block << "read again smaller:" << first.size() << "words";
}

// The items of a batch, read in one call: `read(reading, model)` gives the items of its
// regions, by region. A block worth it is read again on its own and the surer reading kept.
template <typename Item, typename Read>
QList<Item> readBatch(const PreparedBlocks& blocks, const Batch& batch, const Read& read,
                      const std::function<bool()>& isCancelled) {
    if (isCancelled())
        return {};
    QList<QList<Item>> perRegion = read(blocksOf(blocks, batch.blocks), batch.model);
    QList<Model> models(perRegion.size(), batch.model);
    if (batch.model == Model::English && !isCancelled())
        rereadUnsureRows(blocks, batch, read, perRegion, models);
    QList<Item> items;
    for (qsizetype i = 0; i < perRegion.size(); ++i) {
        QList<Item>& first = perRegion[i];
        if (models[i] == Model::Chinese && !isCancelled())
            readAgainSmaller(blocks, batch.blocks[i], read, first);
        if (worthReadingAgain(first, perRegion.size(), models[i]) && !isCancelled()) {
            // A block the English model read without a trace of Chinese is read by it again.
            const Model model = models[i] == Model::English ? Model::English : Model::EnglishFirst;
            qCDebug(lcOcr) << "block" << batch.blocks[i] << "of model" << int(models[i])
                           << "read again on its own by" << int(model);
            QList<Item> again = read(blocksOf(blocks, {batch.blocks[i]}), model).first();
            if (meanConfidence(again) > meanConfidence(first))
                first = std::move(again);
        }
        items += first;
    }
    return items;
}

} // namespace OCRService
