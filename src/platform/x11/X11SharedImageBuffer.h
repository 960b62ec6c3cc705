// A MIT-SHM segment that the X server writes screen images into, kept attached between
// captures. A fresh segment per capture would cost a page fault for every 4 KiB on both sides
// (the server's write and our read), which for a 4K screen took ten times as long as the
// copy itself; a kept segment is faulted in once.
#pragma once

#include <QImage>
#include <QRect>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <memory>
#include <mutex>

class X11SharedImageBuffer {
public:
    X11SharedImageBuffer(xcb_connection_t* connection, xcb_window_t root);
    ~X11SharedImageBuffer();
    X11SharedImageBuffer(const X11SharedImageBuffer&) = delete;
    X11SharedImageBuffer& operator=(const X11SharedImageBuffer&) = delete;

    // True when the server has MIT-SHM at all.
    [[nodiscard]] static bool isAvailable(xcb_connection_t* connection);

    // The area's pixels copied into a new opaque RGB32 image; null when the server refuses
    // the segment (another machine, another user) or the request fails. One capture at a
    // time: callers on other threads wait.
    [[nodiscard]] QImage grab(const QRect& area);
    // The same into `image`, whose memory is reused when it is unshared, RGB32 and of the
    // area's size. False when the segment or the request fails.
    [[nodiscard]] bool grabInto(const QRect& area, QImage& image);

private:
    class Segment;

    [[nodiscard]] bool reserve(std::size_t size);
    void release();

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::mutex mutex_;
    std::unique_ptr<Segment> segment_;
    xcb_shm_seg_t serverSegment_ = 0;
    std::size_t capacity_ = 0;
};
