// Clearing what is drawn but is no text from a normalised block (8-bit grey, dark text on
// white) before the engine reads it.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>

// Paints white every dark or evenly grey area thicker than a stroke of text `textHeight`
// pixels high can be, with its smoothed rim. Gives the bounds of the cleared shapes about the
// size of a glyph (check boxes, toggles, radio buttons, badges): whatever the engine still
// reads on them is the rest of their drawing (a tick, a knob's rim) unless it is a figure.
QList<QRect> clearSolidAreas(QImage& normalised, int textHeight);
// Paints white whatever is dark and reaches the edge of the block: the page around a bubble,
// a button or a panel.
void clearBorderInk(QImage& normalised);
// Whether a shape of this size is about the size of a glyph, as check boxes, toggles, radio
// buttons and badges are.
[[nodiscard]] bool isControlSized(QSize size);
// Paints white the bullets that start lines of text `textHeight` pixels high: small filled
// discs or squares with a space after them, which the engine reads as "e", "©" or "。".
void clearBullets(QImage& normalised, int textHeight);

// A connected part of a normalised block's dark pixels (below `darkest`).
struct DarkComponent {
    QRect bounds;
    int pixels = 0;
};
[[nodiscard]] QList<DarkComponent> darkComponents(const QImage& normalised, int darkest = 128);
// Whether anything darker than `darkest` lies in `rect`, clipped to the image.
[[nodiscard]] bool anyDark(const QImage& normalised, const QRect& rect, int darkest = 128);
// Paints `shape` white with its smoothed rim, a pixel all round.
void clearWithRim(QImage& normalised, const QRect& shape);
