#include "annotation/ScaledText.h"

#include <algorithm>

ScaledText::ScaledText(const QString& text, const QFont& font, double scale,
                       std::optional<double> wrapWidth)
    : m_layout(TextMetrics::layoutText(text, font, wrapWidth))
    , m_displaySize(TextMetrics::blockSize(*m_layout))
    , m_scale(scale) {}

void ScaledText::draw(QPainter& painter, QPointF topLeft, const QColor& color) const {
    painter.save();
    painter.translate(topLeft);
    painter.scale(m_scale, m_scale);
    painter.setPen(color);
    m_layout->draw(&painter, QPointF(0, 0));
    painter.restore();
}

double displayFontSize(double fontSize, double floor, double scale) {
    return std::max(fontSize, floor / scale);
}
