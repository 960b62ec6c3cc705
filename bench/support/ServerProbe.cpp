/*
 * Watches the X server from a thread of its own and notes the moment a condition first holds, such
 * as a change in a patch of the screen or the clipboard gaining an owner. A watch polls until its
 * check succeeds or it is stopped, and the time can be read afterwards. One watch runs at a time,
 * as starting another ends the one before. The functions at the end judge patches: their mean
 * brightness, and whether a checker pattern drawn earlier is still visible.
 */
#include "support/ServerProbe.h"

#include "support/ServerConnection.h"
#include "support/XcbReply.h"

#include <cstring>

ServerProbe::ServerProbe() {
    connection_ = connectToServer();
    if (!connection_)
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    root_ = screen->root;
    window_ = xcb_generate_id(connection_);
    // An input-only window must have depth 0 and no border; XCB_COPY_FROM_PARENT is 0 and so fits
    // the depth. It is not mapped here, so nothing appears on the screen.
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const char name[] = "CLIPBOARD";
    // The 0 asks the server to create the atom if no client has used the name yet.
    const XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    if (atom)
        clipboard_ = atom->atom;
    xcb_flush(connection_);
}

ServerProbe::~ServerProbe() {
    // The thread uses the connection, so it has to end before the connection is closed.
    stop();
    if (connection_)
        xcb_disconnect(connection_);
}

QImage ServerProbe::patch(const QRect& area) const {
    // The mask ~0u asks for all colour planes. The server refuses an area that reaches beyond the
    // screen, which leaves no reply and gives a null image.
    const XcbReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, int16_t(area.x()),
                      int16_t(area.y()), uint16_t(area.width()), uint16_t(area.height()), ~0u),
        nullptr));
    if (!reply || xcb_get_image_data_length(reply.get()) < area.width() * area.height() * 4)
        return {};
    // This image only borrows the reply's memory, which is freed on return; copy() gives the
    // caller pixels of its own.
    return QImage(xcb_get_image_data(reply.get()), area.width(), area.height(), area.width() * 4,
                  QImage::Format_RGB32)
        .copy();
}

void ServerProbe::watchPatch(const QRect& area, std::function<bool(const QImage&)> seen) {
    // The check runs on the watching thread, so whatever `seen` touches must stand being used from
    // there.
    watch([this, area, seen = std::move(seen)] { return seen(patch(area)); });
}

void ServerProbe::watchClipboardOwned() {
    watch([this] { return clipboardHasOwner(); });
}

xcb_window_t ServerProbe::clipboardOwner() const {
    const XcbReply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, clipboard_), nullptr));
    // A failed query reads the same as a clipboard without an owner.
    return reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
}

void ServerProbe::watch(std::function<bool()> seen) {
    // The old thread must be gone first: it could still set seen_ after the reset, and assigning
    // to a std::thread that is still joinable ends the process.
    stop();
    seen_ = false;
    stopping_ = false;
    thread_ = std::thread([this, seen = std::move(seen)] {
        while (!stopping_) {
            if (seen()) {
                // Stored before seen_ is set, because seenAt() reads the time as soon as it finds
                // seen_ true.
                seenAt_ = Clock::now().time_since_epoch().count();
                seen_ = true;
                return;
            }
            // A round trip is a fraction of a millisecond; the pause keeps the probe from
            // taking a core away from the program it watches.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    });
}

void ServerProbe::stop() {
    // The thread notices this between checks, so the join waits for a check under way. A moment
    // already seen stays readable.
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
}

std::optional<ServerProbe::Clock::time_point> ServerProbe::seenAt() const {
    if (!seen_)
        return std::nullopt;
    return Clock::time_point(Clock::duration(seenAt_.load()));
}

double meanBrightness(const QImage& patch) {
    // Lies outside the 0 to 255 of a real mean, so a failed capture is not taken for black.
    if (patch.isNull())
        return -1;
    double sum = 0;
    for (int y = 0; y < patch.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(patch.constScanLine(y));
        for (int x = 0; x < patch.width(); ++x)
            sum += (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x])) / 3.0;
    }
    return sum / (patch.width() * patch.height());
}

void drawChecker(QImage& picture, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Neighbours in a row are always black and white, a step of 255, which is what
        // isCheckerCovered() looks for.
        for (int x = area.left(); x <= area.right(); ++x)
            picture.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
}

bool isCheckerCovered(const QImage& patch) {
    // A failed capture does not count as covered, so a watch goes on polling.
    if (patch.isNull())
        return false;
    int sharp = 0;
    for (int y = 0; y < patch.height(); ++y) {
        for (int x = 0; x + 1 < patch.width(); ++x)
            sharp += qAbs(qGray(patch.pixel(x, y)) - qGray(patch.pixel(x + 1, y))) > 100 ? 1 : 0;
    }
    // A 10×10 patch has 90 pairs of neighbours, all sharp while the checker shows. It counts as
    // covered once fewer than 45 are, so a few remaining pixels do not matter.
    return sharp < patch.height() * (patch.width() - 1) / 2;
}
