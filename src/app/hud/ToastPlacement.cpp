#include "app/hud/ToastPlacement.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Half-open, so a point on the border of two side-by-side screens belongs to one of them.
bool holds(const QRect& frame, QPointF point) {
    return point.x() >= frame.x() && point.x() < frame.x() + frame.width() &&
           point.y() >= frame.y() && point.y() < frame.y() + frame.height();
}

} // namespace

QPointF toastCentre(const std::optional<QRectF>& anchor, QPointF pointer) {
    if (!anchor || !(anchor->width() > 0 && anchor->height() > 0))
        return pointer;
    // Checked on the centre as well: two huge finite edges can still sum to infinity. A centre
    // far beyond any screen is no place either: with no screen to hold the panel, it would
    // reach the conversion to whole pixels unbounded.
    const QPointF centre = anchor->center();
    const bool finite = std::isfinite(anchor->x()) && std::isfinite(anchor->y()) &&
                        std::isfinite(anchor->width()) && std::isfinite(anchor->height()) &&
                        std::isfinite(centre.x()) && std::isfinite(centre.y());
    const bool onAnyScreen = finite && std::abs(centre.x()) <= toastFarthestCoordinate &&
                             std::abs(centre.y()) <= toastFarthestCoordinate;
    return onAnyScreen ? centre : pointer;
}

QPoint toastOrigin(const std::optional<QRectF>& anchor, QPointF pointer,
                   const QList<ToastScreen>& screens, qsizetype primaryScreen, QSize panelSize) {
    const QPointF centre = toastCentre(anchor, pointer);
    QPointF origin(centre.x() - panelSize.width() / 2.0, centre.y() - panelSize.height() / 2.0);

    QRectF bounds(origin, QSizeF(panelSize));
    const auto screen = std::find_if(screens.cbegin(), screens.cend(),
                                     [&](const ToastScreen& s) { return holds(s.frame, centre); });
    if (screen != screens.cend())
        bounds = QRectF(screen->availableFrame);
    else if (primaryScreen >= 0 && primaryScreen < screens.size())
        bounds = QRectF(screens.at(primaryScreen).availableFrame);

    const qreal left = bounds.x() + toastScreenMargin;
    const qreal right = bounds.x() + bounds.width() - panelSize.width() - toastScreenMargin;
    const qreal top = bounds.y() + toastScreenMargin;
    const qreal bottom = bounds.y() + bounds.height() - panelSize.height() - toastScreenMargin;
    // The order of the two limits decides which margin stays when the area is too small.
    origin.setX(std::min(std::max(origin.x(), left), right));
    origin.setY(std::max(std::min(origin.y(), bottom), top));
    return QPoint(qFloor(origin.x()), qFloor(origin.y()));
}
