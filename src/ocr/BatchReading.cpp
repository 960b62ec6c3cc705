/*
 * Helpers for reading a batch: they add up its pixels, pick and number its blocks, cut out single
 * items and tell words from symbols.
 */
#include "ocr/BatchReading.h"

namespace OCRService {

qint64 textPixels(const QList<PreparedRegion>& regions) {
    qint64 pixels = 0;
    for (const PreparedRegion& region : regions)
        pixels += qint64(region.image.width()) * region.image.height();
    return pixels;
}

Reading blocksOf(const PreparedBlocks& blocks, const QList<int>& indexes) {
    Reading reading;
    for (int i : indexes) {
        reading.regions.append(blocks.regions[i]);
        // Numbered by the block's place in `blocks`, not in `indexes`, so block 3 starts at 196608
        // even when read alone.
        reading.lineBases.append(i * kLinesPerRegion);
    }
    return reading;
}

PreparedRegion itemArea(const PreparedRegion& block, const QRectF& item) {
    const QRectF inBlock = block.fromSource(item);
    // A quarter of the item's height, but at least 2 pixels: 20 high gives 5, 6 high gives 2.
    const double pad = std::max(2.0, inBlock.height() / 4);
    return block.area(inBlock.adjusted(-pad, -pad, pad, pad).toAlignedRect());
}

bool hasLetterOrNumber(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

bool isOperator(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return QStringView(u"{}()[]<>|=+-*/\\:;,.!?&_\u2014").contains(c);
    });
}

} // namespace OCRService
