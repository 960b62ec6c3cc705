#include "annotation/StepDrawing.h"

#include "annotation/PaintingHelpers.h"
#include "annotation/ScaledText.h"

#include <QPainterPath>

#include <algorithm>

namespace {

// Draws the text centred on `centre`, laid out in display pixels and scaled by `scale`.
void drawCentred(QPainter& painter, const QString& text, const QFont& font, double scale,
                 QPointF centre, const QColor& color) {
    const ScaledText block(text, font, scale);
    const QSizeF size = block.size();
    block.draw(painter, centre - QPointF(size.width() / 2, size.height() / 2), color);
}

void drawStepLabel(QPainter& painter, const Annotation& annotation, double badgeScale,
                   const RenderTarget& target) {
    const QString label = annotation.stepLabel();
    if (label.isEmpty()) {
        return;
    }
    const QRectF plate = target.mapRect(annotation.stepLabelRect(target.imageSize.width()));
    if (plate.width() <= 0) {
        return;
    }
    const double alpha = std::clamp(annotation.opacity(), 0.0, 1.0);
    QPainterPath capsule;
    capsule.addRoundedRect(plate, plate.height() / 2, plate.height() / 2);
    painter.fillPath(capsule, withAlpha(Qt::black, 0.62 * alpha));
    // The plate was sized for a font of at least 9 display pixels; the label is drawn with at
    // least 9 painter units, so it stays legible when zoomed out.
    const QFont font = TextMetrics::systemFont(
        displayFontSize(0.5 * annotation.badgeSize(), 9, badgeScale), QFont::Medium);
    drawCentred(painter, label, font, badgeScale, plate.center(), withAlpha(Qt::white, alpha));
}

} // namespace

void paintStepBadge(QPainter& painter, const Annotation& annotation, const RenderTarget& target) {
    const QRectF badge = target.mapRect(annotation.bounds());
    const double badgeScale = badge.width() / std::max(annotation.badgeSize(), 1.0);
    QPainterPath disc;
    disc.addEllipse(badge);
    painter.fillPath(disc, withAlpha(annotation.color(), annotation.opacity()));

    QPainterPath ring;
    ring.addEllipse(badge.adjusted(badgeScale, badgeScale, -badgeScale, -badgeScale));
    painter.strokePath(ring, QPen(withAlpha(Qt::white, 0.9), std::max(2 * badgeScale, 1.0)));

    if (badgeScale <= 0) {
        // A badge without size shows no number; its label still follows the image's scale.
        drawStepLabel(painter, annotation, target.scale(), target);
        return;
    }
    // 0.45 of the badge's height, in the badge's own display pixels.
    const QFont numberFont =
        TextMetrics::systemFont(0.45 * badge.height() / badgeScale, QFont::DemiBold);
    drawCentred(painter, QString::number(annotation.number()), numberFont, badgeScale,
                badge.center(), Qt::white);
    drawStepLabel(painter, annotation, badgeScale, target);
}
