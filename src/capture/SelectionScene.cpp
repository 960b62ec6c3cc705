/*
 * Turns the interaction state into a description of what to paint, and works out what to repaint
 * when one description replaces another. of() builds a scene; changedRegion() joins the areas
 * decorationRegion() gives for the old and new scenes with the difference of their cut-outs. Those
 * areas must cover all that the painter draws for a decoration, or traces of the old scene stay on
 * screen.
 */
#include "capture/SelectionScene.h"

#include <QFontDatabase>
#include <QFontMetricsF>

namespace {

// The painter insets the text by its own constant of this name; the two must agree or the text
// sits unevenly in its pill.
constexpr qreal labelPaddingX = 6;
constexpr qreal labelPaddingY = 3;
// Wide enough for the thickest stroke plus antialiasing, at any pixel ratio.
constexpr int strokeMargin = 3;
constexpr int handleMargin = 2;

bool isVisible(const QRectF& rect) {
    return rect.width() > 1 && rect.height() > 1;
}

SelectionLabel placedLabel(const QString& text, const QRectF& against, const QRectF& bounds,
                           const QFont& font) {
    // The font must be the one the painter uses, selectionLabelFont(), or the text misses its
    // pill: 60 by 13 points of text make a pill of 72 by 19.
    const QFontMetricsF metrics(font);
    const QSizeF pill(metrics.horizontalAdvance(text) + 2 * labelPaddingX,
                      metrics.height() + 2 * labelPaddingY);
    return {text, labelFrame(against, pill, bounds)};
}

// Rounds outwards before widening: an extent of 10.4 to 20.2 with a margin of 3 becomes 7 to 24.
QRect outward(const QRectF& rect, int margin) {
    return rect.toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

} // namespace

QFont selectionLabelFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    return font;
}

SelectionScene SelectionScene::of(const SelectionInteraction& state, bool dormant,
                                  const QFont& labelFont) {
    SelectionScene scene;
    scene.cutout = state.activeRect();
    if (dormant)
        return scene;

    const auto& hovered = state.hoveredWindow();
    if (!scene.cutout && hovered && isVisible(hovered->viewRect))
        scene.hover = hovered->viewRect;

    const QRectF& bounds = state.bounds();
    if (const auto committed = state.committedSelection()) {
        scene.handles = committed;
        scene.label = placedLabel(sizeLabelText(committed->size()), *committed, bounds, labelFont);
    } else if (const auto band = state.bandRect(); band && isVisible(*band)) {
        scene.label = placedLabel(sizeLabelText(band->size()), *band, bounds, labelFont);
    } else if (hovered) {
        scene.label =
            placedLabel(windowLabelText(hovered->frame), hovered->viewRect, bounds, labelFont);
    }

    // A press or a cut-out removes the crosshair, so it shows only while the pointer looks for a
    // place to start.
    if (state.currentPoint() && !state.isDragging() && !scene.cutout)
        scene.crosshair = state.currentPoint();
    return scene;
}

QRegion SelectionScene::decorationRegion(const QRectF& bounds) const {
    QRegion region;
    if (cutout) {
        const QRect outer = outward(*cutout, strokeMargin);
        // In a cut-out 6 points or less across the two margins meet, inner is invalid and the
        // whole outer rectangle is repainted.
        const QRect inner = cutout->toAlignedRect().adjusted(strokeMargin, strokeMargin,
                                                             -strokeMargin, -strokeMargin);
        // Only the border ring: the inside is the cut-out, which changedRegion compares apart.
        region += inner.isValid() ? QRegion(outer).subtracted(inner) : QRegion(outer);
    }
    if (hover)
        region += outward(*hover, strokeMargin);
    if (handles) {
        const qreal half = selectionHandleDiameter / 2;
        for (const SelectionHandle handle : allSelectionHandles) {
            const QPointF p = handlePoint(handle, *handles);
            region += outward(QRectF(p.x() - half, p.y() - half, 2 * half, 2 * half), handleMargin);
        }
    }
    if (label)
        region += outward(label->pill, handleMargin);
    if (crosshair) {
        const int x = static_cast<int>(crosshair->x());
        const int y = static_cast<int>(crosshair->y());
        const QRect area = bounds.toAlignedRect();
        // At y 100.7 the strip covers 99 to 102, room for the half-point line and its
        // antialiasing.
        region += QRect(area.left(), y - 1, area.width(), 3);
        region += QRect(x - 1, area.top(), 3, area.height());
    }
    return region;
}

QRegion SelectionScene::changedRegion(const SelectionScene& before, const SelectionScene& after,
                                      const QRectF& bounds) {
    QRegion region = before.decorationRegion(bounds) + after.decorationRegion(bounds);
    // Where the cut-outs overlap the picture stays the same, so only the rest is added: one 200
    // wide moved from x 50 to 60 gives the strips 50 to 60 and 250 to 260.
    const QRegion oldCut = before.cutout ? QRegion(before.cutout->toAlignedRect()) : QRegion();
    const QRegion newCut = after.cutout ? QRegion(after.cutout->toAlignedRect()) : QRegion();
    return region + oldCut.xored(newCut);
}
