// The keyboard of the X11 tests' session as the hot-key tests drive and watch it: lock keys,
// layouts and key maps, a second client holding combinations, and the presses that reach this
// program.
#pragma once

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <X11/keysym.h>

#include <cstdlib>

inline constexpr uint16_t ctrlAltMask = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;

// Whether the X server has the lock on, from `xset q` ("Caps Lock:   on").
inline bool lockIsOn(const QString& name) {
    QProcess xset;
    xset.start(QStringLiteral("xset"), {QStringLiteral("q")});
    xset.waitForFinished();
    const QString output = QString::fromLocal8Bit(xset.readAllStandardOutput());
    const qsizetype at = output.indexOf(name + u':');
    return at >= 0 && output.mid(at + name.size() + 1).trimmed().startsWith(u"on");
}

// A second X client, as another program that holds a key combination.
class OtherClient {
public:
    OtherClient()
        : connection_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~OtherClient() { xcb_disconnect(connection_); }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    // The key the keysym is on now.
    xcb_keycode_t keycodeOf(xcb_keysym_t keysym) {
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection_);
        xcb_keycode_t* keycodes = xcb_key_symbols_get_keycode(symbols, keysym);
        const xcb_keycode_t keycode = keycodes ? keycodes[0] : 0;
        std::free(keycodes);
        xcb_key_symbols_free(symbols);
        return keycode;
    }

    bool grab(xcb_keycode_t keycode, uint16_t mask) {
        const auto cookie = xcb_grab_key_checked(connection_, 0, root_, mask, keycode,
                                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
        std::free(error);
        return keycode != 0 && error == nullptr;
    }

    // Ctrl+Alt+W with no lock key on: enough to make a grab of all lock variants fail.
    bool grabCtrlAltW() { return grab(keycodeOf(XK_w), ctrlAltMask); }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
};

inline bool setKeyboardLayout(const QString& layout) {
    return QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layout}) == 0;
}

inline bool xmodmap(const QStringList& expressions) {
    QStringList arguments;
    for (const QString& expression : expressions)
        arguments << "-e" << expression;
    return QProcess::execute("xmodmap", arguments) == 0;
}

// Counts the presses of one key that reach this program, repeats included, before anything
// of the program sees them.
class KeyPressCounter : public QAbstractNativeEventFilter {
public:
    explicit KeyPressCounter(xcb_keycode_t keycode)
        : keycode_(keycode) {
        QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    }
    ~KeyPressCounter() override {
        QAbstractEventDispatcher::instance()->removeNativeEventFilter(this);
    }
    KeyPressCounter(const KeyPressCounter&) = delete;
    KeyPressCounter& operator=(const KeyPressCounter&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_KEY_PRESS &&
            reinterpret_cast<const xcb_key_press_event_t*>(event)->detail == keycode_)
            ++presses;
        return false;
    }

    int presses = 0;

private:
    xcb_keycode_t keycode_;
};

// The server has handled every request this program sent before: a reply to a later one
// has come back.
inline void roundTrip() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()),
                                        nullptr));
}
