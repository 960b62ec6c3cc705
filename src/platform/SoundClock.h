// When each chunk of a sound stream was captured, on the steady clock that stamps screen frames.
// Samples that follow on are counted on from the ones before: the server's latency readings
// jitter on a busy machine and swing while a device settles, and taken as they come they would
// place chunks over or apart from each other. But a sound card's crystal is not the system's:
// 50 to 100 ppm off, a count alone drifts a frame and a half away from the picture in 8 to 17
// minutes. So the count is steered towards the readings, smoothed over seconds and by a small
// fraction of each chunk's length, and taken afresh from a reading only when they disagree by
// a second (samples were lost without the server saying so). Not thread-safe.
#pragma once

#include <cstdint>
#include <optional>

class SoundClock {
public:
    // The readings are averaged over about this long: long against their jitter, short against
    // a drift, which moves a tenth of a millisecond a second.
    static constexpr std::int64_t smoothingNs = 4'000'000'000;
    // At most this share of a chunk's length is added or taken off its time: 2000 ppm, twenty
    // times the drift of a poor card, and a settling device's half-second swing moves the
    // count by a few milliseconds at most.
    static constexpr std::int64_t steerPartsPerMillion = 2000;
    // A reading further off than this counts as only this far: a settling device's swing,
    // which passes, pushes the count no harder than a real drift of a few milliseconds.
    static constexpr std::int64_t mostCountedNs = 10'000'000;
    // Smoothed disagreements smaller than this are left alone: the count is not pushed about
    // by what is left of the jitter.
    static constexpr std::int64_t toleranceNs = 2'000'000;
    // A disagreement this large means samples were lost: the count is taken afresh.
    static constexpr std::int64_t resyncNs = 1'000'000'000;

    struct Reading {
        // When the chunk's first sample was captured by the server's latency, or a guess.
        std::int64_t estimateNs = 0;
        // Whether the estimate comes from a latency reading rather than a guess.
        bool timed = false;
        // No sample was lost between the previous chunk and this one.
        bool continuous = true;
    };
    struct Placement {
        std::int64_t captureNs = 0;
        // The chunk begins where the previous one ended, give or take the steering.
        bool followsOn = false;
    };

    // The time of a chunk of `frames` samples at `sampleRate`.
    [[nodiscard]] Placement place(int frames, int sampleRate, const Reading& reading);
    // Whether any chunk has been placed.
    [[nodiscard]] bool started() const { return nextNs_.has_value(); }

private:
    std::optional<std::int64_t> nextNs_;
    // Whether nextNs_ was set from a reading rather than guessed.
    bool timed_ = false;
    // How far the readings are ahead of the count, averaged.
    double smoothedErrorNs_ = 0;
};
