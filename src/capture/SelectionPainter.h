// Draws the overlay: the screenshot under its veil, the undimmed selection and what the scene
// puts over them. The veiled and the clear screenshot are composed once, at the pixel size the
// overlay is shown at, so a paint is a blit of the exposed area plus the small decorations.
#pragma once

#include "capture/SelectionScene.h"

#include <QFuture>
#include <QImage>
#include <QPixmap>

class QPainter;

class SelectionPainter {
public:
    // The screenshot is drawn scaled into the bounds.
    SelectionPainter(QImage screenshot, const QSizeF& bounds);

    // Starts composing the two images for this pixel ratio on a worker: the window's first
    // paint comes only once the window manager has mapped the window, and finds them ready.
    void prepareInBackground(qreal devicePixelRatio);
    // Composes the two images for this pixel ratio unless they are ready for it already,
    // taking the worker's when it composed for this ratio.
    void prepare(qreal devicePixelRatio);

    void paint(QPainter& painter, const QRegion& exposed, const SelectionScene& scene) const;

    [[nodiscard]] const QImage& screenshot() const { return screenshot_; }

private:
    void blit(QPainter& painter, const QRect& target, const QPixmap& source) const;
    void paintPart(QPainter& painter, const QRect& area, const SelectionScene& scene) const;

    struct Composed {
        QImage clear;
        QImage veiled;
    };
    [[nodiscard]] static Composed compose(const QImage& screenshot, const QSizeF& bounds,
                                          qreal ratio);

    QImage screenshot_;
    QSizeF bounds_;
    QFuture<Composed> composing_;
    qreal composingRatio_ = 0;
    qreal ratio_ = 0;
    QPixmap clear_;
    QPixmap veiled_;
};

// The border and handle colour.
[[nodiscard]] QColor selectionAccentColor();
