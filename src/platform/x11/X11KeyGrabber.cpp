/*
 * Holds system-wide hot keys as passive key grabs on the root window of every screen. A Carbon key
 * code and modifier mask are turned into X keycodes and masks, one per lock-key variant, and those
 * sorted lists serve both for grabbing and for matching the key events that reach the native event
 * filter. When the keyboard mapping changes, a queued pass reads it again, moves the grabs whose
 * keys changed and reports the ones that could not be taken back. Presses are delivered only after
 * listening has started.
 */
#include "platform/x11/X11KeyGrabber.h"

#include "platform/CarbonKeys.h"
#include "platform/HotKeysLog.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <X11/keysym.h>
// xkb.h names a field "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <algorithm>

namespace {

// Only the eight modifier bits take part in a grab; pointer buttons share the state field.
constexpr uint16_t modifierBits = 0xff;

} // namespace

X11KeyGrabber::X11KeyGrabber(xcb_connection_t* connection, QObject* parent)
    : GlobalKeyGrabber(parent)
    , connection_(connection) {
    // A passive grab applies to one root window, so each screen's root is collected and every
    // combination is grabbed on all of them.
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection_)); it.rem;
         xcb_screen_next(&it))
        roots_.push_back(it.data->root);
    const auto* xkb = xcb_get_extension_data(connection_, &xcb_xkb_id);
    // Extension event numbers are handed out by the server at run time, so the base has to be
    // asked for before the filter can recognise XKB events.
    if (xkb && xkb->present)
        xkbFirstEvent_ = xkb->first_event;
    readKeyboard();
}

X11KeyGrabber::~X11KeyGrabber() {
    // The connection belongs to the application and closes with it.
    if (!qGuiApp)
        return;
    for (auto& [id, grab] : grabs_) {
        for (const xcb_window_t root : roots_) {
            for (const KeyState state : grab.states)
                xcb_ungrab_key(connection_, state.keycode, root, state.mask);
        }
    }
    // The ungrab requests may still sit in libxcb's output buffer, so they are pushed out here.
    xcb_flush(connection_);
}

// Repeated calls succeed without installing the filter again. Without an application object there
// is nothing to install it on, and the call can be made again later.
int X11KeyGrabber::startListening() {
    if (listening_)
        return succeeded;
    if (!QCoreApplication::instance())
        return noDisplay;
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Changes of the keyboard are followed from here on; one made before went unseen.
    readKeyboard();
    listening_ = true;
    return succeeded;
}

// Whatever the id held before is let go first, so after a failure it holds nothing rather than its
// old combination. The result is one of this class's status values or the X error code from the
// server.
int X11KeyGrabber::grab(quint32 id, quint32 keyCode, quint32 modifiers) {
    release(id);
    std::vector<KeyState> states = statesOf(keyCode, modifiers);
    if (states.empty())
        return noSuchKey;
    // Compared as the server sees them: two shortcuts of one layout may share a key (6 and -
    // on a French keyboard), and mask bits without a modifier here (a hand-edited setting may
    // hold some) name the same keys too.
    if (heldByOther(id, states))
        return refused;
    const int status = grabOnServer(states);
    if (status == succeeded)
        grabs_.insert_or_assign(id, Grab{keyCode, modifiers, std::move(states)});
    return status;
}

void X11KeyGrabber::release(quint32 id) {
    const auto it = grabs_.find(id);
    if (it == grabs_.end())
        return;
    // Taken out before the entry is erased, because the ungrab still needs the list.
    const std::vector<KeyState> states = std::move(it->second.states);
    grabs_.erase(it);
    ungrabOnServer(id, states);
}

// Rebuilds the keysym table and finds out which modifier bits carry Alt, Super and NumLock, as the
// server's mapping decides that. Existing grabs are not touched: their states stay as computed
// from the earlier mapping until regrabChanged compares them.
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
    // The mapping is a flat table of eight rows, one per modifier. With four keycodes per
    // modifier, row 3 covers entries 12 to 15 and stands for bit 1 << 3 = 8, which is Mod1.
    for (int modifier = 0; modifier < 8; ++modifier) {
        const auto bit = static_cast<uint16_t>(1U << modifier);
        for (int slot = 0; slot < perModifier; ++slot) {
            const xcb_keycode_t keycode = keycodes[modifier * perModifier + slot];
            if (keycode == XCB_NO_SYMBOL)
                continue;
            // The keysym looked for need not be in the first column; a key can carry it at a
            // shifted position, for example.
            for (int column = 0; column < 4; ++column) {
                const xcb_keysym_t keysym =
                    xcb_key_symbols_get_keysym(symbols_.get(), keycode, column);
                if (keysym == XK_Num_Lock) {
                    bits_.numLock = bit;
                } else if ((keysym == XK_Alt_L || keysym == XK_Alt_R) && !foundAlt) {
                    // The first modifier carrying Alt wins, so a later row that lists an Alt key
                    // as well does not displace it. Super follows the same rule.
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

// One keysym can sit on several keys, and all of them are returned, each once. The list from
// libxcb ends with XCB_NO_SYMBOL and may be null when no key has the keysym, which gives an empty
// result.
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

// Carbon's command becomes Control here, option becomes Alt and control becomes Super. Command
// with shift gives 4 | 1 = 5; bits outside these four are dropped.
uint16_t X11KeyGrabber::xModifiers(quint32 carbonMask) const {
    uint16_t mask = 0;
    if (carbonMask & Carbon::commandMask)
        mask |= XCB_MOD_MASK_CONTROL;
    if (carbonMask & Carbon::optionMask)
        mask |= bits_.alt;
    if (carbonMask & Carbon::controlMask)
        mask |= bits_.super;
    if (carbonMask & Carbon::shiftMask)
        mask |= XCB_MOD_MASK_SHIFT;
    return mask;
}

// Lists each keycode and mask the shortcut can arrive with. The server matches a grab's mask
// exactly, so CapsLock and NumLock need variants of their own: base 5 with NumLock on bit 16 gives
// 5, 7, 21 and 23. Without a NumLock bit the variants coincide and the duplicates are skipped,
// leaving 5 and 7. An unknown key code gives an empty list.
std::vector<X11KeyGrabber::KeyState> X11KeyGrabber::statesOf(quint32 keyCode,
                                                             quint32 modifiers) const {
    const auto key = carbonKey(keyCode);
    const std::vector<xcb_keycode_t> keycodes =
        key ? keycodesOf(key->keysym) : std::vector<xcb_keycode_t>{};
    const uint16_t base = xModifiers(modifiers);
    std::vector<KeyState> states;
    for (const xcb_keycode_t keycode : keycodes) {
        for (const uint16_t locks : {uint16_t{0}, uint16_t{XCB_MOD_MASK_LOCK}, bits_.numLock,
                                     uint16_t(XCB_MOD_MASK_LOCK | bits_.numLock)}) {
            const KeyState state{keycode, static_cast<uint16_t>(base | locks)};
            if (std::find(states.begin(), states.end(), state) == states.end())
                states.push_back(state);
        }
    }
    // The order matters: heldByOther and grabIdFor search these lists by bisection, and
    // regrabChanged compares them element by element.
    std::sort(states.begin(), states.end());
    return states;
}

bool X11KeyGrabber::heldByOther(quint32 id, const std::vector<KeyState>& states) const {
    return std::any_of(grabs_.begin(), grabs_.end(), [&](const auto& entry) {
        const auto& [otherId, other] = entry;
        return otherId != id &&
               std::any_of(states.begin(), states.end(), [&](const KeyState& state) {
                   return std::binary_search(other.states.begin(), other.states.end(), state);
               });
    });
}

// Takes all the states on all the roots or none of them. The requests are queued first and checked
// afterwards, so they travel together instead of costing a round trip each. Owner events are off,
// so presses are reported against the root window, which grabIdFor relies on.
int X11KeyGrabber::grabOnServer(const std::vector<KeyState>& states) {
    std::vector<xcb_void_cookie_t> cookies;
    for (const xcb_window_t root : roots_) {
        for (const KeyState state : states)
            cookies.push_back(xcb_grab_key_checked(connection_, 0, root, state.mask, state.keycode,
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    int status = succeeded;
    for (const xcb_void_cookie_t cookie : cookies) {
        const XcbPointer<xcb_generic_error_t> error(xcb_request_check(connection_, cookie));
        // The first error is the one returned, but the loop still goes through the remaining
        // cookies, since each checked request needs its outcome collected.
        if (error && status == succeeded)
            status = error->error_code;
    }
    if (status != succeeded) {
        // Half a combination would fire with CapsLock off and not with it on: give it all up.
        // UngrabKey leaves other clients' grabs alone, so undoing a refused grab is safe.
        for (const xcb_window_t root : roots_) {
            for (const KeyState state : states)
                xcb_ungrab_key(connection_, state.keycode, root, state.mask);
        }
        xcb_flush(connection_);
        qCWarning(lcHotKeys) << "the X server refused the key grab with error" << status;
    }
    return status;
}

void X11KeyGrabber::ungrabOnServer(quint32 id, const std::vector<KeyState>& states) {
    for (const KeyState state : states) {
        // The server keeps no count of grabs per client: one ungrab frees the key whichever id
        // wanted it, so a state another id lists is left in place.
        if (heldByOther(id, {state}))
            continue;
        for (const xcb_window_t root : roots_)
            xcb_ungrab_key(connection_, state.keycode, root, state.mask);
    }
    xcb_flush(connection_);
}

// One keyboard change can arrive as several events; the flag folds them into a single pass.
// Queuing it also keeps the blocking requests and the signals out of the event filter.
void X11KeyGrabber::scheduleRegrab() {
    if (regrabPending_)
        return;
    regrabPending_ = true;
    QMetaObject::invokeMethod(this, &X11KeyGrabber::regrabChanged, Qt::QueuedConnection);
}

void X11KeyGrabber::regrabChanged() {
    // Cleared before the work starts, so a change noticed from here on schedules another pass.
    regrabPending_ = false;
    readKeyboard();
    // Grabs whose keys stayed where they were are left in place, so no other program can take
    // them meanwhile; the others let go of their old keys first, as one may take another's.
    std::map<quint32, std::vector<KeyState>> moved;
    for (auto& [id, grab] : grabs_) {
        std::vector<KeyState> states = statesOf(grab.keyCode, grab.modifiers);
        if (states == grab.states)
            continue;
        const std::vector<KeyState> old = std::move(grab.states);
        // Left empty so that heldByOther no longer counts the old keys. Two shortcuts whose keys
        // swapped places could otherwise block each other in the second loop.
        grab.states.clear();
        ungrabOnServer(id, old);
        moved.emplace(id, std::move(states));
    }
    std::vector<std::pair<quint32, int>> lost;
    // Ids come in ascending order, so when two moved shortcuts now land on the same key, the lower
    // id gets it and the other is refused.
    for (auto& [id, states] : moved) {
        int status = states.empty() ? noSuchKey : succeeded;
        if (status == succeeded && heldByOther(id, states))
            status = refused;
        if (status == succeeded)
            status = grabOnServer(states);
        if (status == succeeded) {
            grabs_.at(id).states = std::move(states);
        } else {
            grabs_.erase(id);
            lost.emplace_back(id, status);
            qCWarning(lcHotKeys) << "after a keyboard change the hot key" << id
                                 << "could not be grabbed again, status" << status;
        }
    }
    // Signals wait until the loops are done, because a connected slot may call grab or release and
    // so change the map being walked.
    for (const auto& [id, status] : lost)
        Q_EMIT grabLost(id, status);
    Q_EMIT keyboardChanged();
}

std::optional<quint32> X11KeyGrabber::grabIdFor(const xcb_key_press_event_t& event) const {
    if (std::find(roots_.begin(), roots_.end(), event.event) == roots_.end())
        return std::nullopt;
    // Dropping the upper bits lets a shortcut match while a mouse button is held: state 0x110, the
    // first button with Mod2, becomes 0x10.
    const KeyState pressed{event.detail, static_cast<uint16_t>(event.state & modifierBits)};
    for (const auto& [id, grab] : grabs_) {
        if (std::binary_search(grab.states.begin(), grab.states.end(), pressed))
            return id;
    }
    return std::nullopt;
}

bool X11KeyGrabber::keyPressed(const xcb_key_press_event_t& event) {
    const auto id = grabIdFor(event);
    if (!id)
        return false;
    // Auto-repeat sends a release and a press with the same timestamp. A release at 5000 followed
    // by a press at 5000 is therefore a repeat and emits nothing, while a press at 5120 counts as
    // new. The repeat is still reported as handled.
    const auto released = lastRelease_.find(event.detail);
    if (released == lastRelease_.end() || released->second != event.time)
        Q_EMIT pressed(*id);
    return true;
}

bool X11KeyGrabber::keyReleased(const xcb_key_release_event_t& event) {
    // Only keys grabbed here reach the root windows of this connection.
    if (std::find(roots_.begin(), roots_.end(), event.event) == roots_.end())
        return false;
    // Just the latest release of each keycode is kept, which is enough to recognise the press that
    // directly follows it.
    lastRelease_[event.detail] = event.time;
    return true;
}

// Returning true ends the event's processing, which happens for key events on the roots alone.
// Mapping changes return false, so Qt sees them as well.
bool X11KeyGrabber::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client through SendEvent and is masked off to get
    // the type.
    const uint8_t type = event->response_type & 0x7f;
    switch (type) {
    case XCB_KEY_PRESS:
        return keyPressed(*reinterpret_cast<const xcb_key_press_event_t*>(event));
    case XCB_KEY_RELEASE:
        return keyReleased(*reinterpret_cast<const xcb_key_release_event_t*>(event));
    case XCB_MAPPING_NOTIFY:
        // A new order of the pointer buttons moves no keys, so it needs no new grabs.
        if (reinterpret_cast<const xcb_mapping_notify_event_t*>(event)->request !=
            XCB_MAPPING_POINTER)
            scheduleRegrab();
        return false;
    default:
        // XKB clients get their keyboard changes as XKB events; the kind sits in the second byte.
        if (xkbFirstEvent_ && type == xkbFirstEvent_ &&
            (event->pad0 == XCB_XKB_NEW_KEYBOARD_NOTIFY || event->pad0 == XCB_XKB_MAP_NOTIFY))
            scheduleRegrab();
        return false;
    }
}
