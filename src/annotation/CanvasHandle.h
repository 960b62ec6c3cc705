// The grips of a selected mark or of the pending crop: the eight box handles, the two ends of a
// line and the turning grip of a watermark.
#pragma once

enum class CanvasHandle {
    topLeft,
    top,
    topRight,
    right,
    bottomRight,
    bottom,
    bottomLeft,
    left,
    start,
    end,
    rotate
};
