// What the program needs of the windowing system to take screenshots: the displays, the
// pointer, the on-screen windows front-most first, and the pixels of an area of the desktop.
// Every operation may be called from any thread; an X11 implementation keeps a connection of
// its own so that captures never wait for the interface thread.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// One display as the windowing system lays out the desktop: a RandR monitor on X11.
struct DisplayInfo {
    quint32 id = 0;
    QString name;
    QRect geometry; // device pixels, desktop coordinates (origin at the top left)
    bool primary = false;

    friend bool operator==(const DisplayInfo&, const DisplayInfo&) = default;
};

// How a window sits among the others. Only `normal` windows are ordinary application windows;
// `panel` covers utility palettes, toolbars, torn-off menus and splash screens, `transient`
// pop-ups, tooltips and notifications, `dock` panels and bars of the desktop.
enum class WindowKind { normal, panel, transient, dock };

struct WindowInfo {
    quint32 id = 0;
    QRect frame; // device pixels, desktop coordinates, with the window manager's decorations
    QString title;
    QString appName;
    std::optional<qint64> pid;
    WindowKind kind = WindowKind::normal;
};

// The pixels of an area, or the reason in the user's words why there are none.
struct ScreenGrab {
    QImage image;
    QString error;
};

class ScreenSource {
public:
    virtual ~ScreenSource() = default;

    // X11 has no capture permission: the check answers yes and the request does nothing.
    [[nodiscard]] virtual bool hasCaptureAccess() const = 0;
    virtual void requestCaptureAccess() const = 0;

    // Empty when the system cannot be asked.
    [[nodiscard]] virtual QList<DisplayInfo> displays() const = 0;
    [[nodiscard]] virtual std::optional<QPoint> pointerPosition() const = 0;

    // The windows shown on the current desktop, front-most first; hidden windows, windows of
    // other desktops, the desktop itself and this program's own windows are left out.
    [[nodiscard]] virtual QList<WindowInfo> windows() const = 0;
    // The window that has the keyboard focus, as the window manager reports it.
    [[nodiscard]] virtual std::optional<quint32> activeWindow() const = 0;
    // The process that owns a window, also one the list leaves out; none when the window does
    // not say (X11: _NET_WM_PID) or is gone.
    [[nodiscard]] virtual std::optional<qint64> windowProcess(quint32 /*window*/) const {
        return std::nullopt;
    }

    // The desktop's pixels inside the area (desktop coordinates, device pixels), at full
    // resolution; the part outside the desktop is cut off.
    [[nodiscard]] virtual ScreenGrab grab(const QRect& area) const = 0;

    // As grab, into `image`: its memory is reused when it is not shared and already has the
    // area's size, so a recorder grabbing 30 times a second touches no fresh pages. Returns
    // the reason when there are no pixels, else an empty text.
    virtual QString grabInto(const QRect& area, QImage& image) const {
        ScreenGrab result = grab(area);
        image = std::move(result.image);
        return result.error;
    }

    // Lends the area's pixels to `read` for the length of the call, where the system allows
    // without copying them out (X11: straight from the memory shared with the server), for a
    // reader that needs them only for a moment, such as a recorder converting each frame into
    // its movie's colour. The image may be drawn on; its fourth byte is not alpha, and it must
    // not be kept beyond the call. `read` is not called when there are no pixels. Returns the
    // reason then, else an empty text.
    virtual QString lendGrab(const QRect& area, const std::function<void(QImage&)>& read) const {
        QImage image;
        const QString error = grabInto(area, image);
        if (!image.isNull())
            read(image);
        return error;
    }
};

// How long what a grab leaves ready for the next one is kept after the last grab (the last
// picture's memory, 33 MB for a 4K screen, and the memory shared with the display server:
// as much again while a recording's frames come, a few strips of it after a single capture);
// then it goes.
inline constexpr std::chrono::milliseconds kScreenBufferKeptFor = std::chrono::minutes(5);

struct ScreenSourceOptions {
    // False reads every image with the plain request even when the server offers shared
    // memory (X11 MIT-SHM); the result is the same, only slower.
    bool useSharedMemory = true;
    std::chrono::milliseconds keepBufferFor = kScreenBufferKeptFor;
};

// The X11 source when an X server answers on $DISPLAY, else one that has no displays or
// windows and fails every grab with a reason.
[[nodiscard]] std::shared_ptr<ScreenSource> createScreenSource(ScreenSourceOptions options = {});
