// The thin drawings of a dialog's controls, cleared from a normalised block (8-bit grey, dark
// text on white) before the engine reads it: they are outlines and strokes, not the filled
// shapes clearSolidAreas finds, and the engine reads an empty check box as "口", a drop-down's
// arrow as "了" or "~" and a spin box's arrows as "|".
#pragma once

#include <QImage>

// Paints white the empty check boxes (square outlines with nothing inside) and the arrows of
// drop-downs and spin boxes (small chevrons) of a block whose text is about `textHeight`
// pixels high, each standing apart from the text around it.
void clearControlMarks(QImage& normalised, int textHeight);
