// Which segment of an options pill stands for which value, both ways. Pure functions.
#pragma once

#include "annotation/Annotation.h"

#include <optional>

// The segment of the region-shape pill with `segments` segments (2: rectangle and ellipse;
// 4: also lasso and brush) for `shape`; a shape the pill lacks shows as the rectangle.
[[nodiscard]] int regionShapeIndex(Annotation::RegionShape shape, int segments);
// The shape of a segment of the four-segment pill; none outside it.
[[nodiscard]] std::optional<Annotation::RegionShape> regionShapeAt(int index);

// The segment of the tile-style pill (diagonal, horizontal, grid).
[[nodiscard]] int tileStyleIndex(Annotation::WatermarkStyle style);
// The tile style of a segment; none outside the pill.
[[nodiscard]] std::optional<Annotation::WatermarkStyle> tileStyleAt(int index);
