#include "capture/OverlayWindowKeeper.h"

#include "platform/ProcessMemory.h"

OverlayWindowKeeper::OverlayWindowKeeper(std::chrono::milliseconds lifetime) {
    expiry_.setSingleShot(true);
    expiry_.setInterval(lifetime);
    QObject::connect(&expiry_, &QTimer::timeout, &expiry_, [this] { release(); });
}

OverlayWindowKeeper::~OverlayWindowKeeper() {
    delete kept_.data();
}

void OverlayWindowKeeper::prepare() {
    if (kept_)
        return;
    kept_ = new OverlayWindow();
    // Asking for the id makes the native window.
    (void)kept_->winId();
}

OverlayWindow* OverlayWindowKeeper::take() {
    expiry_.stop();
    OverlayWindow* window = kept_.data();
    kept_.clear();
    if (!window)
        return new OverlayWindow();
    // Normally gone already; a capture that follows at once must not find them.
    // Guarded: one leftover (an in-place editor) may take others with it.
    QList<QPointer<QObject>> leftovers;
    for (QObject* child : window->children())
        leftovers.append(child);
    for (const QPointer<QObject>& child : leftovers)
        delete child.data();
    return window;
}

void OverlayWindowKeeper::giveBack(OverlayWindow* window) {
    if (!window)
        return;
    window->hide();
    for (QObject* child : window->children())
        child->deleteLater();
    if (kept_ && kept_ != window)
        kept_->deleteLater();
    kept_ = window;
    expiry_.start();
}

void OverlayWindowKeeper::release() {
    expiry_.stop();
    if (kept_)
        kept_->deleteLater();
    kept_.clear();
    releaseFreeMemoryLater();
}
