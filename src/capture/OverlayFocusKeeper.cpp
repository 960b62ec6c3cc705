#include "capture/OverlayFocusKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

OverlayFocusKeeper::OverlayFocusKeeper(QWidget& overlay, std::function<void()> takeBack)
    : overlay_(&overlay)
    , takeBack_(std::move(takeBack)) {
    qApp->installEventFilter(this);
}

OverlayFocusKeeper::~OverlayFocusKeeper() {
    qApp->removeEventFilter(this);
}

bool OverlayFocusKeeper::belongsToCapture(const QWidget& window) const {
    if (!overlay_)
        return false;
    if (window.windowType() == Qt::Popup || window.isModal())
        return true;
    for (const QWidget* parent = window.parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent == overlay_)
            return true;
    }
    const QWindow* overlayWindow = overlay_->windowHandle();
    const QWindow* transient =
        window.windowHandle() ? window.windowHandle()->transientParent() : nullptr;
    for (; transient; transient = transient->transientParent()) {
        if (transient == overlayWindow)
            return true;
    }
    return false;
}

bool OverlayFocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowDeactivate && watched == overlay_) {
        // The window manager gives the focus it thinks lost (a dialog of ours closed) to a
        // window of its own choice, after we took it back.
        queueTakeBack();
        return false;
    }
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowActivate)
        return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow() || window == overlay_ || !overlay_ ||
        window->windowType() == Qt::ToolTip)
        return false;
    if (type == QEvent::Show) {
        // Messages that never take the keys (the HUD) leave them where they are.
        if (belongsToCapture(*window) && !window->testAttribute(Qt::WA_ShowWithoutActivating) &&
            !opened_.contains(window))
            opened_.append(window);
    } else if (type == QEvent::Hide) {
        if (opened_.removeAll(window) > 0)
            queueTakeBack();
    } else if (!belongsToCapture(*window)) {
        queueTakeBack();
    }
    return false;
}

void OverlayFocusKeeper::queueTakeBack() {
    if (queued_)
        return;
    queued_ = true;
    // After the event: a window that closes may open the next one from its own handler (a
    // popup that hands over to a dialog), and the activation under way must end first.
    QTimer::singleShot(0, this, [this] {
        queued_ = false;
        takeBackUnlessCovered();
    });
}

void OverlayFocusKeeper::takeBackUnlessCovered() {
    opened_.removeIf(
        [](const QPointer<QWidget>& window) { return !window || !window->isVisible(); });
    if (!opened_.isEmpty() || !overlay_ || !overlay_->isVisible())
        return;
    takeBack_();
}
