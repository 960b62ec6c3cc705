// Watches the X server from a connection of its own, on a thread of its own, so a benchmark
// can time what the user sees: a patch of the screen turning into what was awaited, or the
// clipboard getting a new owner. The watching thread never waits on the program under test.
#pragma once

#include <QImage>
#include <QRect>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <xcb/xcb.h>

class ServerProbe {
public:
    using Clock = std::chrono::steady_clock;

    ServerProbe();
    ~ServerProbe();
    ServerProbe(const ServerProbe&) = delete;
    ServerProbe& operator=(const ServerProbe&) = delete;

    [[nodiscard]] bool isConnected() const { return connection_ != nullptr; }

    // The patch of the root window as the server shows it now (RGB32).
    [[nodiscard]] QImage patch(const QRect& area) const;

    // Starts watching the patch until `seen` holds for it; the time it first did is read with
    // seenAt(). Any earlier watch is stopped first.
    void watchPatch(const QRect& area, std::function<bool(const QImage&)> seen);
    // Watches until some client owns the clipboard.
    void watchClipboardOwned();
    [[nodiscard]] bool clipboardHasOwner() const { return clipboardOwner() != XCB_WINDOW_NONE; }
    void stop();
    [[nodiscard]] std::optional<Clock::time_point> seenAt() const;

private:
    void watch(std::function<bool()> seen);
    [[nodiscard]] xcb_window_t clipboardOwner() const;

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_atom_t clipboard_ = XCB_ATOM_NONE;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    std::atomic<Clock::rep> seenAt_ = 0;
    std::atomic<bool> seen_ = false;
};

// Mean brightness (0–255) of an RGB32 patch.
[[nodiscard]] double meanBrightness(const QImage& patch);

// A checkerboard of single black and white pixels drawn over the area of the picture.
void drawChecker(QImage& picture, const QRect& area);
// Whether a patch of such a checkerboard is covered: whatever covers it (a window, a scaled
// copy of the picture) has far fewer sharp neighbours.
[[nodiscard]] bool isCheckerCovered(const QImage& patch);
