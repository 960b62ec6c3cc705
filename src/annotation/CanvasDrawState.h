// The mark a pointer gesture is drawing, in display pixels: what the canvas previews until the
// gesture commits it.
#pragma once

#include "annotation/YUpGeometry.h"

#include <QList>

#include <optional>

struct CanvasDrawState {
    std::optional<YUpPoint> dragStart;
    std::optional<YUpPoint> dragCurrent;
    QList<YUpPoint> freehandPoints; // a freehand stroke, lasso or brush
    bool isCreating = false;
    bool isFreehand = false;
};
