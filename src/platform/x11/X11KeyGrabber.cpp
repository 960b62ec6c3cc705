#include "platform/x11/X11KeyGrabber.h"

#include "platform/CarbonKeys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <X11/keysym.h>
// xkb.h names a field "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <algorithm>

Q_LOGGING_CATEGORY(lcKeyGrabber, "vistrel.hotkeys")

namespace {

// Only the eight modifier bits take part in a grab; pointer buttons share the state field.
constexpr uint16_t modifierBits = 0xff;

} // namespace

X11KeyGrabber::X11KeyGrabber(xcb_connection_t* connection, QObject* parent)
    : GlobalKeyGrabber(parent)
    , connection_(connection) {
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection_)); it.rem;
         xcb_screen_next(&it))
        roots_.push_back(it.data->root);
    const auto* xkb = xcb_get_extension_data(connection_, &xcb_xkb_id);
    if (xkb && xkb->present)
        xkbFirstEvent_ = xkb->first_event;
    readKeyboard();
}

X11KeyGrabber::~X11KeyGrabber() {
    // The connection belongs to the application and closes with it.
    if (!qGuiApp)
        return;
    for (auto& [id, grab] : grabs_)
        ungrabOnServer(grab);
}

int X11KeyGrabber::startListening() {
    if (listening_)
        return succeeded;
    if (!QCoreApplication::instance())
        return noDisplay;
    QCoreApplication::instance()->installNativeEventFilter(this);
    enableDetectableAutoRepeat();
    listening_ = true;
    return succeeded;
}

int X11KeyGrabber::grab(quint32 id, quint32 keyCode, quint32 modifiers) {
    release(id);
    // Compared as the server sees them: mask bits without a modifier here (a hand-edited
    // setting may hold some) would otherwise let one client grab the same keys twice.
    for (const auto& [otherId, other] : grabs_) {
        if (other.keyCode == keyCode && xModifiers(other.modifiers) == xModifiers(modifiers))
            return refused;
    }
    Grab grab{keyCode, modifiers, {}, {}};
    const int status = grabOnServer(grab);
    if (status == succeeded)
        grabs_.emplace(id, std::move(grab));
    return status;
}

void X11KeyGrabber::release(quint32 id) {
    const auto it = grabs_.find(id);
    if (it == grabs_.end())
        return;
    for (const xcb_keycode_t keycode : it->second.keycodes)
        held_.erase(keycode);
    ungrabOnServer(it->second);
    grabs_.erase(it);
}

void X11KeyGrabber::readKeyboard() {
    symbols_.reset(xcb_key_symbols_alloc(connection_));
    bits_ = {};
    const XcbPointer<xcb_get_modifier_mapping_reply_t> mapping(xcb_get_modifier_mapping_reply(
        connection_, xcb_get_modifier_mapping(connection_), nullptr));
    if (!mapping || !symbols_)
        return;
    const xcb_keycode_t* keycodes = xcb_get_modifier_mapping_keycodes(mapping.get());
    const int perModifier = mapping->keycodes_per_modifier;
    bool foundAlt = false;
    bool foundSuper = false;
    for (int modifier = 0; modifier < 8; ++modifier) {
        const auto bit = static_cast<uint16_t>(1U << modifier);
        for (int slot = 0; slot < perModifier; ++slot) {
            const xcb_keycode_t keycode = keycodes[modifier * perModifier + slot];
            if (keycode == XCB_NO_SYMBOL)
                continue;
            for (int column = 0; column < 4; ++column) {
                const xcb_keysym_t keysym =
                    xcb_key_symbols_get_keysym(symbols_.get(), keycode, column);
                if (keysym == XK_Num_Lock) {
                    bits_.numLock = bit;
                } else if ((keysym == XK_Alt_L || keysym == XK_Alt_R) && !foundAlt) {
                    bits_.alt = bit;
                    foundAlt = true;
                } else if ((keysym == XK_Super_L || keysym == XK_Super_R) && !foundSuper) {
                    bits_.super = bit;
                    foundSuper = true;
                }
            }
        }
    }
}

void X11KeyGrabber::enableDetectableAutoRepeat() {
    if (!xkbFirstEvent_)
        return;
    const XcbPointer<xcb_xkb_use_extension_reply_t> use(xcb_xkb_use_extension_reply(
        connection_,
        xcb_xkb_use_extension(connection_, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
    if (!use || !use->supported)
        return;
    // Without this flag X sends a KeyRelease before every repeated KeyPress; keyPressed()
    // copes with both, the flag only spares the pairs.
    constexpr uint32_t detectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    const XcbPointer<xcb_xkb_per_client_flags_reply_t> flags(xcb_xkb_per_client_flags_reply(
        connection_,
        xcb_xkb_per_client_flags(connection_, XCB_XKB_ID_USE_CORE_KBD, detectable, detectable, 0, 0,
                                 0),
        nullptr));
}

std::vector<xcb_keycode_t> X11KeyGrabber::keycodesOf(quint32 keysym) const {
    std::vector<xcb_keycode_t> result;
    if (!symbols_)
        return result;
    const XcbPointer<xcb_keycode_t> keycodes(xcb_key_symbols_get_keycode(symbols_.get(), keysym));
    for (const xcb_keycode_t* keycode = keycodes.get(); keycode && *keycode != XCB_NO_SYMBOL;
         ++keycode) {
        if (std::find(result.begin(), result.end(), *keycode) == result.end())
            result.push_back(*keycode);
    }
    return result;
}

uint16_t X11KeyGrabber::xModifiers(quint32 carbonMask) const {
    uint16_t mask = 0;
    if (carbonMask & carbon::commandMask)
        mask |= XCB_MOD_MASK_CONTROL;
    if (carbonMask & carbon::optionMask)
        mask |= bits_.alt;
    if (carbonMask & carbon::controlMask)
        mask |= bits_.super;
    if (carbonMask & carbon::shiftMask)
        mask |= XCB_MOD_MASK_SHIFT;
    return mask;
}

int X11KeyGrabber::grabOnServer(Grab& grab) {
    const auto key = carbonKey(grab.keyCode);
    grab.keycodes = key ? keycodesOf(key->keysym) : std::vector<xcb_keycode_t>{};
    if (grab.keycodes.empty())
        return noSuchKey;
    const uint16_t base = xModifiers(grab.modifiers);
    grab.masks.clear();
    for (const uint16_t locks : {uint16_t{0}, uint16_t{XCB_MOD_MASK_LOCK}, bits_.numLock,
                                 uint16_t(XCB_MOD_MASK_LOCK | bits_.numLock)}) {
        const auto mask = static_cast<uint16_t>(base | locks);
        if (std::find(grab.masks.begin(), grab.masks.end(), mask) == grab.masks.end())
            grab.masks.push_back(mask);
    }
    std::vector<xcb_void_cookie_t> cookies;
    for (const xcb_window_t root : roots_) {
        for (const xcb_keycode_t keycode : grab.keycodes) {
            for (const uint16_t mask : grab.masks)
                cookies.push_back(xcb_grab_key_checked(connection_, 0, root, mask, keycode,
                                                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        }
    }
    int status = succeeded;
    for (const xcb_void_cookie_t cookie : cookies) {
        const XcbPointer<xcb_generic_error_t> error(xcb_request_check(connection_, cookie));
        if (error && status == succeeded)
            status = error->error_code;
    }
    if (status != succeeded) {
        // Half a combination would fire with CapsLock off and not with it on: give it all up.
        ungrabOnServer(grab);
        qCWarning(lcKeyGrabber) << "the X server refused the key grab with error" << status;
    }
    return status;
}

void X11KeyGrabber::ungrabOnServer(Grab& grab) {
    // UngrabKey leaves other clients' grabs alone, so undoing a refused grab is safe.
    for (const xcb_window_t root : roots_) {
        for (const xcb_keycode_t keycode : grab.keycodes) {
            for (const uint16_t mask : grab.masks)
                xcb_ungrab_key(connection_, keycode, root, mask);
        }
    }
    xcb_flush(connection_);
    grab.keycodes.clear();
    grab.masks.clear();
}

void X11KeyGrabber::regrabAll() {
    for (auto& [id, grab] : grabs_)
        ungrabOnServer(grab);
    held_.clear();
    lastRelease_.clear();
    readKeyboard();
    for (auto& [id, grab] : grabs_) {
        if (const int status = grabOnServer(grab); status != succeeded)
            qCWarning(lcKeyGrabber) << "after a keyboard change the hot key" << id
                                    << "could not be grabbed again, status" << status;
    }
}

std::optional<quint32> X11KeyGrabber::grabIdFor(const xcb_key_press_event_t& event) const {
    if (std::find(roots_.begin(), roots_.end(), event.event) == roots_.end())
        return std::nullopt;
    const auto state =
        static_cast<uint16_t>(event.state & modifierBits & ~(XCB_MOD_MASK_LOCK | bits_.numLock));
    for (const auto& [id, grab] : grabs_) {
        const bool sameKey = std::find(grab.keycodes.begin(), grab.keycodes.end(), event.detail) !=
                             grab.keycodes.end();
        if (sameKey && xModifiers(grab.modifiers) == state)
            return id;
    }
    return std::nullopt;
}

bool X11KeyGrabber::keyPressed(const xcb_key_press_event_t& event) {
    const auto id = grabIdFor(event);
    if (!id)
        return false;
    const auto released = lastRelease_.find(event.detail);
    const bool repeated = held_.contains(event.detail) ||
                          (released != lastRelease_.end() && released->second == event.time);
    held_.insert(event.detail);
    if (!repeated)
        Q_EMIT pressed(*id);
    return true;
}

bool X11KeyGrabber::keyReleased(const xcb_key_release_event_t& event) {
    if (!held_.erase(event.detail))
        return false;
    lastRelease_[event.detail] = event.time;
    return true;
}

bool X11KeyGrabber::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    switch (type) {
    case XCB_KEY_PRESS:
        return keyPressed(*reinterpret_cast<const xcb_key_press_event_t*>(event));
    case XCB_KEY_RELEASE:
        return keyReleased(*reinterpret_cast<const xcb_key_release_event_t*>(event));
    case XCB_MAPPING_NOTIFY:
        if (reinterpret_cast<const xcb_mapping_notify_event_t*>(event)->request !=
            XCB_MAPPING_POINTER)
            regrabAll();
        return false;
    default:
        // XKB clients get their keyboard changes as XKB events; the kind sits in the second byte.
        if (xkbFirstEvent_ && type == xkbFirstEvent_ &&
            (event->pad0 == XCB_XKB_NEW_KEYBOARD_NOTIFY || event->pad0 == XCB_XKB_MAP_NOTIFY))
            regrabAll();
        return false;
    }
}
