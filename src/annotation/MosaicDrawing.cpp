// Mosaic regions: the filtered copy of the whole image, shown only inside the region.
#include "annotation/AnnotationRenderer.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace {

// The region on the painter, and the display rectangle that holds it.
struct MosaicRegion {
    QPainterPath path;
    YUpRect displayBounds;
};

std::optional<MosaicRegion> regionOf(const Annotation& mosaic, const RenderTarget& target) {
    const QList<YUpPoint>& points = mosaic.points();
    switch (mosaic.regionShape()) {
    case Annotation::RegionShape::lasso:
    case Annotation::RegionShape::brush: {
        if (points.isEmpty()) {
            return std::nullopt;
        }
        QPainterPath path(target.map(points.front()));
        for (qsizetype i = 1; i < points.size(); ++i) {
            path.lineTo(target.map(points[i]));
        }
        if (mosaic.regionShape() == Annotation::RegionShape::lasso) {
            // Non-zero winding: a lasso that crosses itself still covers every loop.
            path.closeSubpath();
            path.setFillRule(Qt::WindingFill);
            return MosaicRegion{path, boundingRect(points)};
        }
        const double width = std::max(target.scale() * mosaic.mosaicBrushWidth(), 2.0);
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        // The outline of the band overlaps itself wherever the stroke turns or crosses, and
        // non-zero winding already fills every overlap: merging the overlaps into one outline
        // would cost time growing with the square of the stroke's length, on every redraw.
        QPainterPath band = stroker.createStroke(path);
        band.setFillRule(Qt::WindingFill);
        return MosaicRegion{band, grownBy(boundingRect(points), width / target.scale() / 2)};
    }
    case Annotation::RegionShape::rectangle:
    case Annotation::RegionShape::ellipse:
        break;
    }
    const YUpRect box = mosaic.bounds();
    QPainterPath path;
    if (mosaic.regionShape() == Annotation::RegionShape::ellipse) {
        path.addEllipse(target.mapRect(box));
    } else {
        path.addRect(target.mapRect(box));
    }
    return MosaicRegion{path, box};
}

} // namespace

void AnnotationRenderer::drawMosaic(QPainter& painter, const Annotation& annotation,
                                    const QImage& source, const RenderTarget& target) {
    const std::optional<MosaicRegion> region = regionOf(annotation, target);
    if (!region) {
        return;
    }
    // Only the part of the copy under the region is drawn: stretching the whole copy into the
    // target on every redraw would cost a full-image resample per mosaic.
    const YUpRect imageRect{0, 0, target.imageSize.width(), target.imageSize.height()};
    const std::optional<YUpRect> visible =
        intersection(integral(grownBy(region->displayBounds, 1)), imageRect);
    if (!visible || visible->isEmpty()) {
        return;
    }
    const std::optional<QImage> filtered = filteredImage(annotation, source);
    if (!filtered) {
        return;
    }
    // The copy has the source's pixel grid; the display size may differ from it only in
    // scale (a high-density source), so map the visible part proportionally.
    const double sx = filtered->width() / target.imageSize.width();
    const double sy = filtered->height() / target.imageSize.height();
    const QRectF sourceRect = toYDown(*visible, target.imageSize.height());
    painter.save();
    painter.setClipPath(region->path, Qt::IntersectClip);
    painter.drawImage(target.mapRect(*visible), *filtered,
                      QRectF(sourceRect.left() * sx, sourceRect.top() * sy, sourceRect.width() * sx,
                             sourceRect.height() * sy));
    painter.restore();
}
