// A stop's last moments of sound. The sound server hands over what a device captured some time
// later (a device's buffer, or bursts of seconds on some servers), so at the stop the sound
// captured before it is still to come: a recorder waits for it, bounded, and leaves out what
// was captured after the stop, so that the user's last words are in the file and no more.
#pragma once

#include "platform/SoundCapture.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

namespace SoundDrain {

// Now on the clock that stamps the sound chunks and the screen frames.
[[nodiscard]] std::int64_t steadyNowNs();

// How long a stop waits for the sound captured before it: what the server holds back, with a
// margin for a busy machine, but never so long that the stop seems to hang.
[[nodiscard]] std::chrono::nanoseconds lastSoundWait(const SoundCapture& capture);

// When the sample after the chunk's last was captured.
[[nodiscard]] std::int64_t chunkEndNs(const SoundChunk& chunk);

// How many of the chunk's frames were captured before `endNs`.
[[nodiscard]] int framesCapturedBefore(const SoundChunk& chunk, std::int64_t endNs);

// How far each source has handed its sound over, by the chunks' own times (before a recorder
// cuts them at the stop, which would leave a source a sample short of it). Not thread-safe.
class SoundArrivals {
public:
    // The sources were asked for at `startNs`.
    SoundArrivals(std::array<bool, 2> expected, std::int64_t startNs);
    void note(const SoundChunk& chunk);
    // Whether every expected source has handed over what it captured before `endNs`. A source
    // that has handed over nothing at all is waited for only while its first sound may still
    // be on its way, less than `wait` after the start: one silent for longer delivers nothing
    // (a muted or stalled device), and the stop would only sit out its bound.
    [[nodiscard]] bool reached(std::int64_t endNs, std::chrono::nanoseconds wait) const;

private:
    std::array<bool, 2> expected_;
    std::int64_t startNs_;
    std::array<std::optional<std::int64_t>, 2> deliveredUntilNs_;
};

} // namespace SoundDrain
