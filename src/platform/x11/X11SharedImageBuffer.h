// A MIT-SHM segment that the X server writes screen images into, kept attached between
// captures. A fresh segment per capture would cost a page fault for every 4 KiB on both sides
// (the server's write and our read), which for a 4K screen took ten times as long as the
// copy itself; a kept segment is faulted in once. It is given back once no grab has come for
// a while (32 MB at 4K is more than the rest of an idle program). A single capture that then
// finds none takes the plain request (tens of milliseconds at 4K, against up to seconds for a
// new segment's first use on a busy machine), and the segment is made and faulted in behind
// it, in strips, so a grab asked for meanwhile waits for one strip at most.
#pragma once

#include "platform/IdleCountdown.h"
#include "platform/ScreenSource.h"

#include <QImage>
#include <QRect>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// A screen image is read in strips of about this size where the whole would cost fresh memory
// or hold the server for long: about a millisecond of the server's time each.
inline constexpr qsizetype kScreenImageStripBytes = 1024 * 1024;

// Copies `rows` rows of a depth-24 screen image (32 bits a pixel, rows as wide as the image's)
// into `image` from row `firstRow` on. The padding byte of such a pixel is not alpha; RGB32
// needs it 0xff, or the image turns transparent once drawn onto a layer with alpha.
void copyOpaqueRows(const uchar* pixels, int rows, QImage& image, int firstRow);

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
    // How long after a single capture that found no segment the new one is made: the
    // capture's overlay and the user's first moves over it go through the same server first.
    static constexpr std::chrono::milliseconds kSegmentMadeAfter{3000};
    ~X11SharedImageBuffer();
    X11SharedImageBuffer(const X11SharedImageBuffer&) = delete;
    X11SharedImageBuffer& operator=(const X11SharedImageBuffer&) = delete;

    // True when the server has MIT-SHM at all.
    [[nodiscard]] static bool isAvailable(xcb_connection_t* connection);

    // When a grab finds no segment: `now` makes one for it, for grabs that come one after
    // another (a recording's frames); `behind` leaves the grab to the plain request and makes
    // the segment `kSegmentMadeAfter` later, for a single capture that must not wait for it;
    // `inStrips` makes it at once in strips and takes the grab's pixels from them, for the
    // start's warm-up: one request for a new 4K segment held the server for 80-150 ms (its
    // page faults), and the capture a user asked for meanwhile, its window and its key grabs
    // with it. Its strips are read over that time, a few milliseconds apart each: not for a
    // picture the user sees. A `behind` grab meanwhile stops it, and it gives up: true with a
    // null image (no plain request is to take its place); the segment is then made behind
    // that grab.
    enum class NewSegment { now, behind, inStrips };

    // The area's pixels copied into a new opaque RGB32 image; null when there is no segment
    // and it is to be made behind, the server refuses the segment (another machine, another
    // user) or the request fails. Once refused, the server is not asked again: it would only
    // refuse again. One capture at a time: callers on other threads wait.
    [[nodiscard]] QImage grab(const QRect& area, NewSegment newSegment = NewSegment::now);
    // The same into `image`, whose memory is reused when it is unshared, RGB32 and of the
    // area's size. False when there are no pixels, as for grab.
    [[nodiscard]] bool grabInto(const QRect& area, QImage& image,
                                NewSegment newSegment = NewSegment::now);
    // The area's pixels lent to `read` where the server wrote them, without a copy (see
    // ScreenSource::lendGrab); other grabs wait meanwhile. False, without calling `read`, when
    // the segment or the request fails.
    [[nodiscard]] bool lend(const QRect& area, const std::function<void(QImage&)>& read);

private:
    class Segment;

    [[nodiscard]] bool reserve(std::size_t size);
    // A new segment the server has attached as `serverSegment`; null when it cannot be made
    // or the server refuses it (then `refused` is set).
    [[nodiscard]] std::unique_ptr<Segment>
    attachedSegment(std::size_t size, xcb_shm_seg_t& serverSegment, bool& refused) const;
    // Has the server write the area into the segment, rows of 4 × width bytes from its start.
    // Called with the mutex held.
    [[nodiscard]] bool fetch(const QRect& area);
    void release();
    // Called by the countdown: releases unless a grab came meanwhile.
    void releaseWhenIdle();
    // Called by the other countdown: makes the segment for the area a grab found none for.
    void makeSegmentBehindGrab();
    // Makes and installs a segment for `area` in strips, without the lock (`making_` set by
    // the caller, cleared here); when `image` is given, the pixels the strips read are copied
    // into it. False when it was not made whole or another segment came first; true with a
    // null `image` when a grab stopped it.
    [[nodiscard]] bool makeSegmentInStrips(const QRect& area, QImage* image);
    // The segment's first rows, as the last fetch of `area` left them, copied into `image`.
    // Called with the mutex held.
    [[nodiscard]] bool copyOut(const QRect& area, QImage& image) const;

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
    // The area of the grab that found no segment, while one is being made for it.
    std::optional<QRect> areaToPrepare_;
    // Only one segment is made at a time.
    bool making_ = false;
    // Stops the making at its next strip: set by the teardown and by a grab that needs the
    // server meanwhile.
    std::atomic<bool> stopMaking_ = false;
    std::atomic<bool> tearingDown_ = false;
    // Reset first when this goes, so that they never race the teardown.
    std::unique_ptr<IdleCountdown> releaseCountdown_;
    std::unique_ptr<IdleCountdown> makeCountdown_;
};
