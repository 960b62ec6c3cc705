// System-wide key combinations: a key grabbed here reaches the program whichever window has
// the keyboard. Keys and modifiers come in the stored encoding (CarbonKeys.h).
#pragma once

#include <QObject>

#include <memory>

class GlobalKeyGrabber : public QObject {
    Q_OBJECT
public:
    // Statuses of grab() and startListening().
    static constexpr int succeeded = 0;
    // X11's BadAccess: another client holds the combination, or another registration of this
    // program holds one of its keys (X11 would silently accept the second grab of one client;
    // two shortcuts of a layout can share a physical key).
    static constexpr int refused = 10;
    // The key code names no key of the current keyboard layout.
    static constexpr int noSuchKey = -1;
    // There is no X11 session to grab keys in (Wayland, offscreen).
    static constexpr int noDisplay = -2;

    using QObject::QObject;

    // Starts watching for presses of grabbed keys; needed once before presses are reported.
    virtual int startListening() = 0;
    // Grabs the combination under the caller's identifier; a held key reports one press.
    virtual int grab(quint32 id, quint32 keyCode, quint32 modifiers) = 0;
    virtual void release(quint32 id) = 0;

Q_SIGNALS:
    void pressed(quint32 id);
    // After a keyboard change the combination could not be grabbed again (status as grab()
    // gives it); it is released and reports no more presses.
    void grabLost(quint32 id, int status);
    // The keys were grabbed again after a change of the keyboard layout or modifiers.
    void keyboardChanged();
};

// The X11 grabber on the application's own X connection, or one that refuses every grab
// when the session is not X11. Needs a QGuiApplication.
[[nodiscard]] std::unique_ptr<GlobalKeyGrabber> createGlobalKeyGrabber();
