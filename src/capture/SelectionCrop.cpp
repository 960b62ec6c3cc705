#include "capture/SelectionCrop.h"

#include <algorithm>
#include <cmath>

std::optional<QRect> selectionPixels(QSize imageSize, QSizeF screenSize, const QRectF& selection) {
    if (imageSize.isEmpty() || !selection.isValid())
        return std::nullopt;
    // A screen reported as zero points wide must not divide by zero.
    const double sx = imageSize.width() / std::max(screenSize.width(), 1.0);
    const double sy = imageSize.height() / std::max(screenSize.height(), 1.0);
    const double left = std::floor(selection.left() * sx);
    const double top = std::floor(selection.top() * sy);
    const double right = std::ceil(selection.right() * sx);
    const double bottom = std::ceil(selection.bottom() * sy);
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) ||
        !std::isfinite(bottom))
        return std::nullopt;
    // Clip in floating point first: a selection far outside must not overflow an int.
    const double clippedLeft = std::max(left, 0.0);
    const double clippedTop = std::max(top, 0.0);
    const double clippedRight = std::min(right, double(imageSize.width()));
    const double clippedBottom = std::min(bottom, double(imageSize.height()));
    if (clippedRight - clippedLeft < 1.0 || clippedBottom - clippedTop < 1.0)
        return std::nullopt;
    return QRect(static_cast<int>(clippedLeft), static_cast<int>(clippedTop),
                 static_cast<int>(clippedRight - clippedLeft),
                 static_cast<int>(clippedBottom - clippedTop));
}

std::optional<QImage> cropSelection(const QImage& fullScreen, QSizeF screenSize,
                                    const QRectF& selection) {
    const auto pixels = selectionPixels(fullScreen.size(), screenSize, selection);
    if (!pixels)
        return std::nullopt;
    // The whole screen shares the screenshot's pixels instead of copying them.
    if (*pixels == fullScreen.rect())
        return fullScreen;
    QImage cropped = fullScreen.copy(*pixels);
    if (cropped.isNull())
        return std::nullopt;
    return cropped;
}
