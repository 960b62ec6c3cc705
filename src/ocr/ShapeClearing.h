// Clearing what is drawn but is no text from a normalised block (8-bit grey, dark text on
// white) before the engine reads it.
#pragma once

#include <QImage>

// Paints white every dark or evenly grey area thicker than a stroke of text `textHeight`
// pixels high can be, with its smoothed rim.
void clearSolidAreas(QImage& normalised, int textHeight);
// Paints white whatever is dark and reaches the edge of the block: the page around a bubble,
// a button or a panel.
void clearBorderInk(QImage& normalised);
