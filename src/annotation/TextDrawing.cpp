// Type on the image: text annotations (horizontal and vertical) and emoji.
#include "annotation/AnnotationRenderer.h"
#include "annotation/PaintingHelpers.h"
#include "annotation/ScaledText.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double verticalCellFactor = 1.25;

// Vertical text: one character per square cell; the first line is the rightmost column and
// each line runs downwards from the block's top edge.
void drawVerticalText(QPainter& painter, const Annotation& annotation, const QFont& font,
                      double fontSize, QPointF topLeft, double scale, const QColor& color) {
    // Cells follow the unrounded size, as the record's own measured bounds do.
    const double cell = verticalCellFactor * fontSize * scale;
    const QStringList lines = annotation.text().split(u'\n');
    const auto columns = static_cast<double>(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double left = topLeft.x() + (columns - 1 - static_cast<double>(i)) * cell;
        double top = topLeft.y();
        for (const QString& character : TextMetrics::graphemes(lines[i])) {
            const ScaledText glyph(character, font, scale);
            const QSizeF size = glyph.size();
            glyph.draw(painter,
                       {left + (cell - size.width()) / 2, top + (cell - size.height()) / 2}, color);
            top += cell;
        }
    }
}

void drawTextBackground(QPainter& painter, const Annotation& annotation, const QRectF& textRect,
                        double fontSize, const RenderTarget& target) {
    const std::optional<YUpRect> explicitRect = annotation.textBackgroundRect();
    const std::optional<QColor> explicitColor = annotation.textBackgroundColor();
    if (explicitRect && explicitColor) {
        painter.fillRect(target.mapRect(*explicitRect),
                         colorAtAlpha(*explicitColor, annotation.opacity()));
        return;
    }
    if (annotation.textBackgroundOpacity() <= 0) {
        return;
    }
    const QRectF plate =
        textRect.adjusted(-0.2 * fontSize, -0.12 * fontSize, 0.2 * fontSize, 0.12 * fontSize);
    const double radius = std::min(0.35 * fontSize, plate.height() / 2);
    QPainterPath path;
    path.addRoundedRect(plate, radius, radius);
    painter.fillPath(
        path, colorAtAlpha(Qt::black, annotation.opacity() * annotation.textBackgroundOpacity()));
}

// The emoji presentation selector asks for what the colour font gives anyway. The font
// itself does not map it, so Qt's fallback hands it to a text font, which splits a joined
// sequence (a keycap, a rainbow flag) into several glyphs.
QString withoutPresentationSelectors(QString emoji) {
    emoji.remove(QChar(0xFE0F));
    return emoji;
}

} // namespace

void AnnotationRenderer::drawText(QPainter& painter, const Annotation& annotation,
                                  const RenderTarget& target) {
    const double k = target.scale();
    const double fontSize = displayFontSize(annotation.fontSize(), 1, k);
    const QFont font = TextMetrics::systemFont(fontSize, QFont::Normal);
    const QColor color = colorAtAlpha(annotation.color(), annotation.opacity());
    const QPointF topLeft = target.map(annotation.start());
    if (annotation.textOrientation() == Annotation::TextOrientation::vertical) {
        drawVerticalText(painter, annotation, font, fontSize, topLeft, k, color);
        return;
    }
    const double wrapWidth = std::max(annotation.textMaxWidth(), 1 / k);
    const ScaledText text(annotation.text(), font, k, wrapWidth);
    const QSizeF block = text.displaySize();
    const QRectF textRect(topLeft, QSizeF(std::max(std::ceil(block.width()) * k, 1.0),
                                          std::max(std::ceil(block.height()) * k, 1.0)));
    drawTextBackground(painter, annotation, textRect, fontSize * k, target);
    text.draw(painter, topLeft, color);
}

void AnnotationRenderer::drawEmoji(QPainter& painter, const Annotation& annotation,
                                   const RenderTarget& target) {
    const double k = target.scale();
    QFont font = TextMetrics::systemFont(displayFontSize(annotation.fontSize(), 1, k));
    // Named explicitly: through the ordinary fallback some emoji come out as monochrome
    // glyphs of a text font.
    font.setFamilies({QStringLiteral("Noto Color Emoji")});
    const ScaledText emoji(withoutPresentationSelectors(annotation.text()), font, k);
    const QPointF centre = target.map(annotation.start());
    const QSizeF size = emoji.size();
    painter.save();
    painter.setOpacity(std::clamp(annotation.opacity(), 0.0, 1.0));
    emoji.draw(painter, centre - QPointF(size.width() / 2, size.height() / 2), Qt::black);
    painter.restore();
}
