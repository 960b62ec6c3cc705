// Global keys on X11: passive key grabs on the root windows of the application's own X
// connection, and a native event filter that turns their presses into pressed().
//
// A grab matches exact modifier states, so every combination is grabbed once for each state
// of CapsLock and NumLock. A held key reports one press: X11 repeats KeyPress while a key is
// down, with or without a KeyRelease between (that depends on the XKB detectable-repeat flag).
#pragma once

#include "platform/GlobalKeyGrabber.h"
#include "platform/x11/XcbHandles.h"

#include <QAbstractNativeEventFilter>

#include <map>
#include <optional>
#include <set>
#include <vector>

class X11KeyGrabber final : public GlobalKeyGrabber, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11KeyGrabber(xcb_connection_t* connection, QObject* parent = nullptr);
    ~X11KeyGrabber() override;
    X11KeyGrabber(const X11KeyGrabber&) = delete;
    X11KeyGrabber& operator=(const X11KeyGrabber&) = delete;

    int startListening() override;
    int grab(quint32 id, quint32 keyCode, quint32 modifiers) override;
    void release(quint32 id) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Grab {
        quint32 keyCode = 0;
        quint32 modifiers = 0;
        // What is grabbed on the server now: empty when the key has no place on the keyboard.
        std::vector<xcb_keycode_t> keycodes;
        std::vector<uint16_t> masks;
    };
    // The modifier bits the layout gives Alt, Super and NumLock (they differ between layouts).
    struct ModifierBits {
        uint16_t alt = XCB_MOD_MASK_1;
        uint16_t super = XCB_MOD_MASK_4;
        uint16_t numLock = 0;
    };

    void readKeyboard();
    void enableDetectableAutoRepeat();
    [[nodiscard]] std::vector<xcb_keycode_t> keycodesOf(quint32 keysym) const;
    [[nodiscard]] uint16_t xModifiers(quint32 carbonMask) const;
    [[nodiscard]] int grabOnServer(Grab& grab);
    void ungrabOnServer(Grab& grab);
    void regrabAll();
    [[nodiscard]] std::optional<quint32> grabIdFor(const xcb_key_press_event_t& event) const;
    bool keyPressed(const xcb_key_press_event_t& event);
    bool keyReleased(const xcb_key_release_event_t& event);

    xcb_connection_t* connection_;
    std::vector<xcb_window_t> roots_;
    KeySymbols symbols_;
    ModifierBits bits_;
    uint8_t xkbFirstEvent_ = 0;
    bool listening_ = false;
    std::map<quint32, Grab> grabs_;
    // Keys whose press was reported and not yet released, and when each key was last
    // released: a press at the very time of the release is the auto-repeat's.
    std::set<xcb_keycode_t> held_;
    std::map<xcb_keycode_t, xcb_timestamp_t> lastRelease_;
};
