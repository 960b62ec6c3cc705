// The toolbar's glyphs as images: drawn in code, in one colour, so that every button can
// tint its glyph for its state and for a light or dark palette.
#pragma once

#include "editor/toolbar/ToolbarIcon.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPixmap>

class QPainter;

// The glyph's box in device-independent pixels.
inline constexpr int toolbarIconSize = 22;

// Draws the glyph into the 22 × 22 box at the painter's origin.
void drawToolbarIcon(QPainter& painter, ToolbarIcon icon, const QColor& color);

// The glyph alone on a transparent image of 22 × ratio pixels square, marked with the ratio.
[[nodiscard]] QImage renderToolbarIcon(ToolbarIcon icon, const QColor& color,
                                       qreal devicePixelRatio);

// Rendered glyphs kept per glyph, colour and pixel ratio: buttons repaint on every hover and
// palette change, and drawing the paths each time would be wasted work. Main thread only.
class ToolbarIconCache {
public:
    static ToolbarIconCache& shared();

    // The glyph in the colour's RGB (its alpha is left to the caller's opacity).
    [[nodiscard]] QPixmap pixmap(ToolbarIcon icon, const QColor& color, qreal devicePixelRatio);
    void clear() { pixmaps_.clear(); }

private:
    struct Key {
        int glyph;
        QRgb rgb;
        int ratioPercent;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& key, size_t seed) noexcept {
            return qHashMulti(seed, key.glyph, key.rgb, key.ratioPercent);
        }
    };

    QHash<Key, QPixmap> pixmaps_;
};
