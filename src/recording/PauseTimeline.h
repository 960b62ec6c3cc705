// Cuts paused stretches out of a recording's timeline. Every frame passes through here in the
// order it was captured, interleaved with the pause and resume steps, and comes out with its
// file time (capture time minus the time paused so far) or is dropped. Sound may come later
// than the frames (a late source is waited for), so it is cut by its capture time against the
// paused stretches instead. Times are nanoseconds on the capture clock. Not thread-safe: one
// serial worker owns it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class PauseTimeline {
public:
    void pause();
    void resume();

    // The frame's file time, or nothing when it falls in a paused stretch. The first frame
    // after a resume closes the gap: it lands where the last frame before the pause ended.
    [[nodiscard]] std::optional<std::int64_t> adjustFrame(std::int64_t captureTime,
                                                          std::int64_t duration);
    // The sound block's file time, or nothing when it is dropped: captured in a paused stretch
    // (from the end of the last frame before a pause to the frame that closes the gap), before
    // the first frame, or before the end of the sound already written (the muxer needs rising
    // times).
    [[nodiscard]] std::optional<std::int64_t> adjustSound(std::int64_t captureTime,
                                                          std::int64_t duration);

    [[nodiscard]] bool hasStarted() const { return sessionStart_.has_value(); }
    // File time of the first frame: the movie's time zero.
    [[nodiscard]] std::int64_t sessionStart() const { return sessionStart_.value_or(0); }
    [[nodiscard]] std::int64_t accumulatedPause() const { return accumulatedPause_; }
    [[nodiscard]] bool isPaused() const { return paused_; }
    [[nodiscard]] bool isAwaitingResume() const { return awaitingResume_; }

private:
    bool paused_ = false;
    bool awaitingResume_ = false;
    std::optional<std::int64_t> pauseAnchor_;
    std::int64_t accumulatedPause_ = 0;
    std::optional<std::int64_t> lastFrameTime_;
    std::optional<std::int64_t> lastFrameDuration_;
    std::optional<std::int64_t> sessionStart_;
    std::optional<std::int64_t> soundEnd_;
    struct Cut {
        std::int64_t from;
        std::int64_t to;
    };
    std::vector<Cut> cuts_; // closed paused stretches, in capture time
};
