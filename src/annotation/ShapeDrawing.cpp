/*
 * Maps an annotation's display bounds to the painter, builds a path there and fills it with a
 * translucent colour. Rectangles and ellipses also get an outline, while highlights and the
 * spotlight are fill only.
 */
#include "annotation/ShapeDrawing.h"

#include "annotation/PaintingHelpers.h"

#include <QPainterPath>

#include <algorithm>

namespace {

// The fill goes first because the stroke is centred on the path: its inner half must lie over the
// fill. The two opacities multiply, so 0.5 fill at 0.8 overall paints at 0.4.
void fillAndStroke(QPainter& painter, const QPainterPath& path, const Annotation& annotation,
                   const RenderTarget& target) {
    const double alpha = std::clamp(annotation.opacity(), 0.0, 1.0);
    if (annotation.fillOpacity() > 0) {
        painter.fillPath(path, withAlpha(annotation.color(), annotation.fillOpacity() * alpha));
    }
    QPen pen(withAlpha(annotation.color(), alpha),
             scaledWidth(annotation.lineWidth(), target.scale()));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.strokePath(path, pen);
}

} // namespace

void paintRectangle(QPainter& painter, const Annotation& annotation, const RenderTarget& target) {
    const QRectF box = target.mapRect(annotation.bounds());
    QPainterPath path;
    if (annotation.cornerRadius() > 0) {
        const double radius = annotation.cornerRadius() * target.scale();
        // Each radius is capped at half its own side, so a 100 by 20 box with radius 30 gets
        // corners 30 wide and 10 high.
        path.addRoundedRect(box, std::min(box.width() / 2, radius),
                            std::min(box.height() / 2, radius));
    } else {
        path.addRect(box);
    }
    fillAndStroke(painter, path, annotation, target);
}

void paintEllipse(QPainter& painter, const Annotation& annotation, const RenderTarget& target) {
    QPainterPath path;
    path.addEllipse(target.mapRect(annotation.bounds()));
    fillAndStroke(painter, path, annotation, target);
}

void paintHighlight(QPainter& painter, const Annotation& annotation, const RenderTarget& target) {
    const QRectF box = target.mapRect(annotation.bounds());
    QPainterPath path;
    if (annotation.regionShape() == Annotation::RegionShape::ellipse) {
        path.addEllipse(box);
    } else {
        path.addRect(box);
    }
    painter.fillPath(
        path, withAlpha(annotation.color(), annotation.opacity() * annotation.fillOpacity()));
}

void paintSpotlight(QPainter& painter, const Annotation& annotation, const RenderTarget& target) {
    const QRectF hole = target.mapRect(annotation.bounds());
    QPainterPath veil;
    // Points in the hole lie inside both shapes, an even count, and stay unfilled.
    veil.setFillRule(Qt::OddEvenFill);
    veil.addRect(target.rect);
    if (annotation.regionShape() == Annotation::RegionShape::ellipse) {
        veil.addEllipse(hole);
    } else {
        veil.addRect(hole);
    }
    painter.save();
    // A hole reaching past the target is inside one shape only out there and would be darkened;
    // the clip cuts that part off.
    painter.setClipRect(target.rect, Qt::IntersectClip);
    painter.fillPath(veil, withAlpha(Qt::black, annotation.dimOpacity()));
    painter.restore();
}
