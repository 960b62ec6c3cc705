// Windows of ours that are no part of what the user captures: the recording's control bar.
// Without a compositor the X server keeps no picture of what lies under a window, so such a
// window has to leave the screen, and the windows it covered have to draw themselves again,
// before a screenshot reads the pixels; it comes back once the screenshot is taken. Such windows
// are kept out of the window manager's care (override-redirect): hiding one is done once the
// server has run the request, with no frame left for a window manager to take away later.
#pragma once

#include "capture/CaptureResult.h"

#include <QFuture>
#include <QImage>

#include <chrono>
#include <functional>
#include <memory>

class QWidget;
class ScreenSource;

namespace KeptOut {

// How long a screenshot waits at most for the windows under ours to draw themselves again; an
// application that never does is captured as the screen then shows it.
inline constexpr std::chrono::milliseconds longestWait{500};

// Keeps the window out of every screenshot taken through takeScreenshot() from now on, until
// it is destroyed.
void add(QWidget* window);
// From now on the window is left alone: one that closes is not shown again after a screenshot.
void remove(QWidget* window);

// Runs `take` once none of the kept-out windows shows on screen any more, and at the latest
// after `longest`; shows those it hid again when its result is in. Runs `take` at once when
// none is shown. Interface thread.
[[nodiscard]] QFuture<CaptureResult<QImage>>
takeScreenshot(std::shared_ptr<const ScreenSource> screen,
               std::function<QFuture<CaptureResult<QImage>>()> take,
               std::chrono::milliseconds longest = longestWait);

} // namespace KeptOut
