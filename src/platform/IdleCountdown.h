// Calls a function once a stretch of time has passed without the thing it watches being used:
// what lets a buffer kept for the next job go when no job comes. Usable from any thread; the
// wait runs on a thread of its own, started by the first use and ended with the countdown.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class IdleCountdown {
public:
    // `expired` runs on the countdown's thread, without any lock of the countdown held.
    IdleCountdown(std::chrono::milliseconds idle, std::function<void()> expired);
    ~IdleCountdown();
    IdleCountdown(const IdleCountdown&) = delete;
    IdleCountdown& operator=(const IdleCountdown&) = delete;

    // A use: `expired` runs `idle` from now unless another use comes first.
    void restart();
    // As restart, with `expired` due `after` from now instead.
    void restart(std::chrono::milliseconds after);

private:
    void run();

    const std::chrono::milliseconds idle_;
    const std::function<void()> expired_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    bool stopping_ = false;
    std::thread thread_;
};
