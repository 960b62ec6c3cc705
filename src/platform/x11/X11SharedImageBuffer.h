// MIT-SHM segments that the X server writes screen images into, so the pixels land in our
// memory without passing through the socket. A fresh segment costs a page fault for every
// 4 KiB on both sides (the server's write and our read): for a whole 4K screen that is 30 ms
// or more, ten times the copy itself. So a single capture goes through a small segment of a
// few strips, which the server fills strip after strip while we copy the last one out: its
// 4 MB are faulted in during the first strips, and a capture after an idle spell, which
// finds no segment, costs hardly more than one that does. Frames that come one after another
// (a recording's) use a segment as large as the image, kept attached between them, and may be
// read where the server wrote them. Both go once no grab has come for a while.
#pragma once

#include "platform/IdleCountdown.h"
#include "platform/ScreenSource.h"

#include <QImage>
#include <QRect>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

// A screen image is read in strips of about this size where the whole would cost fresh memory
// or hold the server for long: about a millisecond of the server's time each.
inline constexpr qsizetype kScreenImageStripBytes = 1024 * 1024;

// Copies `rows` rows of a depth-24 screen image (32 bits a pixel, rows as wide as the image's)
// into `image` from row `firstRow` on. The padding byte of such a pixel is not alpha; RGB32
// needs it 0xff, or the image turns transparent once drawn onto a layer with alpha.
void copyOpaqueRows(const uchar* pixels, int rows, QImage& image, int firstRow);

// Makes `image` an RGB32 image of `size` that nothing else holds: its own memory when it is
// one already (a reused capture's), else new memory in huge pages. False when none can be had.
[[nodiscard]] bool makeWritableScreenImage(QImage& image, QSize size);

class X11SharedImageBuffer {
public:
    // Asks the server to attach the System V segment `shmid` as `serverSegment`; true when it
    // did. A server refuses a segment it cannot reach (it runs on another machine, or under
    // another user without access); tests stand in for such a server here.
    using SegmentAttacher =
        std::function<bool(xcb_connection_t*, xcb_shm_seg_t serverSegment, uint32_t shmid)>;
    [[nodiscard]] static bool attachSegment(xcb_connection_t* connection,
                                            xcb_shm_seg_t serverSegment, uint32_t shmid);

    // The segments go `keptFor` after the last grab.
    X11SharedImageBuffer(xcb_connection_t* connection, xcb_window_t root,
                         SegmentAttacher attach = &attachSegment,
                         std::chrono::milliseconds keptFor = kScreenBufferKeptFor);
    ~X11SharedImageBuffer();
    X11SharedImageBuffer(const X11SharedImageBuffer&) = delete;
    X11SharedImageBuffer& operator=(const X11SharedImageBuffer&) = delete;

    // True when the server has MIT-SHM at all.
    [[nodiscard]] static bool isAvailable(xcb_connection_t* connection);

    // A single capture: the area's pixels copied into `image` through the small segment of
    // strips, into its own memory when it is unshared, RGB32 and of the area's size. False
    // when the server refuses the segment (another machine, another user) or a request fails;
    // the image then holds no whole picture, but its memory is left for the plain request.
    // Once refused, the server is not asked again: it would only refuse again. One grab at a
    // time: callers on other threads wait.
    [[nodiscard]] bool grabInStrips(const QRect& area, QImage& image);
    // The same for frames that come one after another, through a segment of the whole area.
    [[nodiscard]] bool grabInto(const QRect& area, QImage& image);
    // The area's pixels lent to `read` where the server wrote them, without a copy (see
    // ScreenSource::lendGrab); other grabs wait meanwhile. False, without calling `read`, when
    // the segment or the request fails.
    [[nodiscard]] bool lend(const QRect& area, const std::function<void(QImage&)>& read);

private:
    class Segment;
    // A segment with the name the server attached it under.
    struct Attached {
        std::unique_ptr<Segment> segment;
        xcb_shm_seg_t serverSegment = 0;
        std::size_t capacity = 0;
    };

    // Makes `attached` hold at least `size` bytes; false when it cannot (then the server may
    // have refused it). Called with the mutex held.
    [[nodiscard]] bool reserve(Attached& attached, std::size_t size);
    void release(Attached& attached);
    // A grab: the segments are kept for `keptFor_` from now.
    void noteGrab();
    // Has the server write the area into the whole segment, rows of 4 × width bytes from its
    // start. Called with the mutex held.
    [[nodiscard]] bool fetch(const QRect& area);
    // Called by the countdown: releases unless a grab came meanwhile.
    void releaseWhenIdle();

    xcb_connection_t* connection_;
    xcb_window_t root_;
    SegmentAttacher attach_;
    bool refused_ = false;
    std::mutex mutex_;
    Attached strips_;
    Attached whole_;
    const std::chrono::milliseconds keptFor_;
    std::chrono::steady_clock::time_point lastGrab_;
    // Reset first when this goes, so that it never races the teardown.
    std::unique_ptr<IdleCountdown> releaseCountdown_;
};
