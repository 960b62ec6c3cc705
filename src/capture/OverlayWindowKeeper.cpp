#include "capture/OverlayWindowKeeper.h"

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
}
