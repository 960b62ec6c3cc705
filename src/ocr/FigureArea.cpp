/*
 * Cuts a rectangle out of a grey image, frames it in white and enlarges it, then carries the words
 * read there back to the source image's pixels as single characters. The frame's margin, origin
 * and scale stay with the picture, because the way back needs the same three values.
 */
#include "ocr/FigureArea.h"

#include <algorithm>
#include <cmath>

QImage enlargedGrey(const QImage& grey, double scale) {
    if (scale <= 1.0)
        return grey;
    const int width = std::max(1, int(std::lround(grey.width() * scale)));
    const int height = std::max(1, int(std::lround(grey.height() * scale)));
    QImage out(width, height, QImage::Format_Grayscale8);
    const auto source = [scale](int to, int size, int& low, int& high) {
        // Pixel centres are matched, not corners, so the picture doesn't shift: at scale 2, target
        // 1 falls at 0.25, a quarter of the way from source pixel 0 to 1. The clamp makes the
        // outer pixels repeat the edge.
        const double at = std::clamp((to + 0.5) / scale - 0.5, 0.0, double(size - 1));
        low = int(at);
        high = std::min(low + 1, size - 1);
        return at - low;
    };
    for (int y = 0; y < height; ++y) {
        int top = 0, bottom = 0;
        const double fy = source(y, grey.height(), top, bottom);
        const uchar* upper = grey.constScanLine(top);
        const uchar* lower = grey.constScanLine(bottom);
        uchar* row = out.scanLine(y);
        for (int x = 0; x < width; ++x) {
            int left = 0, right = 0;
            const double fx = source(x, grey.width(), left, right);
            const double above = upper[left] + fx * (upper[right] - upper[left]);
            const double below = lower[left] + fx * (lower[right] - lower[left]);
            row[x] = uchar(std::lround(above + fy * (below - above)));
        }
    }
    return out;
}

FigureArea FigureArea::of(const QImage& grey, const QRect& rect, double scale) {
    // `rect` must lie within `grey`, since its rows are copied unclipped.
    FigureArea area{{}, rect.topLeft(), rect.height(), scale};
    QImage framed(rect.size() + QSize(2 * area.margin, 2 * area.margin), QImage::Format_Grayscale8);
    framed.fill(255);
    for (int y = 0; y < rect.height(); ++y)
        std::copy_n(grey.constScanLine(rect.top() + y) + rect.left(), rect.width(),
                    framed.scanLine(area.margin + y) + area.margin);
    area.image = enlargedGrey(framed, scale);
    return area;
}

QRectF FigureArea::toImage(const QRectF& box) const {
    // Undoes the steps in reverse: at scale 3, margin 20 and origin x 100, a left edge of 90
    // becomes 30, then 10, then 110.
    return {box.left() / scale - margin + origin.x(), box.top() / scale - margin + origin.y(),
            box.width() / scale, box.height() / scale};
}

QList<Glyph> glyphsOf(const QList<RecognisedWord>& words, const FigureArea& area) {
    QList<Glyph> glyphs;
    for (const RecognisedWord& word : words) {
        // Boxes and confidences are used only when both lists match the text's length, so one
        // index serves all three.
        const bool boxed = word.characterBoxes.size() == word.text.size() &&
                           word.characterConfidences.size() == word.text.size();
        // Without the engine's boxes, the word's width shared out evenly.
        const double share = word.rect.width() / double(std::max<qsizetype>(1, word.text.size()));
        for (qsizetype i = 0; i < word.text.size(); ++i) {
            if (word.text[i].isSpace())
                continue;
            const QRectF box = boxed ? word.characterBoxes[i]
                                     : QRectF(word.rect.left() + i * share, word.rect.top(), share,
                                              word.rect.height());
            glyphs.append({word.text[i], area.toImage(box),
                           boxed ? word.characterConfidences[i] : word.confidence});
        }
    }
    // Sorts by horizontal centre alone, across words; equal centres keep their reading order.
    std::stable_sort(glyphs.begin(), glyphs.end(), [](const Glyph& a, const Glyph& b) {
        return a.box.center().x() < b.box.center().x();
    });
    return glyphs;
}
