#include "annotation/MosaicPainter.h"

#include "annotation/MosaicFilter.h"
#include "annotation/PaintingHelpers.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

bool isDrawnAlongPoints(const Annotation& mosaic) {
    return mosaic.regionShape() == Annotation::RegionShape::lasso ||
           mosaic.regionShape() == Annotation::RegionShape::brush;
}

// The band's width in display pixels: the record's width, at least 2 painter pixels.
double brushWidthInDisplay(const Annotation& mosaic, double scale) {
    return std::max(mosaic.mosaicBrushWidth(), 2 / scale);
}

// The display rectangle that holds the region.
YUpRect regionBounds(const Annotation& mosaic, double scale) {
    if (!isDrawnAlongPoints(mosaic)) {
        return mosaic.bounds();
    }
    const YUpRect points = boundingRect(mosaic.points());
    return mosaic.regionShape() == Annotation::RegionShape::brush
               ? grownBy(points, brushWidthInDisplay(mosaic, scale) / 2)
               : points;
}

// The part of the filtered copy under a display rectangle, at `scale` times display
// resolution (rounded up). The copy has the source's pixel grid, which may differ from the
// display size only in scale (a high-density source).
QImage filteredPart(const QImage& filtered, const YUpRect& part, const RenderTarget& target,
                    double scale) {
    const double sx = filtered.width() / target.imageSize.width();
    const double sy = filtered.height() / target.imageSize.height();
    const QRectF yDown = toYDown(part, target.imageSize.height());
    if (sx == 1 && sy == 1 && scale == 1) {
        return filtered.copy(yDown.toRect()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    const QSize size(static_cast<int>(std::ceil(part.width() * scale)),
                     static_cast<int>(std::ceil(part.height() * scale)));
    const QRect scaled =
        QRectF(yDown.left() * sx, yDown.top() * sy, yDown.width() * sx, yDown.height() * sy)
            .toAlignedRect();
    return filtered.copy(scaled)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

void MosaicPainter::paint(QPainter& painter, const Annotation& annotation, const QImage& source,
                          const RenderTarget& target) {
    if (isDrawnAlongPoints(annotation) && annotation.points().isEmpty()) {
        return;
    }
    const double k = target.scale();
    // Only the part of the copy under the region is drawn: stretching the whole copy into the
    // target on every redraw would cost a full-image resample per mosaic.
    const YUpRect imageRect{0, 0, target.imageSize.width(), target.imageSize.height()};
    const std::optional<YUpRect> box =
        intersection(integral(grownBy(regionBounds(annotation, k), 1)), imageRect);
    if (!box || box->isEmpty()) {
        return;
    }
    const std::optional<QImage> filtered = filteredImage(annotation, source);
    if (!filtered) {
        return;
    }
    if (!isDrawnAlongPoints(annotation)) {
        QPainterPath path;
        if (annotation.regionShape() == Annotation::RegionShape::ellipse) {
            path.addEllipse(target.mapRect(annotation.bounds()));
        } else {
            path.addRect(target.mapRect(annotation.bounds()));
        }
        const QRectF sourceRect = toYDown(*box, target.imageSize.height());
        const double sx = filtered->width() / target.imageSize.width();
        const double sy = filtered->height() / target.imageSize.height();
        painter.save();
        painter.setClipPath(path, Qt::IntersectClip);
        painter.drawImage(target.mapRect(*box), *filtered,
                          QRectF(sourceRect.left() * sx, sourceRect.top() * sy,
                                 sourceRect.width() * sx, sourceRect.height() * sy));
        painter.restore();
        return;
    }
    // Lassos and brush strokes: the filtered pixels of the part in view, cut out by the
    // region's cached mask, drawn as one image.
    const QRectF view = visiblePainterRect(painter);
    if (view.isEmpty()) {
        return;
    }
    const std::optional<YUpRect> shown = intersection(*box, integral(target.unmapRect(view)));
    if (!shown || shown->isEmpty()) {
        return;
    }
    // Zoomed out, the mask and the cut-out part are made at the painter's resolution: a stroke
    // still being drawn changes on every redraw, and a mask finer than the screen is wasted.
    const double maskScale = std::min(k, 1.0);
    const QImage mask =
        regionMasks_.maskFor(annotation, brushWidthInDisplay(annotation, k), *box, maskScale);
    if (mask.isNull()) {
        return;
    }
    QImage patch = filteredPart(*filtered, *shown, target, maskScale);
    {
        QPainter cut(&patch);
        cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        cut.drawImage(toYDownIn(YUpPoint{box->minX, box->maxY}, *shown, maskScale), mask);
    }
    painter.drawImage(target.mapRect(*shown), patch);
}

std::optional<QString> MosaicPainter::cacheKey(const Annotation& mosaic) {
    const std::optional<int> strength = roundedMosaicStrength(mosaic.mosaicIntensity());
    if (!strength) {
        return std::nullopt;
    }
    return QStringLiteral("%1-%2").arg(toRaw(mosaic.mosaicStyle())).arg(*strength);
}

std::optional<QImage> MosaicPainter::filteredImage(const Annotation& mosaic, const QImage& source) {
    const std::optional<QString> key = cacheKey(mosaic);
    if (!key) {
        return std::nullopt;
    }
    if (std::optional<QImage> cached = filteredCopies_.find(*key, source)) {
        return cached;
    }
    // The filter runs at the rounded strength the key holds, so one key always stands for
    // the same pixels whichever mosaic filled the entry.
    const int strength = *roundedMosaicStrength(mosaic.mosaicIntensity());
    std::optional<QImage> filtered = mosaic.mosaicStyle() == Annotation::MosaicStyle::blur
                                         ? blurImage(source, strength)
                                         : pixellateImage(source, strength);
    if (filtered) {
        filteredCopies_.insert(*key, source, *filtered);
    }
    return filtered;
}
