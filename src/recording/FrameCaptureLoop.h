// Grabs an area of the desktop 30 times a second on a thread of its own, paced by the steady
// clock, draws the pointer in, converts it into the movie's colour and queues each frame with
// the time it was taken. A tick that comes too late (the grab took longer than a frame) or
// finds the queue full is a dropped frame; a full queue is not grabbed from at all.
#pragma once

#include "platform/CursorSource.h"
#include "platform/ScreenSource.h"
#include "recording/SampleQueue.h"

#include <QRect>

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class FrameCaptureLoop {
public:
    static constexpr std::int64_t framesPerSecond = 30;
    static constexpr std::int64_t frameIntervalNs = 1'000'000'000 / framesPerSecond;

    // Called once, on the loop's thread, when the screen can no longer be read; the loop
    // then ends.
    using FailureHandler = std::function<void(const QString& reason)>;

    FrameCaptureLoop(std::shared_ptr<ScreenSource> screen, std::shared_ptr<CursorSource> cursor,
                     QRect area, QSize movieSize, SampleQueue& queue, FailureHandler onFailure);
    ~FrameCaptureLoop();
    FrameCaptureLoop(const FrameCaptureLoop&) = delete;
    FrameCaptureLoop& operator=(const FrameCaptureLoop&) = delete;

    void start();
    // Returns once the thread has ended; no frame is queued after it.
    void stop();
    // After stop: lets go of the frames and pictures kept for reuse.
    void releaseFrames();
    // While paused nothing is grabbed: those frames would be dropped anyway.
    void setPaused(bool paused) { paused_ = paused; }

    [[nodiscard]] quint64 droppedFrames() const { return dropped_; }
    [[nodiscard]] quint64 queuedFrames() const { return queued_; }

private:
    void run();
    // False when stop was asked for before the deadline.
    bool sleepUntil(std::chrono::steady_clock::time_point deadline);

    // The grabbed frame in the movie's colour, in a picture of the pool; none when its size
    // is not the movie's (the display changed its resolution), and the writer scales it.
    std::shared_ptr<const Yuv420Picture> convertForMovie(const QImage& image);
    // The lent pixels copied into a frame of the pool, for the writer to scale; null when
    // there is no memory for it.
    QImage keptCopy(const QImage& image);

    // Frames and pictures go round: the queue and the encoder hold at most queue-capacity + 1
    // of them, and one whose last copy the encoder has let go is used again without new
    // memory. Screen pixels are copied into the pool only when they cannot be converted.
    static constexpr std::size_t poolSize = SampleQueue::largestFrameCapacity + 2;
    std::array<QImage, poolSize> pool_;
    std::array<std::shared_ptr<Yuv420Picture>, poolSize> pictures_;
    std::shared_ptr<ScreenSource> screen_;
    std::shared_ptr<CursorSource> cursor_;
    const QRect area_;
    const QSize movieSize_;
    SampleQueue& queue_;
    FailureHandler onFailure_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::atomic<bool> paused_ = false;
    std::atomic<quint64> dropped_ = 0;
    // What the frames cost on the loop's thread, told when it ends; read only after the join.
    struct Stages {
        quint64 frames = 0;
        quint64 late = 0;
        quint64 encoderBehind = 0;
        std::chrono::steady_clock::duration grab{};
        std::chrono::steady_clock::duration conversion{};
        void add(std::chrono::steady_clock::duration grabbing,
                 std::chrono::steady_clock::duration converting) {
            ++frames;
            grab += grabbing;
            conversion += converting;
        }
        [[nodiscard]] double averageGrabMs() const { return averageMs(grab); }
        [[nodiscard]] double averageConversionMs() const { return averageMs(conversion); }
        [[nodiscard]] double averageMs(std::chrono::steady_clock::duration total) const {
            return frames == 0
                       ? 0
                       : std::chrono::duration<double, std::milli>(total).count() / double(frames);
        }
    };
    Stages stages_;
    std::atomic<quint64> queued_ = 0;
};
