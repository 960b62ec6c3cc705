/*
 * Turns a block of a grey screenshot into an image for the engine and keeps the numbers that map
 * its pixels back. A block is cropped, stretched to dark on white by its distance from the
 * background and cleared of shapes; then it is narrowed to its ink, scaled and given a white
 * margin. Pieces cut or resized from a prepared region carry shifts, so that their rectangles
 * still lead to the same source pixels. Any change to the scale, margin or shifts must keep the
 * mappings in both directions in step.
 */
#include "ocr/PreparedRegion.h"

#include "ocr/ControlMarks.h"
#include "ocr/ShapeClearing.h"
#include "ocr/TextRegions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kContextPixels = 2;
constexpr int kMargin = 10;
// Text lower than this (in pixels) is enlarged for the engine.
constexpr int kSmallTextHeight = 26;
constexpr double kSmallTextScale = 2.0;

// Counts each grey together with its two neighbours on either side, so a slightly uneven ground
// still wins as one. On a tie the lowest grey stays: a flat 240 gives 238, a distance small enough
// to remain above the ink limit after stretching.
int backgroundGrey(const QImage& crop) {
    std::array<int, 256> histogram{};
    for (int y = 0; y < crop.height(); ++y) {
        const uchar* row = crop.constScanLine(y);
        for (int x = 0; x < crop.width(); ++x)
            ++histogram[row[x]];
    }
    int best = 255;
    int bestCount = -1;
    for (int g = 0; g < 256; ++g) {
        int around = 0;
        for (int d = std::max(0, g - 2); d <= std::min(255, g + 2); ++d)
            around += histogram[size_t(d)];
        if (around > bestCount) {
            bestCount = around;
            best = g;
        }
    }
    return best;
}

// The bounds of whatever is not white in a normalised block; empty when nothing is.
QRect inkBounds(const QImage& normalised) {
    // Paler pixels than this count as background, so faint remains of the ground do not widen the
    // bounds.
    constexpr int kInk = 224;
    int top = normalised.height(), bottom = -1, left = normalised.width(), right = -1;
    for (int y = 0; y < normalised.height(); ++y) {
        const uchar* row = normalised.constScanLine(y);
        for (int x = 0; x < normalised.width(); ++x) {
            if (row[x] >= kInk)
                continue;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // Both corners are inclusive, as QRect takes them; bottom is still -1 when no pixel was dark
    // enough.
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A block normalised to dark text on white at its own size, cleared of frames and shapes.
struct NormalisedBlock {
    QImage image;
    QRect source;          // in the grey image
    QList<QRect> controls; // in the image
};

NormalisedBlock normalisedBlock(const QImage& grey, const QRect& block) {
    NormalisedBlock normalised;
    // The extra pixels are clipped at the image's edge, so source may be less than two pixels
    // wider on a side; later mappings start from source, not from block.
    normalised.source =
        block.adjusted(-kContextPixels, -kContextPixels, kContextPixels, kContextPixels)
            .intersected(grey.rect());
    QImage crop = grey.copy(normalised.source);

    const int background = backgroundGrey(crop);
    std::array<int, 256> distances{};
    int inked = 0;
    for (int y = 0; y < crop.height(); ++y) {
        const uchar* row = crop.constScanLine(y);
        for (int x = 0; x < crop.width(); ++x) {
            const int d = std::abs(row[x] - background);
            ++distances[size_t(d)];
            inked += d > kEdgeStep;
        }
    }
    // The contrast of the text's cores: stretched to black, whatever their shade.
    int contrast = 255;
    // Walks down from the largest distance until a fifth of the inked pixels are covered. With 100
    // inked, 10 of them at 200 and 15 at 150, the contrast is 150. The floor of 40 limits how far
    // faint differences are stretched, and without ink the contrast stays 255, which stretches
    // nothing.
    if (inked > 0) {
        int seen = 0;
        for (int d = 255; d > kEdgeStep; --d) {
            seen += distances[size_t(d)];
            if (seen * 5 >= inked) {
                contrast = std::max(40, d);
                break;
            }
        }
    }
    for (int y = 0; y < crop.height(); ++y) {
        uchar* row = crop.scanLine(y);
        for (int x = 0; x < crop.width(); ++x) {
            const int d = std::abs(row[x] - background);
            // Overwrites the grey in place, so the distances had to be counted before. At contrast
            // 150 a distance of 75 becomes 128, and 150 or more becomes black.
            row[x] = uchar(255 - std::min(255, d * 255 / contrast));
        }
    }
    clearBorderInk(crop);
    normalised.controls = clearSolidAreas(crop, block.height());
    clearBullets(crop, block.height());
    clearControlMarks(crop, block.height());
    // A block no larger than a control that holds one is the control: a toggle's track, read
    // against its own colour, leaves its rim beside the knob.
    if (!normalised.controls.isEmpty() && isControlSized(crop.size()))
        normalised.controls = {crop.rect()};
    normalised.image = std::move(crop);
    return normalised;
}

PreparedRegion finished(NormalisedBlock normalised, double maxScale) {
    PreparedRegion prepared;
    prepared.source = normalised.source;
    QImage crop = std::move(normalised.image);
    // The frame of a tab, a field or a drop-down made the block as tall as the frame; the text
    // inside is what decides the enlargement, and a block of frame alone holds nothing to read.
    const QRect ink = inkBounds(crop);
    // The null image marks a block with nothing to read; prepareRegions drops such regions.
    if (ink.isEmpty())
        return prepared;
    const QRect kept =
        ink.adjusted(-kContextPixels, -kContextPixels, kContextPixels, kContextPixels)
            .intersected(crop.rect());
    if (kept != crop.rect()) {
        crop = crop.copy(kept);
        // The crop is still at the grey image's size here, so its offset adds directly to source;
        // after scaling it would not.
        prepared.source = QRect(prepared.source.topLeft() + kept.topLeft(), kept.size());
    }

    // Measured without the context pixels: ink 26 pixels high is doubled, 27 is not, if maxScale
    // allows it.
    prepared.scale = preparedScale(ink.height(), maxScale);
    if (prepared.scale != 1.0) {
        const QSize scaled(std::max(1, int(crop.width() * prepared.scale)),
                           std::max(1, int(crop.height() * prepared.scale)));
        crop = crop.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    prepared.margin = kMargin;
    for (const QRect& control : normalised.controls) {
        // Controls follow the same steps as the pixels: with kept starting at 4, a scale of 2 and
        // a margin of 10, a left edge at 12 lands at 26.
        const QRectF scaled(QPointF(control.topLeft() - kept.topLeft()) * prepared.scale,
                            QSizeF(control.size()) * prepared.scale);
        prepared.controls.append(scaled.translated(kMargin, kMargin).toAlignedRect());
    }
    prepared.image =
        QImage(crop.width() + 2 * kMargin, crop.height() + 2 * kMargin, QImage::Format_Grayscale8);
    prepared.image.fill(255);
    for (int y = 0; y < crop.height(); ++y)
        std::copy_n(crop.constScanLine(y), crop.width(),
                    prepared.image.scanLine(y + kMargin) + kMargin);
    return prepared;
}

} // namespace

QRectF PreparedRegion::toSource(const QRectF& rect) const {
    // Margin and shift are in prepared pixels and must come off before dividing by the scale. With
    // source at 100, scale 2, margin 10 and no shift, column 30 maps to 110; fromSource does the
    // reverse.
    return {source.left() + (rect.left() + columnShift - margin) / scale,
            source.top() + (rect.top() + rowShift - margin) / scale, rect.width() / scale,
            rect.height() / scale};
}

double PreparedRegion::rowOf(double sourceY) const {
    return (sourceY - source.top()) * scale + margin - rowShift;
}

QRectF PreparedRegion::fromSource(const QRectF& sourceRect) const {
    return {(sourceRect.left() - source.left()) * scale + margin - columnShift,
            rowOf(sourceRect.top()), sourceRect.width() * scale, sourceRect.height() * scale};
}

PreparedRegion PreparedRegion::area(const QRect& rect) const {
    const QRect kept = rect.intersected(image.rect());
    PreparedRegion piece = *this;
    // The new margin is taken off the shift: a cut at row 50 with margin 10 shifts by 40, so the
    // piece's row 10 maps where row 50 did. Adding to the old shift lets a piece be cut again.
    piece.rowShift = rowShift + kept.top() - margin;
    piece.columnShift = columnShift + kept.left() - margin;
    piece.image =
        QImage(kept.width() + 2 * margin, kept.height() + 2 * margin, QImage::Format_Grayscale8);
    piece.image.fill(255);
    for (int y = 0; y < kept.height(); ++y)
        std::copy_n(image.constScanLine(kept.top() + y) + kept.left(), kept.width(),
                    piece.image.scanLine(y + margin) + margin);
    piece.controls.clear();
    const QPoint moved(margin - kept.left(), margin - kept.top());
    for (const QRect& control : controls) {
        // A control cut by the edge is kept whole, and may reach outside the piece.
        if (control.intersects(kept))
            piece.controls.append(control.translated(moved));
    }
    return piece;
}

PreparedRegion PreparedRegion::rows(int top, int bottom) const {
    top = std::clamp(top, 0, image.height());
    bottom = std::clamp(bottom, top, image.height());
    PreparedRegion piece = *this;
    piece.rowShift = rowShift + top - margin;
    // Full width is copied, side margins included, so columnShift stays as it was. A bottom above
    // top is clamped to it and gives margins alone.
    piece.image = QImage(image.width(), bottom - top + 2 * margin, QImage::Format_Grayscale8);
    piece.image.fill(255);
    for (int y = top; y < bottom; ++y)
        std::copy_n(image.constScanLine(y), image.width(), piece.image.scanLine(y - top + margin));
    piece.controls.clear();
    for (const QRect& control : controls) {
        const QRect moved = control.translated(0, margin - top);
        if (moved.intersects(piece.image.rect()))
            piece.controls.append(moved);
    }
    return piece;
}

PreparedRegion PreparedRegion::resized(double factor) const {
    // The margin is taken off before scaling and put back afterwards, because the mappings expect
    // it at its fixed size whatever the scale.
    const QRect inner = image.rect().adjusted(margin, margin, -margin, -margin);
    if (inner.isEmpty() || factor <= 0)
        return *this;
    const QImage scaled = image.copy(inner).scaled(std::max(1, int(inner.width() * factor)),
                                                   std::max(1, int(inner.height() * factor)),
                                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    PreparedRegion copy = *this;
    copy.scale = scale * factor;
    // Shifts are in prepared pixels, so they grow with the scale; rounding them to whole pixels
    // moves the mapping by at most half a prepared pixel.
    copy.rowShift = int(std::lround(rowShift * factor));
    copy.columnShift = int(std::lround(columnShift * factor));
    copy.image = QImage(scaled.width() + 2 * margin, scaled.height() + 2 * margin,
                        QImage::Format_Grayscale8);
    copy.image.fill(255);
    for (int y = 0; y < scaled.height(); ++y)
        std::copy_n(scaled.constScanLine(y), scaled.width(),
                    copy.image.scanLine(y + margin) + margin);
    copy.controls.clear();
    for (const QRect& control : controls) {
        const QRectF inside = QRectF(control.translated(-margin, -margin));
        copy.controls.append(QRectF(inside.topLeft() * factor, inside.size() * factor)
                                 .translated(margin, margin)
                                 .toAlignedRect());
    }
    return copy;
}

QRect PreparedRegion::inkWithin(const QRect& rect) const {
    // Stricter than the limit in inkBounds, so the pale edges of smoothed strokes do not count.
    constexpr int kDark = 160;
    const QRect area = rect.intersected(image.rect());
    // The bounds start inside out, so top stays below bottom when no dark pixel is found, also for
    // a rect outside the image.
    int top = area.bottom() + 1, bottom = area.top() - 1;
    int left = area.right() + 1, right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            if (row[x] >= kDark)
                continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (top > bottom)
        return rect;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

double preparedScale(int textHeight, double maxScale) {
    // maxScale caps both cases: at 1.5 small text gets 1.5 instead of 2, and at 0.8 even large
    // text is reduced.
    return std::min(textHeight <= kSmallTextHeight ? kSmallTextScale : 1.0, maxScale);
}

bool PreparedRegion::drawsControl(const QRectF& rect, const QString& text) const {
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    return std::any_of(controls.begin(), controls.end(), [&](const QRect& control) {
        // The centre decides, so a word that merely touches a control with its edge is kept as
        // text.
        return QRectF(control).contains(rect.center());
    });
}

PreparedRegion prepareRegion(const QImage& grey, const QRect& block, double maxScale) {
    return finished(normalisedBlock(grey, block), maxScale);
}

QList<PreparedRegion> prepareRegions(const QImage& grey, const QRect& block, double maxScale) {
    NormalisedBlock normalised = normalisedBlock(grey, block);
    const QList<QRect> pieces = findTextRegions(normalised.image);
    QList<PreparedRegion> prepared;
    // With a single piece the finished normalisation is reused. Several are prepared again from
    // the grey image, each with its own background and contrast, after moving them from the crop's
    // pixels to the grey image's.
    if (pieces.size() < 2) {
        prepared.append(finished(std::move(normalised), maxScale));
    } else {
        for (const QRect& piece : pieces)
            prepared.append(
                prepareRegion(grey, piece.translated(normalised.source.topLeft()), maxScale));
    }
    prepared.removeIf([](const PreparedRegion& region) { return region.image.isNull(); });
    return prepared;
}
