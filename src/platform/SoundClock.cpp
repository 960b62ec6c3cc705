/*
 * Keeps a running time for the next chunk, hands it out as the chunk's capture time and advances
 * it by the chunk's length; a reading nudges that time or, after a break, replaces it.
 */
#include "platform/SoundClock.h"

#include <algorithm>
#include <cstdlib>

SoundClock::Placement SoundClock::place(int frames, int sampleRate, const Reading& reading) {
    const std::int64_t durationNs = std::int64_t(frames) * 1'000'000'000 / sampleRate;
    // A count begun from a guess is replaced by the first real reading.
    const bool followsOn = nextNs_ && reading.continuous && (timed_ || !reading.timed) &&
                           std::llabs(reading.estimateNs - *nextNs_) <= resyncNs;
    if (!followsOn) {
        nextNs_ = reading.estimateNs;
        timed_ = reading.timed;
        smoothedErrorNs_ = 0;
    } else if (reading.timed) {
        const double weight = std::min(1.0, double(durationNs) / double(smoothingNs));
        const auto errorNs =
            std::clamp(reading.estimateNs - *nextNs_, -mostCountedNs, mostCountedNs);
        smoothedErrorNs_ += weight * (double(errorNs) - smoothedErrorNs_);
        if (std::abs(smoothedErrorNs_) > double(toleranceNs)) {
            // 480 frames at 48000 Hz last 10 ms, so one chunk moves the count by at most 20 µs.
            const double most = double(durationNs * steerPartsPerMillion) / 1e6;
            const auto step = std::int64_t(std::clamp(smoothedErrorNs_, -most, most));
            *nextNs_ += step;
            // The count has closed this much of the gap; left in the average, it would be
            // corrected twice.
            smoothedErrorNs_ -= double(step);
        }
    }
    const Placement placement{*nextNs_, followsOn};
    *nextNs_ += durationNs;
    return placement;
}
