#include "editor/inline/InlineEditorGeometry.h"

#include <algorithm>
#include <cmath>

namespace InlineEditor {

namespace {

// Points times a fractional scale land a hair off the whole pixel they stand for (12.8 × 1.25
// gives 16.000000000000004): such a value is that pixel, not one more.
double snapped(double pixels) {
    const double whole = std::round(pixels);
    return std::abs(pixels - whole) < 1e-6 ? whole : pixels;
}

} // namespace

double scaleX(QSize imageSize, const QRectF& screen) {
    return imageSize.width() / std::max(screen.width(), 1.0);
}

double scaleY(QSize imageSize, const QRectF& screen) {
    return imageSize.height() / std::max(screen.height(), 1.0);
}

YUpRect cropRectForSelection(QSize imageSize, const QRectF& screen, const QRectF& selection) {
    const double sx = scaleX(imageSize, screen);
    const double sy = scaleY(imageSize, screen);
    // Measured up from the screen's bottom edge, as the screenshot's y-up rows are.
    const double fromBottom = screen.bottom() - selection.bottom();
    const double left = snapped((selection.left() - screen.left()) * sx);
    const double right = snapped((selection.right() - screen.left()) * sx);
    const double bottom = snapped(fromBottom * sy);
    const double top = snapped((fromBottom + selection.height()) * sy);
    return integral(YUpRect{left, bottom, right, top});
}

QRectF selectionForCrop(QSize imageSize, const QRectF& screen, const YUpRect& crop) {
    const double sx = scaleX(imageSize, screen);
    const double sy = scaleY(imageSize, screen);
    const double bottom = screen.bottom() - crop.minY / sy;
    const double height = crop.height() / sy;
    return QRectF(screen.left() + crop.minX / sx, bottom - height, crop.width() / sx, height);
}

} // namespace InlineEditor
