// Draws the pointer into a grabbed frame: the screen's pixels never include it.
#pragma once

#include "platform/CursorSource.h"

#include <QImage>
#include <QPoint>

// `frameOrigin` is where the frame's top-left pixel sits on the desktop; a cursor partly or
// wholly outside the frame is clipped.
void drawCursor(QImage& frame, QPoint frameOrigin, const CursorImage& cursor);
