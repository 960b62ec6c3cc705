/*
 * Passes items from the pushing threads to the popping one through a single deque; one mutex
 * guards the deque, the frame count and the closed flag. A push wakes the waiting side once the
 * lock is released. Only frames count against the capacity; sound and steps are refused only after
 * closing.
 */
#include "recording/SampleQueue.h"

#include <algorithm>

SampleQueue::SampleQueue(std::size_t frameCapacity)
    : frameCapacity_(std::min(frameCapacity, largestFrameCapacity)) {}

bool SampleQueue::pushFrame(Frame frame) {
    {
        const std::lock_guard lock(mutex_);
        if (closed_ || frames_ >= frameCapacity_)
            return false;
        ++frames_;
        items_.emplace_back(std::move(frame));
    }
    ready_.notify_one();
    return true;
}

bool SampleQueue::hasRoomForFrame() {
    const std::lock_guard lock(mutex_);
    return !closed_ && frames_ < frameCapacity_;
}

void SampleQueue::pushSound(SoundBlock block) {
    push(std::move(block));
}

void SampleQueue::pushStep(Step step) {
    push(step);
}

void SampleQueue::push(Item item) {
    {
        const std::lock_guard lock(mutex_);
        if (closed_)
            return;
        items_.push_back(std::move(item));
    }
    ready_.notify_one();
}

std::optional<SampleQueue::Item> SampleQueue::pop() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return closed_ || !items_.empty(); });
    // Waking with nothing queued means the queue was closed and all its items have been handed
    // out.
    if (items_.empty())
        return std::nullopt;
    Item item = std::move(items_.front());
    items_.pop_front();
    // A frame gives up its place when taken, so one still being encoded no longer counts against
    // the capacity.
    if (std::holds_alternative<Frame>(item))
        --frames_;
    return item;
}

void SampleQueue::close() {
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
    }
    ready_.notify_all();
}
