#include "capture/SelectionPainter.h"

#include "app/hud/ColorWithAlpha.h"

#include <QPainter>
#include <QPainterPath>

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

} // namespace

QColor selectionAccentColor() {
    return QColor(0, 122, 255);
}

SelectionPainter::SelectionPainter(QImage screenshot, const QSizeF& bounds)
    : screenshot_(std::move(screenshot))
    , bounds_(bounds) {}

void SelectionPainter::prepare(qreal ratio) {
    if (ratio == ratio_ && !veiled_.isNull())
        return;
    ratio_ = ratio;
    const QSize pixels = (bounds_ * ratio).toSize();
    // Opaque, so each paint is a plain copy into the window's buffer.
    QImage clear = screenshot_.size() == pixels
                       ? screenshot_.convertToFormat(QImage::Format_RGB32)
                       : screenshot_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    QImage veiled = clear;
    {
        QPainter veil(&veiled);
        veil.fillRect(veiled.rect(), withAlpha(Qt::black, veilAlpha));
    }
    clear_ = QPixmap::fromImage(std::move(clear));
    clear_.setDevicePixelRatio(ratio);
    veiled_ = QPixmap::fromImage(std::move(veiled));
    veiled_.setDevicePixelRatio(ratio);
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
    blit(painter, area, veiled_);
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
