// Holds the keyboard for one window while the object lives. The grab only succeeds once the
// window is on screen, so it is retried for a short while; releasing happens in the destructor
// whatever ends the owner's life, an exception included.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWindow>

class KeyboardGrab {
public:
    explicit KeyboardGrab(QWindow* window);
    ~KeyboardGrab();
    KeyboardGrab(const KeyboardGrab&) = delete;
    KeyboardGrab& operator=(const KeyboardGrab&) = delete;

    [[nodiscard]] bool isHeld() const { return held_; }

private:
    void tryGrab();

    QPointer<QWindow> window_;
    QTimer retry_;
    int attemptsLeft_;
    bool held_ = false;
};
