/*
 * Paints marks by handing each one to the painting function for its kind. Drawing a list wraps
 * those calls in one saved painter state and a clip to the target. Flattening runs the same list
 * drawing onto a converted copy of the picture, with a target of the picture's own size. Mosaics
 * alone also receive the source image, and they go through a member that lives as long as the
 * renderer.
 */
#include "annotation/AnnotationRenderer.h"

#include "annotation/LineDrawing.h"
#include "annotation/ShapeDrawing.h"
#include "annotation/StepDrawing.h"
#include "annotation/TextDrawing.h"
#include "annotation/WatermarkDrawing.h"

void AnnotationRenderer::draw(QPainter& painter, const Annotation& annotation, const QImage& source,
                              const RenderTarget& target) {
    if (!target.isDrawable()) {
        return;
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    switch (annotation.kind()) {
    case Annotation::Kind::rectangle:
        return paintRectangle(painter, annotation, target);
    case Annotation::Kind::ellipse:
        return paintEllipse(painter, annotation, target);
    case Annotation::Kind::line:
        return paintLine(painter, annotation, target);
    case Annotation::Kind::arrow:
        return paintArrow(painter, annotation, target);
    case Annotation::Kind::freehand:
        return paintFreehand(painter, annotation, target);
    case Annotation::Kind::text:
        return paintText(painter, annotation, target);
    case Annotation::Kind::emoji:
        return paintEmoji(painter, annotation, target);
    case Annotation::Kind::highlight:
        return paintHighlight(painter, annotation, target);
    case Annotation::Kind::spotlight:
        return paintSpotlight(painter, annotation, target);
    case Annotation::Kind::mosaic:
        return mosaics_.paint(painter, annotation, source, target);
    case Annotation::Kind::step:
        return paintStepBadge(painter, annotation, target);
    case Annotation::Kind::watermark:
        return paintWatermark(painter, annotation, target);
    }
}

void AnnotationRenderer::drawAll(QPainter& painter, const QList<Annotation>& annotations,
                                 const QImage& source, const RenderTarget& target) {
    // One save covers the whole list, so pens and brushes left by one mark are still set when the
    // next is painted; each painting function must set what it needs.
    painter.save();
    // Intersecting keeps a clip the caller has already set; replacing it would let marks spill
    // outside that.
    painter.setClipRect(target.rect, Qt::IntersectClip);
    for (const Annotation& annotation : annotations) {
        draw(painter, annotation, source, target);
    }
    painter.restore();
}

QImage flattenAnnotations(const QImage& displayImage, const QList<Annotation>& annotations) {
    QImage flattened = displayImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Display pixels are image pixels: a pixel ratio carried by the source (a file named
    // "@2x") would make the painter draw every annotation scaled by it.
    flattened.setDevicePixelRatio(1);
    // A null picture stays null after conversion and cannot be painted on, so it is returned
    // before a painter is opened.
    if (flattened.isNull() || annotations.isEmpty()) {
        return flattened;
    }
    AnnotationRenderer renderer;
    QPainter painter(&flattened);
    // The untouched display image is the source while the marks land on the copy, so a mosaic
    // filters the picture without the marks drawn before it.
    renderer.drawAll(painter, annotations, displayImage,
                     RenderTarget{QRectF(QPointF(0, 0), QSizeF(displayImage.size())),
                                  QSizeF(displayImage.size())});
    return flattened;
}
