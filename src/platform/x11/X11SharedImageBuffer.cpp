#include "platform/x11/X11SharedImageBuffer.h"

#include "platform/ProcessMemory.h"
#include "platform/RowBands.h"
#include "platform/x11/XcbHandles.h"

#include <xcb/shm.h>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>

// A System V segment mapped into this process. It is marked for removal as soon as the
// server has attached it, so it goes away with the last detach even if this process dies.
class X11SharedImageBuffer::Segment {
public:
    explicit Segment(std::size_t size) {
        id_ = ::shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
        if (id_ < 0)
            return;
        void* address = ::shmat(id_, nullptr, 0);
        if (address != reinterpret_cast<void*>(-1))
            address_ = static_cast<const uchar*>(address);
    }
    ~Segment() {
        markForRemoval();
        if (address_)
            ::shmdt(address_);
    }
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;

    [[nodiscard]] int id() const { return id_; }
    [[nodiscard]] const uchar* address() const { return address_; }

    void markForRemoval() {
        if (id_ >= 0)
            ::shmctl(id_, IPC_RMID, nullptr);
        id_ = -1;
    }

private:
    int id_ = -1;
    const uchar* address_ = nullptr;
};

namespace {

// A plain screenshot's strip of a megabyte is copied on the thread that read it.
constexpr int kMinimumRowsPerBand = 128;

// The server writes the area into the new segment strip by strip, and this process reads each
// strip as it comes: both sides fault its pages in now instead of during a capture, and the
// server is free for other requests (a capture's plain one) between two strips. False when a
// request failed or the making was stopped (`stopping`) before the end.
bool faultIn(xcb_connection_t* connection, xcb_window_t root, xcb_shm_seg_t serverSegment,
             const uchar* address, const QRect& area, const std::atomic<bool>& stopping) {
    const qsizetype stride = qsizetype(area.width()) * 4;
    const int rowsPerStrip = int(std::max<qsizetype>(1, kScreenImageStripBytes / stride));
    const qsizetype page = ::sysconf(_SC_PAGESIZE);
    for (int y = 0; y < area.height(); y += rowsPerStrip) {
        if (stopping)
            return false;
        const int rows = std::min(rowsPerStrip, area.height() - y);
        const qsizetype offset = qsizetype(y) * stride;
        if (!xcbReply(xcb_shm_get_image_reply, connection,
                      xcb_shm_get_image(connection, root, int16_t(area.x()), int16_t(area.y() + y),
                                        uint16_t(area.width()), uint16_t(rows), ~0u,
                                        XCB_IMAGE_FORMAT_Z_PIXMAP, serverSegment,
                                        uint32_t(offset))))
            return false;
        for (qsizetype at = offset; at < offset + rows * stride; at += page)
            (void)*reinterpret_cast<const volatile uchar*>(address + at);
    }
    return true;
}

} // namespace

void copyOpaqueRows(const uchar* pixels, int rows, QImage& image, int firstRow) {
    const int width = image.width();
    const qsizetype stride = image.bytesPerLine();
    // Taken once here: scanLine() on the bands' threads would each check the image for sharing.
    uchar* const bits = image.bits() + qsizetype(firstRow) * stride;
    forEachRowBand(rows, kMinimumRowsPerBand, [&](int first, int count) {
        for (int y = first; y < first + count; ++y) {
            const auto* from = reinterpret_cast<const quint32*>(pixels) + qsizetype(y) * width;
            auto* to = reinterpret_cast<quint32*>(bits + qsizetype(y) * stride);
            for (int x = 0; x < width; ++x)
                to[x] = from[x] | 0xff000000u;
        }
    });
}

X11SharedImageBuffer::X11SharedImageBuffer(xcb_connection_t* connection, xcb_window_t root,
                                           SegmentAttacher attach,
                                           std::chrono::milliseconds keptFor)
    : connection_(connection)
    , root_(root)
    , attach_(std::move(attach))
    , keptFor_(keptFor)
    , releaseCountdown_(std::make_unique<IdleCountdown>(keptFor, [this] { releaseWhenIdle(); }))
    , makeCountdown_(std::make_unique<IdleCountdown>(kSegmentMadeAfter,
                                                     [this] { makeSegmentBehindGrab(); })) {}

X11SharedImageBuffer::~X11SharedImageBuffer() {
    // The segment being made installs itself, starts the release countdown and may start the
    // making countdown again: they end first, in that order, the making cut short.
    tearingDown_ = true;
    stopMaking_ = true;
    makeCountdown_.reset();
    releaseCountdown_.reset();
    release();
}

void X11SharedImageBuffer::releaseWhenIdle() {
    const std::lock_guard lock(mutex_);
    if (std::chrono::steady_clock::now() - lastGrab_ >= keptFor_)
        release();
}

bool X11SharedImageBuffer::isAvailable(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!extension || !extension->present)
        return false;
    return xcbReply(xcb_shm_query_version_reply, connection, xcb_shm_query_version(connection)) !=
           nullptr;
}

bool X11SharedImageBuffer::attachSegment(xcb_connection_t* connection, xcb_shm_seg_t serverSegment,
                                         uint32_t shmid) {
    const XcbPointer<xcb_generic_error_t> error(
        xcb_request_check(connection, xcb_shm_attach_checked(connection, serverSegment, shmid, 0)));
    return !error;
}

void X11SharedImageBuffer::release() {
    if (segment_) {
        xcb_shm_detach(connection_, serverSegment_);
        xcb_flush(connection_);
    }
    segment_.reset();
    capacity_ = 0;
}

std::unique_ptr<X11SharedImageBuffer::Segment>
X11SharedImageBuffer::attachedSegment(std::size_t size, xcb_shm_seg_t& serverSegment,
                                      bool& refused) const {
    auto segment = std::make_unique<Segment>(size);
    if (!segment->address())
        return nullptr;
    serverSegment = xcb_generate_id(connection_);
    if (!attach_(connection_, serverSegment, uint32_t(segment->id()))) {
        refused = true;
        return nullptr;
    }
    segment->markForRemoval();
    return segment;
}

bool X11SharedImageBuffer::reserve(std::size_t size) {
    if (segment_ && capacity_ >= size)
        return true;
    release();
    xcb_shm_seg_t serverSegment = 0;
    std::unique_ptr<Segment> segment = attachedSegment(size, serverSegment, refused_);
    if (!segment)
        return false;
    segment_ = std::move(segment);
    serverSegment_ = serverSegment;
    capacity_ = size;
    return true;
}

void X11SharedImageBuffer::makeSegmentBehindGrab() {
    QRect area;
    {
        const std::lock_guard lock(mutex_);
        if (making_)
            return;
        if (!areaToPrepare_ || segment_ || refused_) {
            areaToPrepare_.reset();
            return;
        }
        area = *areaToPrepare_;
        making_ = true;
        stopMaking_ = tearingDown_.load();
    }
    (void)makeSegmentInStrips(area, nullptr);
}

bool X11SharedImageBuffer::makeSegmentInStrips(const QRect& area, QImage* image) {
    // Made without the lock: grabs meanwhile take the plain request. A single capture's grab
    // stops it at its next strip and has it made again behind itself, three seconds on, so a
    // capture that never finds it would have to come within the making's tenth of a second
    // every time. A recording's frames make one of their own at once instead.
    const std::size_t size = std::size_t(area.width()) * 4 * std::size_t(area.height());
    xcb_shm_seg_t serverSegment = 0;
    bool refused = false;
    std::unique_ptr<Segment> segment = attachedSegment(size, serverSegment, refused);
    const bool whole = segment && faultIn(connection_, root_, serverSegment, segment->address(),
                                          area, stopMaking_);

    const std::lock_guard lock(mutex_);
    making_ = false;
    refused_ = refused_ || refused;
    // Stopped for a capture, which left its area to make the segment for later.
    if (!stopMaking_)
        areaToPrepare_.reset();
    // Unfinished, or a grab made a segment of its own meanwhile (a recording's first frame).
    if (segment && (!whole || segment_)) {
        xcb_shm_detach(connection_, serverSegment);
        xcb_flush(connection_);
        // A warm-up's grab that gave way takes no plain request either: the capture's is on
        // its way, and the server would share its time between the two.
        if (image && stopMaking_) {
            *image = QImage();
            return true;
        }
        return false;
    }
    if (!segment)
        return false;
    segment_ = std::move(segment);
    serverSegment_ = serverSegment;
    capacity_ = size;
    // Given back like one a grab used, if no grab comes.
    lastGrab_ = std::chrono::steady_clock::now();
    releaseCountdown_->restart();
    // The strips that faulted the segment in are the area's pixels.
    return !image || copyOut(area, *image);
}

QImage X11SharedImageBuffer::grab(const QRect& area, NewSegment newSegment) {
    QImage image;
    return grabInto(area, image, newSegment) ? image : QImage();
}

bool X11SharedImageBuffer::fetch(const QRect& area) {
    if (refused_)
        return false;
    const std::size_t stride = std::size_t(area.width()) * 4;
    if (!reserve(stride * std::size_t(area.height())))
        return false;
    lastGrab_ = std::chrono::steady_clock::now();
    releaseCountdown_->restart();
    const auto reply =
        xcbReply(xcb_shm_get_image_reply, connection_,
                 xcb_shm_get_image(connection_, root_, int16_t(area.x()), int16_t(area.y()),
                                   uint16_t(area.width()), uint16_t(area.height()), ~0u,
                                   XCB_IMAGE_FORMAT_Z_PIXMAP, serverSegment_, 0));
    return reply != nullptr;
}

bool X11SharedImageBuffer::grabInto(const QRect& area, QImage& image, NewSegment newSegment) {
    std::unique_lock lock(mutex_);
    if (refused_)
        return false;
    if (!segment_ && newSegment == NewSegment::behind) {
        // None yet, or given back after an idle spell: this grab takes the plain request and
        // the segment is made behind it, for the latest area asked for. A making under way
        // stops at its next strip: its strips would take turns with this grab's on the server,
        // which then took as long as the whole making (80-150 ms at 4K).
        if (making_)
            stopMaking_ = true;
        if (!areaToPrepare_ || making_)
            makeCountdown_->restart();
        areaToPrepare_ = area;
        return false;
    }
    if (!segment_ && newSegment == NewSegment::inStrips) {
        // Another making under way: this grab takes the plain request.
        if (making_)
            return false;
        making_ = true;
        stopMaking_ = tearingDown_.load();
        lock.unlock();
        return makeSegmentInStrips(area, &image);
    }
    return fetch(area) && copyOut(area, image);
}

bool X11SharedImageBuffer::copyOut(const QRect& area, QImage& image) const {
    // isDetached() is false for a null image too, so this also allocates the first time.
    if (image.size() != area.size() || image.format() != QImage::Format_RGB32 ||
        !image.isDetached())
        image = imageInHugePages(area.size(), QImage::Format_RGB32);
    if (image.isNull())
        return false;
    copyOpaqueRows(segment_->address(), area.height(), image, 0);
    return true;
}

bool X11SharedImageBuffer::lend(const QRect& area, const std::function<void(QImage&)>& read) {
    const std::lock_guard lock(mutex_);
    if (!fetch(area))
        return false;
    // The segment is ours to write too: the next fetch overwrites whatever the reader drew.
    QImage image(const_cast<uchar*>(segment_->address()), area.width(), area.height(),
                 qsizetype(area.width()) * 4, QImage::Format_RGB32);
    read(image);
    return true;
}
