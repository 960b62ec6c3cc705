#include "annotation/WatermarkDrawing.h"

#include "annotation/PaintingHelpers.h"
#include "annotation/ScaledText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The pattern's cells: positions in a frame centred on the image and turned with the
// pattern, given y-up as the record's angle is (rows are counted from the bottom).
struct PatternGrid {
    double diagonal;
    double stepAcross;
    double stepUp;
    bool staggered;
};

// Calls visit(x, yUp) for every cell of a pattern covering the square of side `diagonal`
// around the centre, so the image is covered whatever the turn; cells whose tile of `tile`
// size cannot reach `visible` (the part of the image the painter shows, in its coordinates
// before the turn) are skipped: the clip would drop them anyway, at the cost of drawing each
// one, and a zoomed canvas shows a small part of a large pattern.
template <typename Visit>
void forEachCell(const PatternGrid& grid, const RenderTarget& target, const QRectF& visible,
                 double degrees, QSizeF tile, Visit&& visit) {
    if (visible.isEmpty()) {
        return;
    }
    const double half = grid.diagonal / 2;
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const double reach = std::hypot(tile.width(), tile.height()) / 2;
    const QRectF image = visible.adjusted(-reach, -reach, reach, reach);
    const QPointF centre = target.rect.center();
    int row = 0;
    for (double y = -half; y <= half; y += grid.stepUp, ++row) {
        const double start = grid.staggered && row % 2 == 1 ? -half + grid.stepAcross / 2 : -half;
        for (double x = start; x <= half; x += grid.stepAcross) {
            // The tile's centre, turned counter-clockwise in y-up terms, on the painter.
            const double cx = x + tile.width() / 2;
            const double cy = y + tile.height() / 2;
            const QPointF onPainter(centre.x() + cx * cosine - cy * sine,
                                    centre.y() - (cx * sine + cy * cosine));
            if (image.contains(onPainter)) {
                visit(x, y);
            }
        }
    }
}

// Saves the painter, clips to the image and moves the origin to `origin`, turned
// counter-clockwise by `degrees` in y-up terms (clockwise on Qt's y-down painter).
void enterWatermarkFrame(QPainter& painter, const RenderTarget& target, QPointF origin,
                         double degrees) {
    painter.save();
    painter.setClipRect(target.rect, Qt::IntersectClip);
    painter.translate(origin);
    painter.rotate(-degrees);
}

double patternTurn(const Annotation& annotation) {
    return annotation.watermarkStyle() == Annotation::WatermarkStyle::diagonal ? annotation.angle()
                                                                               : 0;
}

double watermarkAlpha(const Annotation& annotation) {
    return std::clamp(annotation.opacity() * annotation.fillOpacity(), 0.0, 1.0);
}

QFont watermarkFont(const Annotation& annotation, double scale) {
    return TextMetrics::systemFont(displayFontSize(annotation.fontSize(), 8, scale),
                                   QFont::DemiBold);
}

// A tile's rectangle on the turned painter for a cell given in y-up terms: the cell point is
// the tile's bottom-left corner.
QRectF tileAt(double x, double yUp, QSizeF size) {
    return {QPointF(x, -yUp - size.height()), size};
}

void paintSingleWatermark(QPainter& painter, const Annotation& annotation,
                          const RenderTarget& target) {
    const double k = target.scale();
    const QImage& image = annotation.watermarkImage();
    if (!image.isNull()) {
        const double width = std::max(3 * annotation.fontSize() * k, 24.0);
        const double height = image.height() * width / std::max(image.width(), 1);
        enterWatermarkFrame(painter, target, target.map(annotation.start()), annotation.angle());
        painter.setOpacity(watermarkAlpha(annotation));
        painter.drawImage(QRectF(-width / 2, -height / 2, width, height), image);
        painter.restore();
        return;
    }
    if (annotation.text().isEmpty()) {
        return;
    }
    const ScaledText text(annotation.text(), watermarkFont(annotation, k), k);
    const QSizeF size = text.size();
    enterWatermarkFrame(painter, target, target.map(annotation.start()), annotation.angle());
    text.draw(painter, QPointF(-size.width() / 2, -size.height() / 2),
              withAlpha(annotation.color(), watermarkAlpha(annotation)));
    painter.restore();
}

void paintTiledWatermarkImage(QPainter& painter, const Annotation& annotation, const QImage& image,
                              const RenderTarget& target) {
    if (image.width() <= 0 || image.height() <= 0) {
        return;
    }
    const double k = target.scale();
    const double tileWidth = std::max(3 * annotation.fontSize() * k, 24.0);
    const QSizeF tile(tileWidth, image.height() * tileWidth / image.width());
    const PatternGrid grid{std::hypot(target.rect.width(), target.rect.height()),
                           80 * k + tile.width(), 60 * k + tile.height(),
                           annotation.watermarkStyle() == Annotation::WatermarkStyle::grid};
    if (grid.stepAcross <= 0 || grid.stepUp <= 0) {
        return;
    }
    const double turn = patternTurn(annotation);
    const QRectF visible = visiblePainterRect(painter) & target.rect;
    enterWatermarkFrame(painter, target, target.rect.center(), turn);
    painter.setOpacity(watermarkAlpha(annotation));
    forEachCell(grid, target, visible, turn, tile,
                [&](double x, double y) { painter.drawImage(tileAt(x, y, tile), image); });
    painter.restore();
}

} // namespace

void paintWatermark(QPainter& painter, const Annotation& annotation, const RenderTarget& target) {
    if (!annotation.watermarkTiled()) {
        return paintSingleWatermark(painter, annotation, target);
    }
    if (!annotation.watermarkImage().isNull()) {
        return paintTiledWatermarkImage(painter, annotation, annotation.watermarkImage(), target);
    }
    if (annotation.text().isEmpty()) {
        return;
    }
    const double k = target.scale();
    const ScaledText text(annotation.text(), watermarkFont(annotation, k), k);
    const QSizeF size = text.size();
    const QColor color = withAlpha(annotation.color(), watermarkAlpha(annotation));
    const PatternGrid grid{std::hypot(target.rect.width(), target.rect.height()),
                           std::max(80 * k + size.width(), 60.0),
                           std::max(60 * k + size.height(), 40.0),
                           annotation.watermarkStyle() == Annotation::WatermarkStyle::grid};
    const double turn = patternTurn(annotation);
    const QRectF visible = visiblePainterRect(painter) & target.rect;
    enterWatermarkFrame(painter, target, target.rect.center(), turn);
    QList<QPointF> cells;
    forEachCell(grid, target, visible, turn, size,
                [&](double x, double y) { cells.append(tileAt(x, y, size).topLeft()); });
    text.drawAt(painter, cells, color);
    painter.restore();
}
