// Reads the pixels of an area of the root window: through a MIT-SHM segment when the server
// offers it (the image lands in our memory without passing through the socket), else with a
// plain GetImage request.
#pragma once

#include "platform/ScreenSource.h"
#include "platform/x11/X11SharedImageBuffer.h"

#include <xcb/xcb.h>

#include <functional>
#include <memory>
#include <variant>

class X11ImageGrabber {
public:
    // useSharedMemory false forces the plain request even when MIT-SHM is there.
    X11ImageGrabber(
        xcb_connection_t* connection, const xcb_screen_t* screen, bool useSharedMemory,
        X11SharedImageBuffer::SegmentAttacher attach = &X11SharedImageBuffer::attachSegment,
        std::chrono::milliseconds keepSegmentFor = kScreenBufferKeptFor);

    // A single capture: it never waits for a new shared segment to be made.
    [[nodiscard]] ScreenGrab grab(const QRect& area) const;
    // See ScreenSource::grabInto: frames that come one after another, for which a new shared
    // segment is made at once.
    QString grabInto(const QRect& area, QImage& image) const;
    // See ScreenSource::lendGrab.
    QString lendGrab(const QRect& area, const std::function<void(QImage&)>& read) const;

private:
    QString grabInto(const QRect& area, QImage& image,
                     X11SharedImageBuffer::NewSegment newSegment) const;
    // The area on the screen, or the reason none of it can be read.
    [[nodiscard]] std::variant<QRect, QString> readableArea(const QRect& area) const;
    [[nodiscard]] QImage grabPlain(const QRect& area) const;

    xcb_connection_t* connection_;
    const xcb_screen_t* screen_;
    std::unique_ptr<X11SharedImageBuffer> sharedBuffer_; // null without MIT-SHM
    bool supportedFormat_ = false;
};
