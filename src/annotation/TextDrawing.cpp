/*
 * Paints text annotations and emoji through ScaledText, at a place and scale taken from the render
 * target. Both entry points build a font in display pixels, map the annotation's start to painter
 * coordinates and then draw. Horizontal text is measured first, because its background is sized
 * from the block and has to be painted before the glyphs that lie on it. Vertical text goes cell
 * by cell and returns before the background step.
 */
#include "annotation/TextDrawing.h"

#include "annotation/PaintingHelpers.h"
#include "annotation/ScaledText.h"
#include "annotation/VerticalText.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Vertical text is laid out in display pixels at the drawn font size and scaled like the
// horizontal block, so its cells follow the unrounded size, as the record's bounds do.
void drawVerticalText(QPainter& painter, const Annotation& annotation, const QFont& font,
                      double fontSize, QPointF topLeft, double scale, const QColor& color) {
    const VerticalTextLayout layout = layoutVerticalText(annotation.text(), fontSize);
    const double cell = layout.cellSide * scale;
    for (const VerticalTextLayout::Cell& entry : layout.cells) {
        const ScaledText glyph(entry.character, font, scale);
        const QSizeF size = glyph.size();
        // With a font size of 20 and a scale of 2 the cell side is 25 * 2 = 50, so column 1, row 2
        // starts at topLeft + (50, 100).
        const QPointF cellTopLeft = topLeft + QPointF(static_cast<double>(entry.column) * cell,
                                                      static_cast<double>(entry.row) * cell);
        // Centres the glyph in its cell: a 40 by 46 glyph in a cell of 50 moves by (5, 2). A glyph
        // larger than the cell gets a negative offset and overhangs equally on both sides.
        glyph.draw(painter,
                   cellTopLeft + QPointF((cell - size.width()) / 2, (cell - size.height()) / 2),
                   color);
    }
}

void drawTextBackground(QPainter& painter, const Annotation& annotation, const QRectF& textRect,
                        double fontSize, const RenderTarget& target) {
    const std::optional<YUpRect> explicitRect = annotation.textBackgroundRect();
    const std::optional<QColor> explicitColor = annotation.textBackgroundColor();
    // An explicit background needs both the rectangle and the colour; with only one of them the
    // code falls through to the rounded plate. This branch does not consult
    // textBackgroundOpacity().
    if (explicitRect && explicitColor) {
        painter.fillRect(target.mapRect(*explicitRect),
                         withAlpha(*explicitColor, annotation.opacity()));
        return;
    }
    if (annotation.textBackgroundOpacity() <= 0) {
        return;
    }
    // fontSize is already in painter pixels here, since paintText passes it multiplied by the
    // scale. A value of 20 widens the plate by 4 on the left and right and by 2.4 above and below.
    const QRectF plate =
        textRect.adjusted(-0.2 * fontSize, -0.12 * fontSize, 0.2 * fontSize, 0.12 * fontSize);
    // Half the plate height caps the radius, so the corner arcs cannot overlap on a low plate.
    const double radius = std::min(0.35 * fontSize, plate.height() / 2);
    QPainterPath path;
    path.addRoundedRect(plate, radius, radius);
    painter.fillPath(
        path, withAlpha(Qt::black, annotation.opacity() * annotation.textBackgroundOpacity()));
}

} // namespace

void paintText(QPainter& painter, const Annotation& annotation, const RenderTarget& target) {
    // Nothing to read, nothing drawn: not even a plate or an explicit background.
    if (annotation.text().isEmpty()) {
        return;
    }
    const double k = target.scale();
    const double fontSize = displayFontSize(annotation.fontSize(), 1, k);
    const QFont font = TextMetrics::systemFont(fontSize, QFont::Normal);
    const QColor color = withAlpha(annotation.color(), annotation.opacity());
    const QPointF topLeft = target.map(annotation.start());
    if (annotation.textOrientation() == Annotation::TextOrientation::vertical) {
        drawVerticalText(painter, annotation, font, fontSize, topLeft, k, color);
        return;
    }
    // The lower limit is one painter pixel expressed in display pixels, for example 0.5 at a scale
    // of 2.
    const double wrapWidth = std::max(annotation.textMaxWidth(), 1 / k);
    const ScaledText text(annotation.text(), font, k, wrapWidth);
    const QSizeF block = text.displaySize();
    // Rounds up in display pixels before scaling, so a width of 40.3 at a scale of 2 becomes 41 *
    // 2 = 82. Each side is at least one painter pixel.
    const QRectF textRect(topLeft, QSizeF(std::max(std::ceil(block.width()) * k, 1.0),
                                          std::max(std::ceil(block.height()) * k, 1.0)));
    drawTextBackground(painter, annotation, textRect, fontSize * k, target);
    text.draw(painter, topLeft, color);
}

void paintEmoji(QPainter& painter, const Annotation& annotation, const RenderTarget& target) {
    const double k = target.scale();
    QFont font = TextMetrics::systemFont(displayFontSize(annotation.fontSize(), 1, k));
    // The whole text in the colour font, whatever its clusters: a smiling face that would
    // show as text inside a sentence is asked for as an emoji here.
    font.setFamilies({TextMetrics::emojiFontFamily()});
    const ScaledText emoji(TextMetrics::withoutPresentationSelectors(annotation.text()), font, k);
    const QPointF centre = target.map(annotation.start());
    const QSizeF size = emoji.size();
    painter.save();
    // Opacity is set on the painter because colour glyphs bring their own colours; the black
    // passed to draw() is opaque. restore() brings back the caller's opacity.
    painter.setOpacity(std::clamp(annotation.opacity(), 0.0, 1.0));
    emoji.draw(painter, centre - QPointF(size.width() / 2, size.height() / 2), Qt::black);
    painter.restore();
}
