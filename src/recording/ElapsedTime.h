// The running time of a recording without its pauses, on a monotonic clock so that a change
// of the wall clock never makes it jump.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class ElapsedTime {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit ElapsedTime(Clock clock = [] { return std::chrono::steady_clock::now(); });

    // Starts counting from zero, not paused.
    void restart();
    void setPaused(bool paused);
    [[nodiscard]] bool isPaused() const { return pausedAt_.has_value(); }
    // Whole seconds, never negative.
    [[nodiscard]] qint64 seconds() const;

private:
    Clock clock_;
    std::chrono::steady_clock::time_point startedAt_;
    std::optional<std::chrono::steady_clock::time_point> pausedAt_;
    std::chrono::steady_clock::duration totalPaused_{};
};

// "mm:ss" with the minutes not limited to two digits: 75 s → "01:15", 6,000 s → "100:00".
[[nodiscard]] QString elapsedText(qint64 seconds);
