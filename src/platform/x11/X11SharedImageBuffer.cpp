#include "platform/x11/X11SharedImageBuffer.h"

#include "platform/ProcessMemory.h"
#include "platform/RowBands.h"
#include "platform/x11/XcbHandles.h"

#include <xcb/shm.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <vector>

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

// A screenshot's strip of a megabyte is copied on the thread that read it.
constexpr int kMinimumRowsPerBand = 128;

// How many strips of a single capture the server may have to fill ahead of our copying: few,
// so that the segment is small (4 MB at 4K) and its fresh pages cost little. Measured on a 4K
// screen: 7-12 ms for the whole screen, fresh segment or kept, against 6 ms for a kept whole
// segment plus 3-5 ms copying out of it, and 30 ms or more for a fresh whole one. Three strips
// of half the size were as fast back to back, but 3-5 ms slower for a capture that came after
// a pause, when every round trip to the server took longer.
constexpr int kCaptureStrips = 4;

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

bool makeWritableScreenImage(QImage& image, QSize size) {
    // isDetached() is false for a null image too, so this also allocates the first time.
    if (image.size() != size || image.format() != QImage::Format_RGB32 || !image.isDetached())
        image = imageInHugePages(size, QImage::Format_RGB32);
    return !image.isNull();
}

X11SharedImageBuffer::X11SharedImageBuffer(xcb_connection_t* connection, xcb_window_t root,
                                           SegmentAttacher attach,
                                           std::chrono::milliseconds keptFor)
    : connection_(connection)
    , root_(root)
    , attach_(std::move(attach))
    , keptFor_(keptFor)
    , releaseCountdown_(std::make_unique<IdleCountdown>(keptFor, [this] { releaseWhenIdle(); })) {}

X11SharedImageBuffer::~X11SharedImageBuffer() {
    releaseCountdown_.reset();
    release(strips_);
    release(whole_);
}

void X11SharedImageBuffer::releaseWhenIdle() {
    const std::lock_guard lock(mutex_);
    if (std::chrono::steady_clock::now() - lastGrab_ < keptFor_)
        return;
    release(strips_);
    release(whole_);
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

void X11SharedImageBuffer::release(Attached& attached) {
    if (attached.segment) {
        xcb_shm_detach(connection_, attached.serverSegment);
        xcb_flush(connection_);
    }
    attached = Attached();
}

bool X11SharedImageBuffer::reserve(Attached& attached, std::size_t size) {
    if (refused_)
        return false;
    if (attached.segment && attached.capacity >= size)
        return true;
    release(attached);
    auto segment = std::make_unique<Segment>(size);
    if (!segment->address())
        return false;
    const xcb_shm_seg_t serverSegment = xcb_generate_id(connection_);
    if (!attach_(connection_, serverSegment, uint32_t(segment->id()))) {
        refused_ = true;
        return false;
    }
    segment->markForRemoval();
    attached = Attached{std::move(segment), serverSegment, size};
    return true;
}

void X11SharedImageBuffer::noteGrab() {
    lastGrab_ = std::chrono::steady_clock::now();
    releaseCountdown_->restart();
}

bool X11SharedImageBuffer::grabInStrips(const QRect& area, QImage& image) {
    const std::lock_guard lock(mutex_);
    const qsizetype stride = qsizetype(area.width()) * 4;
    const int rowsPerStrip =
        std::min(area.height(), int(std::max<qsizetype>(1, kScreenImageStripBytes / stride)));
    const int count = (area.height() + rowsPerStrip - 1) / rowsPerStrip;
    const int slots = std::min(kCaptureStrips, count);
    const std::size_t slotBytes = std::size_t(rowsPerStrip) * std::size_t(stride);
    if (!reserve(strips_, slotBytes * std::size_t(slots)))
        return false;
    noteGrab();
    const auto rowsOf = [&](int strip) {
        return std::min(rowsPerStrip, area.height() - strip * rowsPerStrip);
    };
    std::vector<xcb_shm_get_image_cookie_t> asked;
    asked.reserve(std::size_t(count));
    const auto ask = [&](int strip) {
        asked.push_back(xcb_shm_get_image(
            connection_, root_, int16_t(area.x()), int16_t(area.y() + strip * rowsPerStrip),
            uint16_t(area.width()), uint16_t(rowsOf(strip)), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP,
            strips_.serverSegment, uint32_t(std::size_t(strip % slots) * slotBytes)));
    };
    const auto failFrom = [&](std::size_t first) {
        for (std::size_t later = first; later < asked.size(); ++later)
            xcb_discard_reply(connection_, asked[later].sequence);
        return false;
    };
    for (int strip = 0; strip < slots; ++strip)
        ask(strip);
    // The server writes the first strips while memory for the image is found (fresh memory
    // after an idle spell takes a few milliseconds at 4K).
    xcb_flush(connection_);
    if (!makeWritableScreenImage(image, area.size()))
        return failFrom(0);
    for (int strip = 0; strip < count; ++strip) {
        if (!xcbReply(xcb_shm_get_image_reply, connection_, asked[std::size_t(strip)]))
            return failFrom(std::size_t(strip) + 1);
        copyOpaqueRows(strips_.segment->address() + std::size_t(strip % slots) * slotBytes,
                       rowsOf(strip), image, strip * rowsPerStrip);
        // Its slot is free again only now.
        if (strip + slots < count) {
            ask(strip + slots);
            xcb_flush(connection_);
        }
    }
    return true;
}

bool X11SharedImageBuffer::fetch(const QRect& area) {
    if (!reserve(whole_, std::size_t(area.width()) * 4 * std::size_t(area.height())))
        return false;
    noteGrab();
    const auto reply =
        xcbReply(xcb_shm_get_image_reply, connection_,
                 xcb_shm_get_image(connection_, root_, int16_t(area.x()), int16_t(area.y()),
                                   uint16_t(area.width()), uint16_t(area.height()), ~0u,
                                   XCB_IMAGE_FORMAT_Z_PIXMAP, whole_.serverSegment, 0));
    return reply != nullptr;
}

bool X11SharedImageBuffer::grabInto(const QRect& area, QImage& image) {
    const std::lock_guard lock(mutex_);
    if (!fetch(area) || !makeWritableScreenImage(image, area.size()))
        return false;
    copyOpaqueRows(whole_.segment->address(), area.height(), image, 0);
    return true;
}

bool X11SharedImageBuffer::lend(const QRect& area, const std::function<void(QImage&)>& read) {
    const std::lock_guard lock(mutex_);
    if (!fetch(area))
        return false;
    // The segment is ours to write too: the next fetch overwrites whatever the reader drew.
    QImage image(const_cast<uchar*>(whole_.segment->address()), area.width(), area.height(),
                 qsizetype(area.width()) * 4, QImage::Format_RGB32);
    read(image);
    return true;
}
