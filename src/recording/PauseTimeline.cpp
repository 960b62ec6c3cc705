/*
 * Maps capture times to file times by subtracting the paused stretches. A pause sets an anchor at
 * the end of the last frame, the first later frame after the resume turns the gap into a cut, and
 * sound is placed by the cuts already closed. With a frame at 10 lasting 10, then a pause and a
 * resumed frame at 50, the cut runs from 20 to 50 and that frame lands at 20.
 */
#include "recording/PauseTimeline.h"

void PauseTimeline::pause() {
    if (paused_)
        return;
    paused_ = true;
    // Before any frame there is nothing to anchor to: the resume then subtracts nothing and
    // the timeline simply begins at the first frame after it.
    if (lastFrameTime_)
        pauseAnchor_ = *lastFrameTime_ + lastFrameDuration_.value_or(0);
}

void PauseTimeline::resume() {
    if (!paused_)
        return;
    paused_ = false;
    awaitingResume_ = pauseAnchor_.has_value();
}

std::optional<std::int64_t> PauseTimeline::adjustFrame(std::int64_t captureTime,
                                                       std::int64_t duration) {
    if (paused_)
        return std::nullopt;
    if (awaitingResume_) {
        if (captureTime <= *pauseAnchor_)
            return std::nullopt;
        accumulatedPause_ += captureTime - *pauseAnchor_;
        cuts_.push_back({*pauseAnchor_, captureTime});
        awaitingResume_ = false;
        pauseAnchor_.reset();
    }
    lastFrameTime_ = captureTime;
    lastFrameDuration_ = duration > 0 ? std::optional(duration) : std::nullopt;
    const std::int64_t fileTime = captureTime - accumulatedPause_;
    if (!sessionStart_)
        sessionStart_ = fileTime;
    return fileTime;
}

std::optional<std::int64_t> PauseTimeline::adjustSound(std::int64_t captureTime,
                                                       std::int64_t duration) {
    // While the anchor is set its cut has no end yet, so sound from there on is dropped; earlier
    // sound can still be placed.
    if (!sessionStart_ || (pauseAnchor_ && captureTime >= *pauseAnchor_))
        return std::nullopt;
    std::int64_t pausedBefore = 0;
    for (const Cut& cut : cuts_) {
        if (captureTime >= cut.to)
            pausedBefore += cut.to - cut.from;
        else if (captureTime >= cut.from)
            return std::nullopt;
    }
    const std::int64_t fileTime = captureTime - pausedBefore;
    if (fileTime < *sessionStart_ || (soundEnd_ && fileTime < *soundEnd_))
        return std::nullopt;
    soundEnd_ = fileTime + duration;
    return fileTime;
}
