#include "annotation/AnnotationRenderer.h"

#include "annotation/MosaicFilter.h"

void AnnotationRenderer::draw(QPainter& painter, const Annotation& annotation, const QImage& source,
                              const RenderTarget& target) {
    if (!target.isDrawable()) {
        return;
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    switch (annotation.kind()) {
    case Annotation::Kind::rectangle:
        return drawRectangle(painter, annotation, target);
    case Annotation::Kind::ellipse:
        return drawEllipse(painter, annotation, target);
    case Annotation::Kind::line:
        return drawLine(painter, annotation, target);
    case Annotation::Kind::arrow:
        return drawArrow(painter, annotation, target);
    case Annotation::Kind::freehand:
        return drawFreehand(painter, annotation, target);
    case Annotation::Kind::text:
        return drawText(painter, annotation, target);
    case Annotation::Kind::emoji:
        return drawEmoji(painter, annotation, target);
    case Annotation::Kind::highlight:
        return drawHighlight(painter, annotation, target);
    case Annotation::Kind::spotlight:
        return drawSpotlight(painter, annotation, target);
    case Annotation::Kind::mosaic:
        return drawMosaic(painter, annotation, source, target);
    case Annotation::Kind::step:
        return drawStep(painter, annotation, target);
    case Annotation::Kind::watermark:
        return drawWatermark(painter, annotation, target);
    }
}

void AnnotationRenderer::drawAll(QPainter& painter, const QList<Annotation>& annotations,
                                 const QImage& source, const RenderTarget& target) {
    painter.save();
    painter.setClipRect(target.rect, Qt::IntersectClip);
    for (const Annotation& annotation : annotations) {
        draw(painter, annotation, source, target);
    }
    painter.restore();
}

std::optional<QString> AnnotationRenderer::mosaicCacheKey(const Annotation& mosaic) {
    const std::optional<int> strength = roundedMosaicStrength(mosaic.mosaicIntensity());
    if (!strength) {
        return std::nullopt;
    }
    return QStringLiteral("%1-%2").arg(toRaw(mosaic.mosaicStyle())).arg(*strength);
}

std::optional<QImage> AnnotationRenderer::filteredImage(const Annotation& mosaic,
                                                        const QImage& source) {
    const std::optional<QString> key = mosaicCacheKey(mosaic);
    if (!key) {
        return std::nullopt;
    }
    if (std::optional<QImage> cached = mosaicCache_.find(*key, source)) {
        return cached;
    }
    // The filter runs at the rounded strength the key holds, so one key always stands for
    // the same pixels whichever mosaic filled the entry.
    const int strength = *roundedMosaicStrength(mosaic.mosaicIntensity());
    std::optional<QImage> filtered = mosaic.mosaicStyle() == Annotation::MosaicStyle::blur
                                         ? blurImage(source, strength)
                                         : pixellateImage(source, strength);
    if (filtered) {
        mosaicCache_.insert(*key, source, *filtered);
    }
    return filtered;
}

QImage flattenAnnotations(const QImage& displayImage, const QList<Annotation>& annotations) {
    QImage flattened = displayImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Display pixels are image pixels: a pixel ratio carried by the source (a file named
    // "@2x") would make the painter draw every annotation scaled by it.
    flattened.setDevicePixelRatio(1);
    if (flattened.isNull() || annotations.isEmpty()) {
        return flattened;
    }
    AnnotationRenderer renderer;
    QPainter painter(&flattened);
    renderer.drawAll(painter, annotations, displayImage,
                     RenderTarget{QRectF(QPointF(0, 0), QSizeF(displayImage.size())),
                                  QSizeF(displayImage.size())});
    return flattened;
}
