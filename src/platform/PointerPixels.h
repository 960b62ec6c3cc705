// Where the pointer was, in device pixels of the whole desktop, for a pointer event Qt has
// delivered. With the interface scaled by 2 the positions of Qt's events on X11 are whole
// points: every other device pixel cannot be told from its neighbour. The window system's own
// coordinates of the same event are exact.
#pragma once

#include <QPoint>
#include <QtGlobal>

#include <optional>

// Starts following the pointer events of the window system (once; later calls do nothing).
// Without X11 nothing is followed.
void followPointerPixels();

// The position of the pointer event with this timestamp (QInputEvent::timestamp()), among the
// last few events; none when it is not known. Several events with the same timestamp give
// the latest of them.
[[nodiscard]] std::optional<QPoint> pointerPixelsAt(quint64 timestamp);
