#include "capture/ScreenCaptureService.h"

#include "capture/DisplayChoice.h"
#include "capture/FrontmostWindow.h"

#include <QScreen>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

CaptureResult<QImage> resultOf(ScreenGrab grab) {
    if (grab.image.isNull())
        return CaptureError::captureFailed(grab.error);
    return std::move(grab.image);
}

CaptureResult<QImage> grabArea(const ScreenSource& source, const QRect& area) {
    return resultOf(source.grab(area));
}

// The window as the list shows it now (it may have moved); none once it is closed or hidden.
std::optional<WindowInfo> listedWindow(const ScreenSource& source, quint32 id) {
    for (const WindowInfo& window : source.windows()) {
        if (window.id == id)
            return window;
    }
    return std::nullopt;
}

// The active window with its process: from the list, or asked of the window itself when the
// list leaves it out (too small, hidden, a kind the list skips), so that another window of the
// same program can still be chosen.
FocusedWindow focusedWindow(const ScreenSource& source, const QList<WindowInfo>& windows,
                            quint32 active) {
    for (const WindowInfo& window : windows) {
        if (window.id == active)
            return {window.id, window.pid};
    }
    return {active, source.windowProcess(active)};
}

CaptureResult<WindowInfo> frontmostWindowOf(const ScreenSource& source,
                                            std::optional<quint32> active) {
    if (!source.hasCaptureAccess())
        return CaptureError::permissionDenied();
    const QList<WindowInfo> windows = source.windows();
    std::optional<FocusedWindow> focused;
    if (active)
        focused = focusedWindow(source, windows, *active);
    if (auto window = chooseFrontmostWindow(windows, focused))
        return std::move(*window);
    return CaptureError::windowNotFound();
}

// Threads of their own, kept alive: on the global pool a screenshot would wait behind the
// last capture's PNG encoding or a text recognition, and a new thread would be started for it
// after an idle spell.
QThreadPool* screenshotThreads() {
    static QThreadPool* const pool = [] {
        auto* threads = new QThreadPool();
        threads->setMaxThreadCount(2);
        threads->setExpiryTimeout(-1);
        return threads;
    }();
    return pool;
}

} // namespace

ScreenCaptureService::ScreenCaptureService(std::shared_ptr<const ScreenSource> source)
    : source_(std::move(source)) {}

std::shared_ptr<const ScreenSource> ScreenCaptureService::defaultSource() {
    static const std::shared_ptr<const ScreenSource> source = createScreenSource();
    return source;
}

bool ScreenCaptureService::hasAccess() {
    return defaultSource()->hasCaptureAccess();
}

void ScreenCaptureService::requestAccessIfNeeded() {
    if (hasAccess())
        return;
    // The future is not kept: the request's answer is never read.
    (void)QtConcurrent::run(screenshotThreads(), [] { defaultSource()->requestCaptureAccess(); });
}

QFuture<CaptureResult<QImage>> ScreenCaptureService::captureScreen(const QScreen& screen) const {
    // QScreen belongs to the interface thread: read it here, before the work moves away.
    const QString name = screen.name();
    const QRect geometry = nativeGeometry(screen);
    return QtConcurrent::run(
        screenshotThreads(), [source = source_, name, geometry]() -> CaptureResult<QImage> {
            if (!source->hasCaptureAccess())
                return CaptureError::permissionDenied();
            const auto display = displayMatching(source->displays(), name, geometry);
            if (!display)
                return CaptureError::displayNotFound();
            return grabArea(*source, display->geometry);
        });
}

QFuture<CaptureResult<QImage>>
ScreenCaptureService::captureDisplay(const DisplayInfo& display) const {
    return QtConcurrent::run(screenshotThreads(), [source = source_, area = display.geometry] {
        return grabArea(*source, area);
    });
}

QFuture<CaptureResult<QImage>> ScreenCaptureService::captureWindow(const WindowInfo& window) const {
    return QtConcurrent::run(screenshotThreads(),
                             [source = source_, id = window.id]() -> CaptureResult<QImage> {
                                 const auto current = listedWindow(*source, id);
                                 if (!current)
                                     return CaptureError::windowNotFound();
                                 CaptureResult<QImage> grabbed = grabArea(*source, current->frame);
                                 // Closed while its area was read: the pixels are the desktop
                                 // under it, not the window.
                                 if (grabbed.hasValue() && !listedWindow(*source, id))
                                     return CaptureError::windowNotFound();
                                 return grabbed;
                             });
}

QFuture<CaptureResult<WindowInfo>> ScreenCaptureService::frontmostWindow() const {
    return QtConcurrent::run(screenshotThreads(), [source = source_] {
        return frontmostWindowOf(*source, source->activeWindow());
    });
}

QFuture<CaptureResult<WindowInfo>>
ScreenCaptureService::frontmostWindow(std::optional<quint32> activeWindow) const {
    return QtConcurrent::run(screenshotThreads(), [source = source_, activeWindow] {
        return frontmostWindowOf(*source, activeWindow);
    });
}

QFuture<QList<WindowInfo>> ScreenCaptureService::shareableWindows() const {
    return QtConcurrent::run(screenshotThreads(), [source = source_] {
        if (!source->hasCaptureAccess())
            return QList<WindowInfo>();
        return source->windows();
    });
}

std::optional<DisplayInfo> ScreenCaptureService::displayUnderPointer() const {
    return displayAt(source_->displays(), source_->pointerPosition());
}
