/*
 * Lays text out once in display pixels, keeps the glyph runs and block size, and replays them
 * through a scaled painter.
 */
#include "annotation/ScaledText.h"

#include <algorithm>

ScaledText::ScaledText(const QString& text, const QFont& font, double scale,
                       std::optional<double> wrapWidth)
    : scale_(scale) {
    const std::unique_ptr<QTextLayout> layout = TextMetrics::layoutText(text, font, wrapWidth);
    glyphRuns_ = layout->glyphRuns();
    displaySize_ = TextMetrics::blockSize(*layout);
}

void ScaledText::draw(QPainter& painter, QPointF topLeft, const QColor& color) const {
    drawAt(painter, {topLeft}, color);
}

void ScaledText::drawAt(QPainter& painter, const QList<QPointF>& topLefts,
                        const QColor& color) const {
    if (scale_ <= 0) {
        return;
    }
    painter.save();
    painter.scale(scale_, scale_);
    painter.setPen(color);
    // Read once before the loop, so each run starts from the caller's opacity and several emoji
    // runs do not fade one another.
    const double opacity = painter.opacity();
    for (const QGlyphRun& run : glyphRuns_) {
        // Colour glyphs ignore the pen, so the text's alpha reaches them as opacity.
        const bool colourGlyphs = run.rawFont().familyName() == TextMetrics::emojiFontFamily();
        painter.setOpacity(colourGlyphs ? opacity * color.alphaF() : opacity);
        for (const QPointF& topLeft : topLefts) {
            // The painter is already scaled, so the corner is divided back: at scale 2, painter x
            // 100 is passed as 50.
            painter.drawGlyphRun(topLeft / scale_, run);
        }
    }
    painter.restore();
}

// The scale must be above zero. Size 10 with floor 9 at scale 0.5 gives 18, which paints as 9
// units.
double displayFontSize(double fontSize, double floor, double scale) {
    return std::max(fontSize, floor / scale);
}
