#include "recording/SoundDrain.h"

#include <algorithm>

namespace SoundDrain {

namespace {

// Sound reaches the program a little after the server's own hold-back on a loaded machine.
constexpr std::chrono::nanoseconds waitMargin = std::chrono::seconds(1);
// A server claiming a longer hold-back is not believed: the user waits for the stop.
constexpr std::chrono::nanoseconds longestWait = std::chrono::seconds(4);

constexpr std::int64_t nsPerFrame = 1'000'000'000 / soundSampleRate;

} // namespace

std::int64_t steadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::chrono::nanoseconds lastSoundWait(const SoundCapture& capture) {
    const std::chrono::nanoseconds heldBack(std::max<std::int64_t>(0, capture.heldBackNs()));
    return std::min(heldBack + waitMargin, longestWait);
}

std::int64_t chunkEndNs(const SoundChunk& chunk) {
    return chunk.captureTimeNs + std::int64_t(chunk.frames) * 1'000'000'000 / soundSampleRate;
}

int framesCapturedBefore(const SoundChunk& chunk, std::int64_t endNs) {
    // Counted from the chunk's start so that no end far in the future overflows.
    const std::int64_t before =
        endNs >= chunk.captureTimeNs ? (endNs - chunk.captureTimeNs) / nsPerFrame : -1;
    return int(std::clamp<std::int64_t>(before, 0, chunk.frames));
}

SoundArrivals::SoundArrivals(std::array<bool, 2> expected, std::int64_t startNs)
    : expected_(expected)
    , startNs_(startNs) {}

void SoundArrivals::note(const SoundChunk& chunk) {
    auto& until = deliveredUntilNs_[chunk.source == SoundSourceKind::systemSound ? 0 : 1];
    until = std::max(until.value_or(chunkEndNs(chunk)), chunkEndNs(chunk));
}

bool SoundArrivals::reached(std::int64_t endNs, std::chrono::nanoseconds wait) const {
    const bool silentSourcesDue = endNs - startNs_ < wait.count();
    for (std::size_t source = 0; source < expected_.size(); ++source) {
        if (!expected_[source])
            continue;
        const auto& until = deliveredUntilNs_[source];
        if (until ? *until < endNs : silentSourcesDue)
            return false;
    }
    return true;
}

} // namespace SoundDrain
