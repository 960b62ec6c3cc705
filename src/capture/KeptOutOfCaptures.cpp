#include "capture/KeptOutOfCaptures.h"

#include "capture/CaptureLog.h"
#include "platform/ScreenSource.h"
#include "platform/WindowSystemSync.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QPointer>
#include <QPromise>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace KeptOut {
namespace {

// Often enough to add little to the capture, seldom enough that a window below has drawn
// something between two looks.
constexpr std::chrono::milliseconds pollInterval{15};

QList<QPointer<QWidget>>& registered() {
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The window's frame in device pixels, as grabs see the desktop: Qt keeps a screen's origin in
// device pixels and scales only what lies within it.
QRect deviceFrame(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QScreen* screen = window.screen();
    if (!screen)
        return frame;
    const QPoint origin = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    return {origin + (QPointF(frame.topLeft() - origin) * ratio).toPoint(),
            (QSizeF(frame.size()) * ratio).toSize()};
}

// Whether two looks at an area show the same colours. The fourth byte of a pixel the server
// hands out is no colour: it may keep what a translucent window wrote there.
bool sameColours(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format() || a.depth() != 32)
        return false;
    for (int y = 0; y < a.height(); ++y) {
        const auto* one = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* other = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if ((one[x] & RGB_MASK) != (other[x] & RGB_MASK))
                return false;
        }
    }
    return true;
}

struct HiddenWindow {
    QPointer<QWidget> window;
    QRect area;
    // What the area showed with the window on it, then what it showed at the last look.
    QImage shown;
    QImage lastLook;
};

// Looks at the hidden windows' areas until each shows something else than the window did and
// has stopped changing, then takes the screenshot and brings the windows back.
//
// Pixel for pixel the same as the window is the window still: either the server has not run
// the hiding yet, or the window below keeps no background and has not drawn itself again (the
// server leaves what was on screen then). Whatever draws the area instead changes some pixel,
// if only where the window had its text, even over a desktop as dark as the window; the
// screenshot waits for the area to stay the same for two looks after that, so the windows
// below finish drawing.
class UncoverWait final : public QObject {
public:
    UncoverWait(std::shared_ptr<const ScreenSource> screen, QList<HiddenWindow> hidden,
                std::function<QFuture<CaptureResult<QImage>>()> take,
                std::shared_ptr<QPromise<CaptureResult<QImage>>> promise,
                std::chrono::milliseconds longest)
        : QObject(QCoreApplication::instance())
        , screen_(std::move(screen))
        , hidden_(std::move(hidden))
        , take_(std::move(take))
        , promise_(std::move(promise))
        , longest_(longest) {
        waiting_.start();
        timer_.setInterval(pollInterval);
        connect(&timer_, &QTimer::timeout, this, &UncoverWait::look);
        timer_.start();
    }

private:
    void look() {
        bool settled = true;
        for (HiddenWindow& hidden : hidden_) {
            const QImage now = screen_->grab(hidden.area).image;
            if (now.isNull() || sameColours(now, hidden.shown) ||
                !sameColours(now, hidden.lastLook))
                settled = false;
            hidden.lastLook = now;
        }
        if (!settled && waiting_.elapsed() < longest_.count())
            return;
        if (!settled)
            qCInfo(lcCapture) << "the windows under the recording bar did not draw again in time";
        timer_.stop();
        auto* watcher = new QFutureWatcher<CaptureResult<QImage>>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
            for (const HiddenWindow& hidden : std::as_const(hidden_)) {
                if (hidden.window && registered().contains(hidden.window))
                    hidden.window->show();
            }
            const QFuture<CaptureResult<QImage>> finished = watcher->future();
            if (!finished.isCanceled() && finished.resultCount() > 0)
                promise_->addResult(finished.result());
            promise_->finish();
            deleteLater();
        });
        watcher->setFuture(take_());
    }

    std::shared_ptr<const ScreenSource> screen_;
    QList<HiddenWindow> hidden_;
    std::function<QFuture<CaptureResult<QImage>>()> take_;
    std::shared_ptr<QPromise<CaptureResult<QImage>>> promise_;
    std::chrono::milliseconds longest_;
    QTimer timer_;
    QElapsedTimer waiting_;
};

} // namespace

void add(QWidget* window) {
    QList<QPointer<QWidget>>& windows = registered();
    windows.removeAll(nullptr);
    if (window && !windows.contains(window))
        windows.append(window);
}

void remove(QWidget* window) {
    registered().removeAll(window);
    registered().removeAll(nullptr);
}

QFuture<CaptureResult<QImage>> takeScreenshot(std::shared_ptr<const ScreenSource> screen,
                                              std::function<QFuture<CaptureResult<QImage>>()> take,
                                              std::chrono::milliseconds longest) {
    // What the windows show is what the server has run of the interface's drawing so far: the
    // screen source reads through a connection of its own.
    if (std::any_of(registered().cbegin(), registered().cend(),
                    [](const QPointer<QWidget>& window) { return window && window->isVisible(); }))
        waitForWindowSystem();
    QList<HiddenWindow> hidden;
    for (const QPointer<QWidget>& window : std::as_const(registered())) {
        if (!window || !window->isVisible())
            continue;
        const QRect area = deviceFrame(*window);
        hidden.append({window, area, screen->grab(area).image, {}});
    }
    if (hidden.isEmpty())
        return take();
    for (const HiddenWindow& window : std::as_const(hidden))
        window.window->hide();
    waitForWindowSystem();
    auto promise = std::make_shared<QPromise<CaptureResult<QImage>>>();
    promise->start();
    QFuture<CaptureResult<QImage>> future = promise->future();
    new UncoverWait(screen, std::move(hidden), std::move(take), std::move(promise), longest);
    return future;
}

} // namespace KeptOut
