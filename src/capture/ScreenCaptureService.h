// The one place that takes screenshots: full-resolution images of a display or a window,
// the window list for snapping and the window a delayed capture takes. It keeps no state;
// every asynchronous operation runs on a small pool of its own and reports through its future,
// so callers on the interface thread continue with QFuture::then(context, …).
#pragma once

#include "capture/CaptureResult.h"
#include "platform/ScreenSource.h"

#include <QFuture>
#include <QImage>

#include <memory>

class QScreen;

class ScreenCaptureService {
public:
    // The process's screen source, created on first use.
    explicit ScreenCaptureService(std::shared_ptr<const ScreenSource> source = defaultSource());

    [[nodiscard]] static std::shared_ptr<const ScreenSource> defaultSource();

    // Always true on X11, which has no screen-recording permission.
    [[nodiscard]] static bool hasAccess();
    // Asks for the permission off the calling thread when it is missing; never waits.
    static void requestAccessIfNeeded();
    // X11 has no settings page for the permission, so there is nothing to open.
    static void openScreenRecordingSettings() {}

    // The whole display that shows the screen, at its full pixel size.
    [[nodiscard]] QFuture<CaptureResult<QImage>> captureScreen(const QScreen& screen) const;
    [[nodiscard]] QFuture<CaptureResult<QImage>> captureDisplay(const DisplayInfo& display) const;
    // The window as it shows on screen now, with its decorations, at full pixel size;
    // windowNotFound once it is no longer on screen, also when it closes while it is read.
    [[nodiscard]] QFuture<CaptureResult<QImage>> captureWindow(const WindowInfo& window) const;
    [[nodiscard]] QFuture<CaptureResult<WindowInfo>> frontmostWindow() const;
    // The same around the window that had the focus when the caller read it (activeWindow):
    // a delayed capture reads it before anything of ours can take the focus.
    [[nodiscard]] QFuture<CaptureResult<WindowInfo>>
    frontmostWindow(std::optional<quint32> activeWindow) const;
    // The window with the keyboard focus now; one round trip to the server.
    [[nodiscard]] std::optional<quint32> activeWindow() const { return source_->activeWindow(); }
    // Front-most first; empty when the list cannot be read.
    [[nodiscard]] QFuture<QList<WindowInfo>> shareableWindows() const;

    // Quick enough for the interface thread: one round trip to the server.
    [[nodiscard]] std::optional<DisplayInfo> displayUnderPointer() const;

private:
    std::shared_ptr<const ScreenSource> source_;
};
