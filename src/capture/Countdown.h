// A start delay that counts down whole seconds and then runs its completion, unless it is
// cancelled first. The recording controller takes it as an interface so tests can count down
// without a window or a timer.
#pragma once

#include <QString>

#include <functional>

class QScreen;

class Countdown {
public:
    virtual ~Countdown() = default;

    // Cancels a running countdown first (its cancel handler runs, its completion never does).
    // Zero or fewer seconds run the completion before returning and store nothing.
    virtual void start(int seconds, QScreen* screen, const QString& hint,
                       std::function<void()> onCancel, std::function<void()> completion) = 0;
    // Stops a running countdown and runs its cancel handler; nothing when none runs.
    virtual void cancel() = 0;
    [[nodiscard]] virtual bool isRunning() const = 0;
};
