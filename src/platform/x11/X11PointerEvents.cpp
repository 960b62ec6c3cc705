#include "platform/x11/X11PointerEvents.h"

#include <QByteArray>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// XInput 2's device events (button press and release, motion), as libxcb lays them out: the
// wire's first 32 bytes, the full sequence number libxcb puts after them, then the rest.
// Written here because the xinput part of libxcb is not among our build's headers.
struct XiDeviceEvent {
    uint8_t responseType;
    uint8_t extension;
    uint16_t sequence;
    uint32_t length;
    uint16_t eventType;
    uint16_t deviceId;
    uint32_t time;
    uint32_t detail;
    uint32_t root;
    uint32_t event;
    uint32_t child;
    uint32_t fullSequence;
    int32_t rootX; // 16.16 fixed point
    int32_t rootY;
};

constexpr uint16_t xiButtonPress = 4;
constexpr uint16_t xiButtonRelease = 5;
constexpr uint16_t xiMotion = 6;

int fixedToPixel(int32_t value) {
    // The pointer of a plain mouse sits on whole pixels; a fraction (a tablet) belongs to the
    // pixel it lies in.
    return int(std::floor(double(value) / 65536.0));
}

} // namespace

X11PointerEvents::X11PointerEvents(xcb_connection_t* connection) {
    static constexpr char name[] = "XInputExtension";
    const std::unique_ptr<xcb_query_extension_reply_t, FreeReply> reply(xcb_query_extension_reply(
        connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr));
    if (reply && reply->present)
        xinputOpcode_ = reply->major_opcode;
}

bool X11PointerEvents::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_MOTION_NOTIFY: {
        // The three core events share this layout.
        const auto* pointer = static_cast<const xcb_button_press_event_t*>(message);
        remember(pointer->time, QPoint(pointer->root_x, pointer->root_y));
        break;
    }
    case XCB_GE_GENERIC: {
        XiDeviceEvent device;
        std::memcpy(&device, message, sizeof device);
        if (xinputOpcode_ == 0 || device.extension != xinputOpcode_)
            break;
        if (device.eventType == xiButtonPress || device.eventType == xiButtonRelease ||
            device.eventType == xiMotion)
            remember(device.time, QPoint(fixedToPixel(device.rootX), fixedToPixel(device.rootY)));
        break;
    }
    default:
        break;
    }
    return false;
}

void X11PointerEvents::remember(quint32 time, QPoint root) {
    seen_[next_] = {time, root, true};
    next_ = (next_ + 1) % seen_.size();
}

std::optional<QPoint> X11PointerEvents::positionAt(quint32 time) const {
    for (std::size_t back = 1; back <= seen_.size(); ++back) {
        const Seen& seen = seen_[(next_ + seen_.size() - back) % seen_.size()];
        if (seen.valid && seen.time == time)
            return seen.root;
    }
    return std::nullopt;
}
