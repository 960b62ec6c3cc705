/*
 * Computes affine maps as plain values: each operation returns a new transform or shape and leaves
 * its operands alone.
 */
#include "annotation/YUpTransform.h"
#include "annotation/YUpGeometry.h"

#include <algorithm>
#include <array>

YUpTransform YUpTransform::translation(double dx, double dy) {
    return {1, 0, 0, 1, dx, dy};
}

YUpPoint YUpTransform::map(YUpPoint point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

// All four corners are mapped because a rotation or flip can make any of them the extreme one.
YUpRect YUpTransform::mapRect(const YUpRect& rect) const {
    return boundingRect({map({rect.minX, rect.minY}), map({rect.maxX, rect.minY}),
                         map({rect.minX, rect.maxY}), map({rect.maxX, rect.maxY})});
}

YUpTransform YUpTransform::then(const YUpTransform& next) const {
    return {next.a * a + next.c * b,
            next.b * a + next.d * b,
            next.a * c + next.c * d,
            next.b * c + next.d * d,
            next.a * tx + next.c * ty + next.tx,
            next.b * tx + next.d * ty + next.ty};
}

// Undoes the linear part, then sends the old offset through it and negates it: a = d = 2, tx = 6
// gives ia = 0.5 and an offset of -3, so 1 maps to 8 and back to 1.
YUpTransform YUpTransform::inverted() const {
    const double determinant = a * d - b * c;
    if (determinant == 0)
        return {};
    const double ia = d / determinant;
    const double ib = -b / determinant;
    const double ic = -c / determinant;
    const double id = a / determinant;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}
