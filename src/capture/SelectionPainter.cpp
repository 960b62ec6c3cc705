#include "capture/SelectionPainter.h"

#include "app/hud/ColorWithAlpha.h"
#include "platform/RowBands.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <optional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr qreal veilAlpha = 0.45;
constexpr qreal borderWidth = 1.5;
constexpr qreal hoverFillAlpha = 0.08;
constexpr qreal hoverBorderWidth = 2;
constexpr qreal crosshairAlpha = 0.35;
constexpr qreal crosshairWidth = 0.5;
constexpr qreal labelAlpha = 0.78;
constexpr qreal labelRadius = 5;
constexpr qreal labelPaddingX = 6;
// A hover's or a selection's repaint is a few rows: a band of its own would cost more than it
// saves.
constexpr int kMinimumRowsPerBand = 64;

// Four straight bands centred on the edges: a stroked path of a screen-sized rectangle costs
// a rasterised outline on every paint, the bands are plain fills.
void drawBorder(QPainter& painter, const QRectF& r, qreal width) {
    const qreal half = width / 2;
    const QColor color = selectionAccentColor();
    painter.fillRect(QRectF(r.left() - half, r.top() - half, r.width() + width, width), color);
    painter.fillRect(QRectF(r.left() - half, r.bottom() - half, r.width() + width, width), color);
    painter.fillRect(QRectF(r.left() - half, r.top() + half, width, r.height() - width), color);
    painter.fillRect(QRectF(r.right() - half, r.top() + half, width, r.height() - width), color);
}

void drawHandles(QPainter& painter, const QRectF& selection) {
    const qreal half = selectionHandleDiameter / 2;
    painter.setPen(QPen(selectionAccentColor(), borderWidth));
    painter.setBrush(Qt::white);
    for (const SelectionHandle handle : allSelectionHandles) {
        const QPointF p = handlePoint(handle, selection);
        painter.drawEllipse(QRectF(p.x() - half, p.y() - half, 2 * half, 2 * half));
    }
}

void drawLabel(QPainter& painter, const SelectionLabel& label) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(Qt::black, labelAlpha));
    painter.drawRoundedRect(label.pill, labelRadius, labelRadius);
    painter.setFont(selectionLabelFont());
    painter.setPen(Qt::white);
    painter.drawText(label.pill.adjusted(labelPaddingX, 0, -labelPaddingX, 0),
                     Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, label.text);
}

QColor veilColor() {
    return withAlpha(Qt::black, veilAlpha);
}

// How much of each channel shows through the veil, out of 255.
quint32 veilTransmission() {
    static const quint32 transmission = 255 - quint32(qAlpha(veilColor().rgba()));
    return transmission;
}

// Each channel times the transmission over 255, rounded as the painter's own blend rounds, so
// the veil looks the same whichever way it is drawn.
QRgb veiled(QRgb pixel, quint32 keep) {
    quint32 redBlue = (pixel & 0xff00ff) * keep;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 green = ((pixel >> 8) & 0xff) * keep;
    green = ((green + (green >> 8) + 0x80) >> 8) & 0xff;
    return 0xff000000u | redBlue | (green << 8);
}

// Four pixels at a time where the processor has 128-bit vectors, each channel widened to 16
// bits: as fast as a plain copy of the row.
void veilRow(const QRgb* in, QRgb* out, int count, quint32 keep) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i factor = _mm_set1_epi16(short(keep));
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    const __m128i zero = _mm_setzero_si128();
    const auto scale = [&](__m128i channels) {
        const __m128i product = _mm_mullo_epi16(channels, factor);
        const __m128i rounded =
            _mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), half);
        return _mm_srli_epi16(rounded, 8);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i result = _mm_packus_epi16(scale(_mm_unpacklo_epi8(pixels, zero)),
                                                scale(_mm_unpackhi_epi8(pixels, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(result, opaque));
    }
#endif
    for (; x < count; ++x)
        out[x] = veiled(in[x], keep);
}

bool onWholePixels(const QRectF& rect) {
    const auto whole = [](qreal value) { return qAbs(value - qRound(value)) < 1e-6; };
    return whole(rect.left()) && whole(rect.top()) && whole(rect.right()) && whole(rect.bottom());
}

// The painter's own pixels, when they are an image the area's screenshot pixels map onto one to
// one, with the rectangle the area covers there; none for any other painter (a printer, a
// rotated one, one that scales the screenshot).
std::optional<std::pair<QImage*, QRect>> pixelsUnder(QPainter& painter, const QRect& area,
                                                     qreal ratio) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    if (image->format() != QImage::Format_RGB32 &&
        image->format() != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || !qFuzzyCompare(transform.m11(), ratio) ||
        !qFuzzyCompare(transform.m22(), ratio))
        return std::nullopt;
    const QRectF target = transform.mapRect(QRectF(area));
    if (!onWholePixels(target))
        return std::nullopt;
    return std::pair(image, target.toRect());
}

} // namespace

QColor selectionAccentColor() {
    return QColor(0, 122, 255);
}

SelectionPainter::SelectionPainter(QImage screenshot, const QSizeF& bounds)
    : screenshot_(std::move(screenshot))
    , bounds_(bounds) {}

void SelectionPainter::prepare(qreal ratio) {
    if (ratio == ratio_ && !clear_.isNull())
        return;
    ratio_ = ratio;
    const QSize pixels = (bounds_ * ratio).toSize();
    // Opaque, so each paint is a plain copy into the window's buffer.
    clearPixels_ = screenshot_.size() == pixels
                       ? screenshot_.convertToFormat(QImage::Format_RGB32)
                       : screenshot_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    clearPixels_.setDevicePixelRatio(ratio);
    // Shares the image's pixels.
    clear_ = QPixmap::fromImage(clearPixels_);
    veiled_ = QPixmap();
}

void SelectionPainter::paintVeiled(QPainter& painter, const QRect& area) const {
    if (const auto pixels = pixelsUnder(painter, area, ratio_)) {
        auto [image, target] = *pixels;
        const QRect from =
            QRectF(QPointF(area.topLeft()) * ratio_, QSizeF(area.size()) * ratio_).toAlignedRect();
        // Cut to both images, the same amount on both sides.
        const QRect inside =
            target.intersected(image->rect())
                .intersected(clearPixels_.rect().translated(target.topLeft() - from.topLeft()));
        const QPoint shift = from.topLeft() - target.topLeft();
        // Written where the painter writes, without detaching the image from the memory it
        // paints into (a window's buffer is such an image).
        auto* const bits = const_cast<uchar*>(image->constBits());
        const quint32 keep = veilTransmission();
        const qsizetype outStride = image->bytesPerLine();
        forEachRowBand(inside.height(), kMinimumRowsPerBand, [&](int first, int count) {
            for (int y = inside.top() + first; y < inside.top() + first + count; ++y) {
                const auto* in =
                    reinterpret_cast<const QRgb*>(clearPixels_.constScanLine(y + shift.y())) +
                    inside.left() + shift.x();
                auto* out =
                    reinterpret_cast<QRgb*>(bits + qsizetype(y) * outStride) + inside.left();
                veilRow(in, out, inside.width(), keep);
            }
        });
        return;
    }
    if (veiled_.isNull()) {
        QImage veiled = clearPixels_.copy();
        QPainter(&veiled).fillRect(veiled.rect(), veilColor());
        veiled_ = QPixmap::fromImage(std::move(veiled));
        veiled_.setDevicePixelRatio(ratio_);
    }
    blit(painter, area, veiled_);
}

void SelectionPainter::blit(QPainter& painter, const QRect& target, const QPixmap& source) const {
    const QRectF sourceRect(QPointF(target.topLeft()) * ratio_, QSizeF(target.size()) * ratio_);
    painter.drawPixmap(QRectF(target), source, sourceRect);
}

void SelectionPainter::paint(QPainter& painter, const QRegion& exposed,
                             const SelectionScene& scene) const {
    // One rectangle at a time under a plain rectangular clip: under a clip of many rectangles
    // the raster engine blends span by span, on worker threads, many times slower than a copy.
    for (const QRect& rect : exposed) {
        painter.save();
        painter.setClipRect(rect);
        paintPart(painter, rect, scene);
        painter.restore();
    }
}

void SelectionPainter::paintPart(QPainter& painter, const QRect& area,
                                 const SelectionScene& scene) const {
    paintVeiled(painter, area);
    if (scene.cutout) {
        // The partly covered pixels at a fractional edge lie under the border.
        const QRect clearArea = area.intersected(scene.cutout->toAlignedRect());
        if (!clearArea.isEmpty())
            blit(painter, clearArea, clear_);
        drawBorder(painter, *scene.cutout, borderWidth);
    }
    if (scene.hover) {
        painter.fillRect(*scene.hover, withAlpha(selectionAccentColor(), hoverFillAlpha));
        drawBorder(painter, *scene.hover, hoverBorderWidth);
    }

    painter.setRenderHint(QPainter::Antialiasing);
    if (scene.handles && area.intersects(scene.handles->toAlignedRect().adjusted(-8, -8, 8, 8)))
        drawHandles(painter, *scene.handles);
    if (scene.label && area.intersects(scene.label->pill.toAlignedRect()))
        drawLabel(painter, *scene.label);
    if (scene.crosshair) {
        painter.setPen(QPen(withAlpha(Qt::white, crosshairAlpha), crosshairWidth));
        const QRectF bounds(QPointF(0, 0), bounds_);
        painter.drawLine(QPointF(bounds.left(), scene.crosshair->y()),
                         QPointF(bounds.right(), scene.crosshair->y()));
        painter.drawLine(QPointF(scene.crosshair->x(), bounds.top()),
                         QPointF(scene.crosshair->x(), bounds.bottom()));
    }
}
