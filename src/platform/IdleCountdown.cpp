/*
 * A worker thread sleeps on a condition variable until the deadline restart() sets, then calls the
 * function. The mutex guards the deadline and the stop flag, and each change to them is followed
 * by a notify.
 */
#include "platform/IdleCountdown.h"

IdleCountdown::IdleCountdown(std::chrono::milliseconds idle, std::function<void()> expired)
    : idle_(idle)
    , expired_(std::move(expired)) {}

IdleCountdown::~IdleCountdown() {
    {
        // Set under the lock, or the worker could miss the wake-up between testing the flag and
        // going to sleep.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void IdleCountdown::restart() {
    restart(idle_);
}

void IdleCountdown::restart(std::chrono::milliseconds after) {
    {
        const std::lock_guard lock(mutex_);
        deadline_ = std::chrono::steady_clock::now() + after;
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

void IdleCountdown::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!deadline_) {
            changed_.wait(lock);
            continue;
        }
        const auto deadline = *deadline_;
        // A restart may move the deadline just as the wait times out; comparing it with the copy
        // catches that.
        if (changed_.wait_until(lock, deadline) == std::cv_status::no_timeout ||
            deadline_ != deadline)
            continue;
        // Cleared before the call, so a deadline set while expired_ runs is kept.
        deadline_.reset();
        lock.unlock();
        expired_();
        lock.lock();
    }
}
