// What lies under the pointer and how a dragged mark or crop changes: pure functions over
// display pixels (y-up) and the canvas's view points, with no widget state.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/CanvasHandle.h"
#include "annotation/YUpGeometry.h"

#include <QList>

#include <functional>
#include <map>
#include <optional>

namespace CanvasHit {

// How far from a mark a press still picks it, in display pixels: 10 view points but never
// less than 6 pixels; a huge reach when the view is shrunk so far that nothing else could work.
[[nodiscard]] double hitTolerance(double viewScale);

// Whether the press at `point` picks `mark`; `displayWidth` keeps a step's label plate where
// it is drawn.
[[nodiscard]] bool hits(const Annotation& mark, YUpPoint point, double tolerance,
                        double displayWidth);

// The index of the top-most mark the press picks: the later in the list wins.
[[nodiscard]] std::optional<qsizetype> hitTestAnnotation(const QList<Annotation>& marks,
                                                         YUpPoint point, double tolerance,
                                                         double displayWidth);

// The eight box handles of a rectangle given in view points.
[[nodiscard]] std::map<CanvasHandle, YUpPoint> boxHandles(const YUpRect& viewRect);

// The mark's handles in view points; `toView` maps display pixels to view points.
[[nodiscard]] std::map<CanvasHandle, YUpPoint>
handlePoints(const Annotation& mark, const std::function<YUpPoint(YUpPoint)>& toView);

// Whether the mark can be reshaped by its handles at all.
[[nodiscard]] bool hasHandles(const Annotation& mark);

inline constexpr double handleReach = 10; // view points

// The handle within reach of `viewPoint`, or none.
[[nodiscard]] std::optional<CanvasHandle> handleAt(const std::map<CanvasHandle, YUpPoint>& handles,
                                                   YUpPoint viewPoint);

// `original` moved by `delta`: its ends, points and text backing plate; nothing else changes.
[[nodiscard]] Annotation moved(const Annotation& original, YUpPoint delta);

// The rectangle's edges with those the handle holds moved to `point`, unnormalised.
[[nodiscard]] YUpRect movedEdges(const YUpRect& edges, CanvasHandle handle, YUpPoint point);

// `original` reshaped by dragging `handle` to `point` (display pixels).
[[nodiscard]] Annotation resized(const Annotation& original, CanvasHandle handle, YUpPoint point);

// The crop rectangle reshaped by a handle, kept inside `bounds`.
[[nodiscard]] YUpRect resizedCrop(const YUpRect& original, CanvasHandle handle, YUpPoint point,
                                  const YUpRect& bounds);
// The crop rectangle moved by `delta`, stopped at the edges of `bounds`.
[[nodiscard]] YUpRect movedCrop(const YUpRect& original, YUpPoint delta, const YUpRect& bounds);
// A new crop rectangle from `start` to `point`, cut to `bounds` (empty when they miss).
[[nodiscard]] YUpRect spannedCrop(YUpPoint start, YUpPoint point, const YUpRect& bounds);

} // namespace CanvasHit
