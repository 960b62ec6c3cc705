// An affine map between y-up pixel spaces: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
#pragma once

#include "annotation/YUpGeometry.h"

struct YUpTransform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] static YUpTransform translation(double dx, double dy);

    [[nodiscard]] YUpPoint map(YUpPoint point) const;
    // The smallest rectangle holding the mapped corners.
    [[nodiscard]] YUpRect mapRect(const YUpRect& rect) const;
    // This map followed by `next`.
    [[nodiscard]] YUpTransform then(const YUpTransform& next) const;
    // The inverse map; the identity for a map that has none.
    [[nodiscard]] YUpTransform inverted() const;

    friend bool operator==(const YUpTransform&, const YUpTransform&) = default;
};
