#include "annotation/ScaledText.h"

#include <algorithm>

ScaledText::ScaledText(const QString& text, const QFont& font, double scale,
                       std::optional<double> wrapWidth)
    : m_scale(scale) {
    const std::unique_ptr<QTextLayout> layout = TextMetrics::layoutText(text, font, wrapWidth);
    m_glyphRuns = layout->glyphRuns();
    m_displaySize = TextMetrics::blockSize(*layout);
}

void ScaledText::draw(QPainter& painter, QPointF topLeft, const QColor& color) const {
    drawAt(painter, {topLeft}, color);
}

void ScaledText::drawAt(QPainter& painter, const QList<QPointF>& topLefts,
                        const QColor& color) const {
    if (m_scale <= 0) {
        return;
    }
    painter.save();
    painter.scale(m_scale, m_scale);
    painter.setPen(color);
    const double opacity = painter.opacity();
    for (const QGlyphRun& run : m_glyphRuns) {
        // Colour glyphs ignore the pen, so the text's alpha reaches them as opacity.
        const bool colourGlyphs = run.rawFont().familyName() == TextMetrics::emojiFontFamily();
        painter.setOpacity(colourGlyphs ? opacity * color.alphaF() : opacity);
        for (const QPointF& topLeft : topLefts) {
            painter.drawGlyphRun(topLeft / m_scale, run);
        }
    }
    painter.restore();
}

double displayFontSize(double fontSize, double floor, double scale) {
    return std::max(fontSize, floor / scale);
}
