// Global keys on X11: passive key grabs on the root windows of the application's own X
// connection, and a native event filter that turns their presses into pressed().
//
// A grab matches exact modifier states, so every combination is grabbed once for each state
// of CapsLock and NumLock. A held key reports one press: the server's auto-repeat sends a
// KeyRelease and a KeyPress with the same time stamp, which no person can type. (The XKB
// detectable-repeat flag would drop the releases, but it is set per connection, and this is
// Qt's: its windows would no longer see their own repeats.)
#pragma once

#include "platform/GlobalKeyGrabber.h"
#include "platform/x11/XcbHandles.h"

#include <QAbstractNativeEventFilter>

#include <map>
#include <optional>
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
    // One exact combination as the server grabs it.
    struct KeyState {
        xcb_keycode_t keycode = 0;
        uint16_t mask = 0;
        auto operator<=>(const KeyState&) const = default;
    };
    struct Grab {
        quint32 keyCode = 0;
        quint32 modifiers = 0;
        // What is grabbed on the server now, on every root window.
        std::vector<KeyState> states;
    };
    // The modifier bits the layout gives Alt, Super and NumLock (they differ between layouts).
    struct ModifierBits {
        uint16_t alt = XCB_MOD_MASK_1;
        uint16_t super = XCB_MOD_MASK_4;
        uint16_t numLock = 0;
    };

    void readKeyboard();
    [[nodiscard]] std::vector<xcb_keycode_t> keycodesOf(quint32 keysym) const;
    [[nodiscard]] uint16_t xModifiers(quint32 carbonMask) const;
    // Every state the combination is grabbed in on this keyboard; empty when it has no key.
    [[nodiscard]] std::vector<KeyState> statesOf(quint32 keyCode, quint32 modifiers) const;
    [[nodiscard]] bool heldByOther(quint32 id, const std::vector<KeyState>& states) const;
    [[nodiscard]] int grabOnServer(const std::vector<KeyState>& states);
    // Leaves alone the states another registration holds as well.
    void ungrabOnServer(quint32 id, const std::vector<KeyState>& states);
    void scheduleRegrab();
    void regrabChanged();
    [[nodiscard]] std::optional<quint32> grabIdFor(const xcb_key_press_event_t& event) const;
    bool keyPressed(const xcb_key_press_event_t& event);
    bool keyReleased(const xcb_key_release_event_t& event);

    xcb_connection_t* connection_;
    std::vector<xcb_window_t> roots_;
    KeySymbols symbols_;
    ModifierBits bits_;
    uint8_t xkbFirstEvent_ = 0;
    bool listening_ = false;
    // One keyboard change sends several events; they are answered once, by the next turn of
    // the event loop.
    bool regrabPending_ = false;
    std::map<quint32, Grab> grabs_;
    // When each key was last released: a press at the very time of the release is the
    // auto-repeat's. Kept across releases and re-grabs, so a key held meanwhile stays quiet.
    std::map<xcb_keycode_t, xcb_timestamp_t> lastRelease_;
};
