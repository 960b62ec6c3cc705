#include "platform/x11/X11ImageGrabber.h"

#include "platform/ProcessMemory.h"
#include "platform/x11/X11ScreenSize.h"
#include "platform/x11/XcbHandles.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("X11ImageGrabber", text);
}

// Only the layout every current X server uses for true colour: 32 bits a pixel, least
// significant byte first, blue in the low byte. That is QImage::Format_RGB32 in memory.
bool isRgb32(xcb_connection_t* connection, const xcb_screen_t* screen) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    if (screen->root_depth != 24 && screen->root_depth != 32)
        return false;
    bool thirtyTwoBits = false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
        if (it.data->depth == screen->root_depth)
            thirtyTwoBits = it.data->bits_per_pixel == 32;
    }
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem;
         xcb_depth_next(&depth)) {
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
             xcb_visualtype_next(&visual)) {
            if (visual.data->visual_id == screen->root_visual)
                return thirtyTwoBits && visual.data->red_mask == 0xff0000 &&
                       visual.data->green_mask == 0xff00 && visual.data->blue_mask == 0xff;
        }
    }
    return false;
}

// How many strips of a plain screenshot are on their way at a time.
constexpr int kStripsAskedAhead = 3;

} // namespace

X11ImageGrabber::X11ImageGrabber(xcb_connection_t* connection, const xcb_screen_t* screen,
                                 bool useSharedMemory, X11SharedImageBuffer::SegmentAttacher attach,
                                 std::chrono::milliseconds keepSegmentFor)
    : connection_(connection)
    , screen_(screen)
    , supportedFormat_(isRgb32(connection, screen))
    , keptRelease_(std::make_unique<IdleCountdown>(keepSegmentFor, [this] {
        const std::lock_guard lock(keptMutex_);
        kept_ = QImage();
    })) {
    if (useSharedMemory && X11SharedImageBuffer::isAvailable(connection))
        sharedBuffer_ = std::make_unique<X11SharedImageBuffer>(connection, screen->root,
                                                               std::move(attach), keepSegmentFor);
}

ScreenGrab X11ImageGrabber::grab(const QRect& area) const {
    ScreenGrab result;
    result.image = takeReusableImage();
    result.error = grabInto(area, result.image, &X11SharedImageBuffer::grabInStrips);
    keepForReuse(result.image);
    return result;
}

QImage X11ImageGrabber::takeReusableImage() const {
    const std::lock_guard lock(keptMutex_);
    // Still held elsewhere (an editor showing the last capture): written through, it would
    // change that picture; it is left to its holder.
    if (!kept_.isDetached()) {
        kept_ = QImage();
        return {};
    }
    return std::exchange(kept_, QImage());
}

void X11ImageGrabber::keepForReuse(const QImage& image) const {
    if (image.isNull())
        return;
    {
        const std::lock_guard lock(keptMutex_);
        kept_ = image;
    }
    keptRelease_->restart();
}

std::variant<QRect, QString> X11ImageGrabber::readableArea(const QRect& area) const {
    const QRect bounds(QPoint(0, 0), currentScreenSize(connection_, screen_));
    const QRect clipped = area.intersected(bounds);
    if (clipped.isEmpty())
        return tr("截取的区域不在屏幕上。");
    if (!supportedFormat_)
        return tr("不支持这块屏幕的颜色格式。");
    return clipped;
}

QString X11ImageGrabber::grabInto(const QRect& area, QImage& image) const {
    return grabInto(area, image, &X11SharedImageBuffer::grabInto);
}

QString X11ImageGrabber::grabInto(const QRect& area, QImage& image, SharedGrab grabShared) const {
    const auto readable = readableArea(area);
    if (const QString* error = std::get_if<QString>(&readable)) {
        image = QImage();
        return *error;
    }
    const QRect clipped = std::get<QRect>(readable);
    if (!sharedBuffer_ || !((*sharedBuffer_).*grabShared)(clipped, image))
        grabPlain(clipped, image);
    if (image.isNull())
        return tr("X 服务器没有返回屏幕图像。");
    return {};
}

QString X11ImageGrabber::lendGrab(const QRect& area,
                                  const std::function<void(QImage&)>& read) const {
    const auto readable = readableArea(area);
    if (const QString* error = std::get_if<QString>(&readable))
        return *error;
    const QRect clipped = std::get<QRect>(readable);
    if (sharedBuffer_ && sharedBuffer_->lend(clipped, read))
        return {};
    QImage image;
    grabPlain(clipped, image);
    if (image.isNull())
        return tr("X 服务器没有返回屏幕图像。");
    read(image);
    return {};
}

void X11ImageGrabber::grabPlain(const QRect& area, QImage& image) const {
    // In strips, each copied out as it comes into an image in huge pages: one reply of a
    // whole 4K screen is 33 MB that libxcb allocates anew, and its first touch, page by page,
    // cost more than the request. A few strips are asked for ahead, so the server always has
    // the next one to send; asked for all at once, the server took in the whole picture for
    // us before the socket let it go, and a 4K screenshot took 30-40 ms (medians, tails past
    // 100 ms) instead of 17-21 on a busy machine.
    const qsizetype stride = qsizetype(area.width()) * 4;
    const int rowsPerStrip = int(std::max<qsizetype>(1, kScreenImageStripBytes / stride));
    const int count = (area.height() + rowsPerStrip - 1) / rowsPerStrip;
    const auto rowsOf = [&](int strip) {
        return std::min(rowsPerStrip, area.height() - strip * rowsPerStrip);
    };
    std::vector<xcb_get_image_cookie_t> asked;
    asked.reserve(std::size_t(count));
    const auto ask = [&](int strip) {
        asked.push_back(xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, screen_->root,
                                      int16_t(area.x()), int16_t(area.y() + strip * rowsPerStrip),
                                      uint16_t(area.width()), uint16_t(rowsOf(strip)), ~0u));
    };
    const auto discardFrom = [&](std::size_t first) {
        for (std::size_t later = first; later < asked.size(); ++later)
            xcb_discard_reply(connection_, asked[later].sequence);
    };
    for (int strip = 0; strip < std::min(kStripsAskedAhead, count); ++strip)
        ask(strip);
    // The server reads the first strips while fresh memory for the image is mapped (a few
    // milliseconds at 4K for the first capture after start or after an idle spell).
    xcb_flush(connection_);
    if (!makeWritableScreenImage(image, area.size())) {
        discardFrom(0);
        return;
    }
    for (int strip = 0; strip < count; ++strip) {
        const XcbPointer<xcb_get_image_reply_t> reply =
            xcbReply(xcb_get_image_reply, connection_, asked[std::size_t(strip)]);
        if (!reply || xcb_get_image_data_length(reply.get()) < stride * rowsOf(strip)) {
            // The strips still on their way are of no use any more.
            discardFrom(std::size_t(strip) + 1);
            image = QImage();
            return;
        }
        if (strip + kStripsAskedAhead < count)
            ask(strip + kStripsAskedAhead);
        copyOpaqueRows(xcb_get_image_data(reply.get()), rowsOf(strip), image, strip * rowsPerStrip);
    }
}
