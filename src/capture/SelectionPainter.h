// Draws the overlay: the screenshot under its veil, the undimmed selection and what the scene
// puts over them. The screenshot is scaled once to the pixel size the overlay is shown at (a
// screenshot of the screen it covers already has it), so a paint is a blit of the exposed area
// plus the small decorations. The veil is drawn straight from the screenshot into the window's
// pixels, in one pass: no veiled copy of the screen is made in fresh memory (33 MB at 4K) before
// the first frame can go.
#pragma once

#include "capture/SelectionScene.h"

#include <QImage>
#include <QPixmap>

class QPainter;

class SelectionPainter {
public:
    // The screenshot is drawn scaled into the bounds.
    SelectionPainter(QImage screenshot, const QSizeF& bounds);

    // Scales the screenshot for this pixel ratio unless it is ready for it already.
    void prepare(qreal devicePixelRatio);

    void paint(QPainter& painter, const QRegion& exposed, const SelectionScene& scene) const;

    [[nodiscard]] const QImage& screenshot() const { return screenshot_; }

private:
    void blit(QPainter& painter, const QRect& target, const QPixmap& source) const;
    // The area under the veil: written into the painter's pixels where they are an image the
    // screenshot maps onto pixel for pixel (a window's buffer, an image in a test), else drawn
    // from a veiled copy composed once for such painters.
    void paintVeiled(QPainter& painter, const QRect& area) const;
    void paintPart(QPainter& painter, const QRect& area, const SelectionScene& scene) const;

    QImage screenshot_;
    QSizeF bounds_;
    qreal ratio_ = 0;
    QImage clearPixels_;
    QPixmap clear_;
    mutable QPixmap veiled_;
};

// The border and handle colour.
[[nodiscard]] QColor selectionAccentColor();
