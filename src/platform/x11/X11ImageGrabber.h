// Reads the pixels of an area of the root window: through a MIT-SHM segment when the server
// offers it (the image lands in our memory without passing through the socket), else with a
// plain GetImage request.
#pragma once

#include "platform/IdleCountdown.h"
#include "platform/ScreenSource.h"
#include "platform/x11/X11SharedImageBuffer.h"

#include <xcb/xcb.h>

#include <functional>
#include <memory>
#include <mutex>
#include <variant>

class X11ImageGrabber {
public:
    // useSharedMemory false forces the plain request even when MIT-SHM is there.
    X11ImageGrabber(
        xcb_connection_t* connection, const xcb_screen_t* screen, bool useSharedMemory,
        X11SharedImageBuffer::SegmentAttacher attach = &X11SharedImageBuffer::attachSegment,
        std::chrono::milliseconds keepSegmentFor = kScreenBufferKeptFor);

    // A single capture. Its pixels go into the memory of the last capture's when nothing holds
    // that any more.
    [[nodiscard]] ScreenGrab grab(const QRect& area) const;
    // See ScreenSource::grabInto: frames that come one after another, through a shared
    // segment as large as the area.
    QString grabInto(const QRect& area, QImage& image) const;
    // See ScreenSource::lendGrab.
    QString lendGrab(const QRect& area, const std::function<void(QImage&)>& read) const;

private:
    // `grabShared` reads through a shared segment; the plain request when it cannot.
    using SharedGrab = bool (X11SharedImageBuffer::*)(const QRect&, QImage&);
    QString grabInto(const QRect& area, QImage& image, SharedGrab grabShared) const;
    // The area on the screen, or the reason none of it can be read.
    [[nodiscard]] std::variant<QRect, QString> readableArea(const QRect& area) const;
    // Into `image` when it is unshared, RGB32 and of the area's size, else into a new one.
    void grabPlain(const QRect& area, QImage& image) const;
    // The last capture's image when nothing else holds it any more; else a null image.
    [[nodiscard]] QImage takeReusableImage() const;
    void keepForReuse(const QImage& image) const;

    xcb_connection_t* connection_;
    const xcb_screen_t* screen_;
    std::unique_ptr<X11SharedImageBuffer> sharedBuffer_; // null without MIT-SHM
    bool supportedFormat_ = false;
    // The last single capture's image. A 4K picture in fresh memory costs its first touch
    // page by page, or a wait while the kernel gathers huge pages for it: a warm screenshot
    // took 8 to 200 ms that way, where the copy alone takes a few. It goes with the shared
    // segment, once no capture has come for a while.
    mutable std::mutex keptMutex_;
    mutable QImage kept_;
    // Last, so its thread ends before the image it clears goes.
    std::unique_ptr<IdleCountdown> keptRelease_;
};
