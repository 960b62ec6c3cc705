// Text laid out in display pixels and painted through a scaled painter: the layout (line
// breaks, wrapping) is the one TextMetrics measures, whatever the zoom, and font sizes need
// not be rounded to whole painter pixels.
#pragma once

#include "annotation/TextMetrics.h"

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QPainter>

#include <memory>
#include <optional>

class ScaledText {
public:
    // `fontSize` and `wrapWidth` are in display pixels; `scale` is painter units per display
    // pixel.
    ScaledText(const QString& text, const QFont& font, double scale,
               std::optional<double> wrapWidth = {});

    // The laid-out block in painter units.
    [[nodiscard]] QSizeF size() const { return displaySize_ * scale_; }
    [[nodiscard]] QSizeF displaySize() const { return displaySize_; }

    // Paints the block with its top-left corner at `topLeft` (painter coordinates).
    void draw(QPainter& painter, QPointF topLeft, const QColor& color) const;

    // Paints the block once at each top-left corner: a pattern of hundreds of copies shares
    // one painter set-up and the laid-out glyphs.
    void drawAt(QPainter& painter, const QList<QPointF>& topLefts, const QColor& color) const;

private:
    QList<QGlyphRun> glyphRuns_;
    QSizeF displaySize_;
    double scale_;
};

// A font size in display pixels that comes out at least `floor` painter units at `scale`.
[[nodiscard]] double displayFontSize(double fontSize, double floor, double scale);
