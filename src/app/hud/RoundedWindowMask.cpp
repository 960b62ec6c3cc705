/*
 * Keeps a window's shape mask in step with its size and the compositor. Construction, a change
 * reported by the watcher and a resize seen by the event filter all lead to apply(), which builds
 * the mask afresh or clears it.
 */
#include "app/hud/RoundedWindowMask.h"

#include <QEvent>
#include <QPainterPath>
#include <QWidget>

QRegion roundedWindowRegion(QSize size, qreal radius, qreal inset) {
    QPainterPath outline;
    outline.addRoundedRect(
        QRectF(QPointF(0, 0), QSizeF(size)).adjusted(inset, inset, -inset, -inset), radius, radius);
    return QRegion(outline.toFillPolygon().toPolygon());
}

RoundedWindowMask::RoundedWindowMask(QWidget& window, qreal radius, qreal inset,
                                     std::unique_ptr<CompositorWatcher> compositor)
    : QObject(&window)
    , window_(window)
    , radius_(radius)
    , inset_(inset)
    , compositor_(compositor ? std::move(compositor) : createCompositorWatcher()) {
    connect(compositor_.get(), &CompositorWatcher::changed, this, [this] { apply(); });
    window_.installEventFilter(this);
    apply();
}

bool RoundedWindowMask::isMasking() const {
    return !compositor_->isRunning();
}

bool RoundedWindowMask::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize)
        apply();
    // False lets the window still handle its own resize; the filter only listens.
    return false;
}

void RoundedWindowMask::apply() {
    if (isMasking())
        window_.setMask(roundedWindowRegion(window_.size(), radius_, inset_));
    else
        window_.clearMask();
}
