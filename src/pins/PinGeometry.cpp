/*
 * Computes sizes, positions and zoomed frames of pin windows, keeping no state. A new pin's values
 * chain: naturalSize feeds openingSize, that size feeds openingOrigin, and clearOfOpenPins shifts
 * the resulting corner. Zoom is not stored either: zoomedFrame and replacedFrame derive it from
 * the frame's width, and windowRect rounds a frame at the end.
 */
#include "pins/PinGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace PinGeometry {

namespace {

double clampedZoom(double zoom) {
    // NaN would pass through std::clamp, as every comparison with it is false.
    if (!std::isfinite(zoom))
        return 1.0;
    return std::clamp(zoom, minimumZoom, maximumZoom);
}

QRectF centredOn(QPointF centre, QSizeF size) {
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
            size.height()};
}

double placedOnAxis(double pointer, double size, double areaMin, double areaMax) {
    // The upper limit is applied last so that it wins. A size of 190 in an area from 0 to 200 has
    // the limits 12 and -2, and std::clamp must not be given limits in that order.
    const double origin = std::max(pointer - size / 2, areaMin + edgeMargin);
    return std::min(origin, areaMax - size - edgeMargin);
}

} // namespace

QSizeF naturalSize(QSize pixels, double scale) {
    // A scale that is zero, negative or not finite counts as 1; a tiny one is raised to 0.01.
    const double divisor = std::isfinite(scale) && scale > 0 ? std::max(scale, 0.01) : 1.0;
    return {pixels.width() / divisor, pixels.height() / divisor};
}

QSizeF openingSize(QSizeF natural, const QRectF& visible) {
    // 2000 × 1000 in 1440 × 900 gives the smaller of 0.504 and 0.63, so the pin opens at 1008 ×
    // 504.
    const double fit = std::min(fitShare * visible.width() / std::max(natural.width(), 1.0),
                                fitShare * visible.height() / std::max(natural.height(), 1.0));
    const QSizeF fitted = fit < 1 ? natural * fit : natural;
    // Raising one side alone changes the aspect ratio: 1008 × 50.4 becomes 1008 × 80.
    return {std::max(fitted.width(), minimumOpeningSide),
            std::max(fitted.height(), minimumOpeningSide)};
}

QPointF openingOrigin(QPointF pointer, QSizeF size, const QRectF& visible) {
    return {placedOnAxis(pointer.x(), size.width(), visible.left(), visible.right()),
            placedOnAxis(pointer.y(), size.height(), visible.top(), visible.bottom())};
}

QPointF clearOfOpenPins(QPointF origin, QSizeF size, const QRectF& visible,
                        const QList<QPointF>& openOrigins) {
    constexpr double step = 24;
    constexpr double sameSpot = 2;
    const auto taken = [&](QPointF candidate) {
        return std::any_of(openOrigins.cbegin(), openOrigins.cend(), [&](QPointF other) {
            return std::abs(other.x() - candidate.x()) <= sameSpot &&
                   std::abs(other.y() - candidate.y()) <= sameSpot;
        });
    };
    const QRectF room = visible.adjusted(edgeMargin, edgeMargin, -edgeMargin, -edgeMargin);
    const auto fits = [&](QPointF candidate) { return room.contains(QRectF(candidate, size)); };
    if (!taken(origin))
        return origin;
    // Down and right first, as pins have always cascaded; once that cascade reaches an edge it
    // goes on in a direction that still has room instead of piling up at the edge.
    constexpr std::array<QPointF, 4> directions{
        {{step, step}, {-step, step}, {step, -step}, {-step, -step}}};
    for (const QPointF direction : directions) {
        // Each pin blocks one spot at most, so as many steps as pins reach a free one wherever
        // there is that much room.
        for (qsizetype steps = 1; steps <= openOrigins.size(); ++steps) {
            // With pins at (100, 100) and (124, 124), an origin of (100, 100) ends at (148, 148).
            const QPointF candidate = origin + direction * static_cast<double>(steps);
            if (!fits(candidate))
                break;
            if (!taken(candidate))
                return candidate;
        }
    }
    // No room in any direction (a pin almost as large as the screen): it opens where asked.
    return origin;
}

double zoomOf(double windowWidth, double naturalWidth) {
    return windowWidth / std::max(naturalWidth, 1.0);
}

std::optional<QRectF> zoomedFrame(const QRectF& frame, QSizeF natural, double amount) {
    if (amount == 0 || !std::isfinite(amount))
        return std::nullopt;
    const double current = zoomOf(frame.width(), natural.width());
    // Steps multiply, so 10 and then -10 lead from 1 to 1.1 to 0.99. An amount below -100 makes
    // the product negative, and the clamp turns that into the minimum.
    const double next = clampedZoom(current * (1 + amount * 0.01));
    if (next == current)
        return std::nullopt;
    return centredOn(frame.center(), natural * next);
}

QRectF replacedFrame(const QRectF& frame, QSizeF oldNatural, QSizeF newNatural) {
    // A natural width below 1 counts as 1, as in zoomOf.
    const double zoom =
        oldNatural.width() >= 1 ? frame.width() / oldNatural.width() : frame.width();
    return centredOn(frame.center(), newNatural * clampedZoom(zoom));
}

QRect windowRect(const QRectF& frame) {
    // Position and size are rounded separately, so the right edge can differ by a pixel from the
    // rounded right edge of the frame.
    const int x = int(std::lround(frame.x()));
    const int y = int(std::lround(frame.y()));
    const int width = std::max(1, int(std::lround(frame.width())));
    const int height = std::max(1, int(std::lround(frame.height())));
    return {x, y, width, height};
}

} // namespace PinGeometry
