// Draws the overlay: the screenshot under its veil, the undimmed selection and what the scene
// puts over them. The veiled and the clear screenshot are composed once, at the pixel size the
// overlay is shown at, so a paint is a blit of the exposed area plus the small decorations.
#pragma once

#include "capture/SelectionScene.h"

#include <QImage>
#include <QPixmap>

class QPainter;

class SelectionPainter {
public:
    // The screenshot is drawn scaled into the bounds.
    SelectionPainter(QImage screenshot, const QSizeF& bounds);

    // Composes the two images for this pixel ratio unless they are ready for it already.
    void prepare(qreal devicePixelRatio);

    void paint(QPainter& painter, const QRegion& exposed, const SelectionScene& scene) const;

    [[nodiscard]] const QImage& screenshot() const { return screenshot_; }

private:
    void blit(QPainter& painter, const QRect& target, const QPixmap& source) const;
    void paintPart(QPainter& painter, const QRect& area, const SelectionScene& scene) const;

    QImage screenshot_;
    QSizeF bounds_;
    qreal ratio_ = 0;
    QPixmap clear_;
    QPixmap veiled_;
};

// The border and handle colour.
[[nodiscard]] QColor selectionAccentColor();
