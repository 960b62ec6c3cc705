// The recording's serial queue: frames, sound blocks and the pause and resume steps, handled
// by one worker in the order they were queued, so a pause holds for everything queued after
// it. Frames are bounded: when the encoder falls behind, a new frame is refused (and counted
// as dropped by the caller) rather than waited for, so capture never blocks on encoding.
#pragma once

#include "recording/SoundMixer.h"
#include "recording/Yuv420Picture.h"

#include <QImage>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

class SampleQueue {
public:
    struct Frame {
        // The frame in the movie's colour and size; when none, `image` holds the screen's
        // pixels, which the writer scales as it converts.
        std::shared_ptr<const Yuv420Picture> picture;
        QImage image;
        std::int64_t captureTimeNs = 0;
        std::int64_t durationNs = 0;
    };
    enum class Step { pause, resume };
    using Item = std::variant<Frame, SoundBlock, Step>;

    // The most frames a queue holds, whatever its capacity asks for.
    static constexpr std::size_t largestFrameCapacity = 16;

    explicit SampleQueue(std::size_t frameCapacity);

    // False when the queue already holds frameCapacity frames, or is closed.
    bool pushFrame(Frame frame);
    // Whether a frame pushed now would be taken. Frames are only ever pushed from one thread,
    // so for that thread a yes holds until its next push.
    [[nodiscard]] bool hasRoomForFrame();
    void pushSound(SoundBlock block);
    void pushStep(Step step);

    // Waits for the next item; nothing once the queue is closed and empty.
    [[nodiscard]] std::optional<Item> pop();
    // No more items are taken; those queued are still handed out.
    void close();

private:
    void push(Item item);

    const std::size_t frameCapacity_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Item> items_;
    std::size_t frames_ = 0;
    bool closed_ = false;
};
