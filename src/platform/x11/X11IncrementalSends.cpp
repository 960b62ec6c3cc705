#include "platform/x11/X11IncrementalSends.h"

#include <QTimer>

#include <algorithm>
#include <cstdint>

namespace {
// A requestor that stops taking pieces (it quit, or hangs) is given up on after this long
// without one; its window may be gone, so nothing is sent to it then.
constexpr int patienceMs = 10'000;
} // namespace

X11IncrementalSends::X11IncrementalSends(xcb_connection_t* connection, xcb_atom_t incrAtom,
                                         QObject* parent)
    : QObject(parent)
    , connection_(connection)
    , incrAtom_(incrAtom) {}

X11IncrementalSends::~X11IncrementalSends() = default;

void X11IncrementalSends::putProperty(const Key& key, xcb_atom_t type, const char* bytes,
                                      qsizetype length, int format) {
    // Checked and discarded: a requestor whose window went away meanwhile is no error of ours
    // to report.
    const xcb_void_cookie_t cookie =
        xcb_change_property_checked(connection_, XCB_PROP_MODE_REPLACE, key.first, key.second, type,
                                    uint8_t(format), uint32_t(length / (format / 8)), bytes);
    xcb_discard_reply(connection_, cookie.sequence);
}

void X11IncrementalSends::watchWindow(xcb_window_t window, bool watch) {
    const uint32_t mask = watch ? XCB_EVENT_MASK_PROPERTY_CHANGE : XCB_EVENT_MASK_NO_EVENT;
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection_, window, XCB_CW_EVENT_MASK, &mask);
    xcb_discard_reply(connection_, cookie.sequence);
}

void X11IncrementalSends::start(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type,
                                QByteArray data) {
    const Key key(requestor, property);
    // A window of a requestor that went away mid-send can come back as another's.
    if (const auto replaced = sends_.find(key); replaced != sends_.end()) {
        replaced->patience->deleteLater();
        sends_.erase(replaced);
    }
    if (data.size() <= pieceBytes) {
        putProperty(key, type, data.constData(), data.size(), 8);
        xcb_flush(connection_);
        return;
    }
    // Deletions of the property are what ask for the next piece: watched before the requestor
    // can see the first answer.
    watchWindow(requestor, true);
    Send& send = sends_[key];
    send.type = type;
    send.data = std::move(data);
    send.patience = new QTimer(this);
    send.patience->setSingleShot(true);
    connect(send.patience, &QTimer::timeout, this, [this, key] { finish(key); });
    send.patience->start(patienceMs);
    // The size, a lower bound by the protocol, as one 32-bit item.
    const auto total = static_cast<uint32_t>(std::min<qsizetype>(send.data.size(), UINT32_MAX));
    putProperty(key, incrAtom_, reinterpret_cast<const char*>(&total), 4, 32);
    xcb_flush(connection_);
}

bool X11IncrementalSends::handle(const xcb_property_notify_event_t& event) {
    const Key key(event.window, event.atom);
    const auto found = sends_.find(key);
    if (found == sends_.end())
        return false;
    if (event.state != XCB_PROPERTY_DELETE)
        return true;
    Send& send = *found;
    send.patience->start(patienceMs);
    const qsizetype length = std::min(pieceBytes, send.data.size() - send.sent);
    // An empty piece ends the transfer.
    putProperty(key, send.type, send.data.constData() + send.sent, length, 8);
    send.sent += length;
    if (length == 0)
        finish(key);
    xcb_flush(connection_);
    return true;
}

void X11IncrementalSends::finish(const Key& key) {
    const auto found = sends_.find(key);
    if (found == sends_.end())
        return;
    found->patience->deleteLater();
    const xcb_window_t window = key.first;
    sends_.erase(found);
    const bool windowStillSent =
        std::any_of(sends_.keyBegin(), sends_.keyEnd(),
                    [window](const Key& other) { return other.first == window; });
    if (!windowStillSent)
        watchWindow(window, false);
    if (sends_.isEmpty())
        Q_EMIT idle();
}
