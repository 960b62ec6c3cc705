/*
 * Converts region shapes and tile styles to segment positions and back. One direction is a switch
 * and the other an array lookup, so the two must be kept in the same order.
 */
#include "editor/options/OptionChoices.h"

#include <array>

namespace {

using RegionShape = Annotation::RegionShape;
using WatermarkStyle = Annotation::WatermarkStyle;

constexpr std::array regionShapes{RegionShape::rectangle, RegionShape::ellipse, RegionShape::lasso,
                                  RegionShape::brush};
constexpr std::array tileStyles{WatermarkStyle::diagonal, WatermarkStyle::horizontal,
                                WatermarkStyle::grid};

template <typename Value, std::size_t count>
std::optional<Value> valueAt(const std::array<Value, count>& values, int index) {
    // Both -1 and an index equal to the count give an empty result.
    if (index < 0 || index >= int(count))
        return std::nullopt;
    return values[std::size_t(index)];
}

} // namespace

int regionShapeIndex(RegionShape shape, int segments) {
    switch (shape) {
    case RegionShape::rectangle:
        return 0;
    case RegionShape::ellipse:
        return 1;
    case RegionShape::lasso:
        // With two segments there is no place for the lasso, so position 0 is returned; with four
        // it is 2, matching regionShapes.
        return segments > 2 ? 2 : 0;
    case RegionShape::brush:
        return segments > 2 ? 3 : 0;
    }
    return 0;
}

std::optional<RegionShape> regionShapeAt(int index) {
    return valueAt(regionShapes, index);
}

int tileStyleIndex(WatermarkStyle style) {
    switch (style) {
    case WatermarkStyle::grid:
        return 2;
    case WatermarkStyle::horizontal:
        return 1;
    case WatermarkStyle::diagonal:
        return 0;
    }
    return 0;
}

std::optional<WatermarkStyle> tileStyleAt(int index) {
    // Index 1 gives horizontal, for which tileStyleIndex returns 1; index 3 gives nothing.
    return valueAt(tileStyles, index);
}
