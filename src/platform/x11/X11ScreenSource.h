// The screen source of an X11 session, on a connection of its own: xcb may be used from any
// thread, and a capture never waits behind the interface thread's event processing.
#pragma once

#include "platform/ScreenSource.h"
#include "platform/x11/X11Atoms.h"
#include "platform/x11/X11ImageGrabber.h"
#include "platform/x11/XcbHandles.h"

class X11ScreenSource final : public ScreenSource {
public:
    struct Options {
        QByteArray display;          // empty: $DISPLAY
        bool useSharedMemory = true; // false: always the plain GetImage request
        X11SharedImageBuffer::SegmentAttacher attachSegment = &X11SharedImageBuffer::attachSegment;
        std::chrono::milliseconds keepSegmentFor = kScreenBufferKeptFor;
    };

    // Null when no X server answers.
    [[nodiscard]] static std::unique_ptr<X11ScreenSource> connect(const Options& options);

    [[nodiscard]] bool hasCaptureAccess() const override { return true; }
    void requestCaptureAccess() const override {}
    [[nodiscard]] QList<DisplayInfo> displays() const override;
    [[nodiscard]] std::optional<QPoint> pointerPosition() const override;
    [[nodiscard]] QList<WindowInfo> windows() const override;
    [[nodiscard]] std::optional<quint32> activeWindow() const override;
    [[nodiscard]] std::optional<qint64> windowProcess(quint32 window) const override;
    [[nodiscard]] ScreenGrab grab(const QRect& area) const override;
    QString grabInto(const QRect& area, QImage& image) const override;
    QString lendGrab(const QRect& area, const std::function<void(QImage&)>& read) const override;

private:
    X11ScreenSource(XcbConnection connection, const xcb_screen_t* screen, const Options& options);

    XcbConnection connection_;
    const xcb_screen_t* screen_;
    X11Atoms atoms_;
    std::unique_ptr<X11ImageGrabber> grabber_;
    qint64 ownPid_;
};
