#include "capture/OverlayWindowKeeper.h"

#include "platform/ProcessMemory.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <functional>
#include <utility>

namespace {

// A window manager that never maps the window must not leave it shown.
constexpr int warmingTimeoutMs = 5000;

// The screen's own picture, so nothing on screen changes while the window is up.
class WarmingPicture : public QWidget {
public:
    WarmingPicture(QImage picture, std::function<void()> painted)
        : picture_(std::move(picture))
        , painted_(std::move(painted)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(rect(), picture_);
        // The frame goes to the X server as soon as this returns, ahead of the hiding.
        if (painted_)
            QTimer::singleShot(0, this, std::exchange(painted_, nullptr));
    }

private:
    QImage picture_;
    std::function<void()> painted_;
};

} // namespace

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
    // A program that is never asked for a capture gives the window and its warmed buffers back
    // as one whose last capture was this long ago.
    expiry_.start();
}

void OverlayWindowKeeper::prepareFor(QScreen& screen) {
    captureAsked_ = true;
    prepare();
    if (!kept_->isVisible())
        kept_->prepareFor(screen);
}

bool OverlayWindowKeeper::warm(QScreen& screen, QImage picture) {
    // Asked for or taken by a capture meanwhile, or already up: nothing to warm.
    if (captureAsked_ || !kept_ || kept_->isVisible() || picture.isNull())
        return false;
    picture.setDevicePixelRatio(screen.devicePixelRatio());
    auto* shown = new WarmingPicture(picture, [this] { stopWarming(); });
    warmingPicture_ = shown;
    kept_->setBackdrop(shown);
    kept_->cover(screen, OverlayWindow::Manner::unseen);
    QTimer::singleShot(warmingTimeoutMs, shown, [this] { stopWarming(); });
    return true;
}

void OverlayWindowKeeper::stopWarming() {
    if (!warmingPicture_)
        return;
    warmingPicture_->deleteLater();
    warmingPicture_.clear();
    if (kept_)
        kept_->hide();
    // The start is done: the idle program is what stays, and the warm-up's picture goes.
    releaseFreeMemoryLater();
}

OverlayWindow* OverlayWindowKeeper::take() {
    expiry_.stop();
    // Still up for warming: the capture takes the window as it is, mapped and with its buffer
    // made, and only the warming picture goes. Hidden and shown again at once, a window may be
    // left unmapped by the window manager; a window of its own would be as cold as no warm-up.
    delete warmingPicture_.data();
    warmingPicture_.clear();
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
    // What the capture made and let go (its crops, an editor's pictures) would otherwise stay
    // in the heap until the window expires.
    releaseFreeMemoryLater();
}

void OverlayWindowKeeper::release() {
    expiry_.stop();
    stopWarming();
    if (kept_)
        kept_->deleteLater();
    kept_.clear();
    releaseFreeMemoryLater();
}
