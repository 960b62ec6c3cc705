#include "capture/KeyboardGrab.h"

#include "capture/CaptureLog.h"

namespace {

// A window manager maps a new full-screen window within a frame or two; a second is plenty.
constexpr int retryIntervalMs = 20;
constexpr int attempts = 50;

} // namespace

KeyboardGrab::KeyboardGrab(QWindow* window)
    : window_(window)
    , attemptsLeft_(attempts) {
    retry_.setInterval(retryIntervalMs);
    QObject::connect(&retry_, &QTimer::timeout, [this] { tryGrab(); });
    tryGrab();
}

KeyboardGrab::~KeyboardGrab() {
    retry_.stop();
    if (held_ && window_)
        window_->setKeyboardGrabEnabled(false);
}

void KeyboardGrab::tryGrab() {
    if (!window_) {
        retry_.stop();
        return;
    }
    held_ = window_->setKeyboardGrabEnabled(true);
    if (held_ || --attemptsLeft_ <= 0) {
        retry_.stop();
        if (!held_)
            qCWarning(lcCapture) << "the overlay could not take the keyboard";
        return;
    }
    if (!retry_.isActive())
        retry_.start();
}
