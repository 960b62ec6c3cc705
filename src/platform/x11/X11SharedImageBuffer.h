// A MIT-SHM segment that the X server writes screen images into, kept attached between
// captures. A fresh segment per capture would cost a page fault for every 4 KiB on both sides
// (the server's write and our read), which for a 4K screen took ten times as long as the
// copy itself; a kept segment is faulted in once. It is given back once no grab has come for
// a while (32 MB at 4K is more than the rest of an idle program), and made again by the next.
#pragma once

#include "platform/IdleCountdown.h"
#include "platform/ScreenSource.h"

#include <QImage>
#include <QRect>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

class X11SharedImageBuffer {
public:
    // Asks the server to attach the System V segment `shmid` as `serverSegment`; true when it
    // did. A server refuses a segment it cannot reach (it runs on another machine, or under
    // another user without access); tests stand in for such a server here.
    using SegmentAttacher =
        std::function<bool(xcb_connection_t*, xcb_shm_seg_t serverSegment, uint32_t shmid)>;
    [[nodiscard]] static bool attachSegment(xcb_connection_t* connection,
                                            xcb_shm_seg_t serverSegment, uint32_t shmid);

    // The segment goes `keptFor` after the last grab.
    X11SharedImageBuffer(xcb_connection_t* connection, xcb_window_t root,
                         SegmentAttacher attach = &attachSegment,
                         std::chrono::milliseconds keptFor = kScreenBufferKeptFor);
    ~X11SharedImageBuffer();
    X11SharedImageBuffer(const X11SharedImageBuffer&) = delete;
    X11SharedImageBuffer& operator=(const X11SharedImageBuffer&) = delete;

    // True when the server has MIT-SHM at all.
    [[nodiscard]] static bool isAvailable(xcb_connection_t* connection);

    // The area's pixels copied into a new opaque RGB32 image; null when the server refuses
    // the segment (another machine, another user) or the request fails. Once refused, the
    // server is not asked again: it would only refuse again. One capture at a time: callers
    // on other threads wait.
    [[nodiscard]] QImage grab(const QRect& area);
    // The same into `image`, whose memory is reused when it is unshared, RGB32 and of the
    // area's size. False when the segment or the request fails.
    [[nodiscard]] bool grabInto(const QRect& area, QImage& image);
    // The area's pixels lent to `read` where the server wrote them, without a copy (see
    // ScreenSource::lendGrab); other grabs wait meanwhile. False, without calling `read`, when
    // the segment or the request fails.
    [[nodiscard]] bool lend(const QRect& area, const std::function<void(QImage&)>& read);

private:
    class Segment;

    [[nodiscard]] bool reserve(std::size_t size);
    // Has the server write the area into the segment, rows of 4 × width bytes from its start.
    // Called with the mutex held.
    [[nodiscard]] bool fetch(const QRect& area);
    void release();
    // Called by the countdown: releases unless a grab came meanwhile.
    void releaseWhenIdle();

    xcb_connection_t* connection_;
    xcb_window_t root_;
    SegmentAttacher attach_;
    bool refused_ = false;
    std::mutex mutex_;
    std::unique_ptr<Segment> segment_;
    xcb_shm_seg_t serverSegment_ = 0;
    std::size_t capacity_ = 0;
    const std::chrono::milliseconds keptFor_;
    std::chrono::steady_clock::time_point lastGrab_;
    // Reset first when this goes, so that it never races the teardown.
    std::unique_ptr<IdleCountdown> releaseCountdown_;
};
