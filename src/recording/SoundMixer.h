// Mixes the system's sound and the microphone into one stereo stream for the single AAC track:
// two sources interleaved into one track would garble it. Each source's chunks are placed on a
// common sample grid by their capture times and follow on sample for sample; whole blocks of
// `blockFrames` come out once every source still delivering has reached past them, so a
// source that delivers late or in bursts is waited for and mixed in where it belongs. Not
// thread-safe.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct SoundBlock {
    std::int64_t captureTimeNs = 0; // of the first sample
    std::vector<float> samples;     // blockFrames interleaved stereo frames
};

class SoundMixer {
public:
    static constexpr int sourceCount = 2;
    static constexpr int blockFrames = 1024; // one AAC frame
    static constexpr int sampleRate = 48000;
    // A chunk that starts within this many frames of where the source's previous chunk ended
    // follows on seamlessly; time-stamp jitter would otherwise leave clicks.
    static constexpr std::int64_t continuityFrames = sampleRate / 50;
    // A source this far behind the other is taken to have stopped (a suspended device delivers
    // nothing) and is silent from there on, so that it does not hold the recording's sound
    // back for ever. Up to that, it is waited for: some sound servers hand a device's sound
    // over in bursts of two seconds, each as old as the burst is long.
    static constexpr std::int64_t waitFrames = sampleRate * 3;

    // The sources that will deliver: one that has not yet delivered holds the output back
    // like one that lags, so its first samples are not too late to be mixed.
    explicit SoundMixer(std::array<bool, sourceCount> expected = {true, true});

    // A source's clock is steered towards the system's a little at a time, so the stamps of
    // chunks that follow on move off their sample count by a few samples a second: up to this
    // many frames of a chunk (one in `steerShare`, at least one) are left out or repeated to
    // follow them. Far too few to hear, against a picture that would otherwise drift away.
    static constexpr int steerShare = 480;

    // A chunk that `followsOn` is placed right after the source's previous one, moved towards
    // where its time stamp says by a sample or two; others are placed by their stamps.
    [[nodiscard]] std::vector<SoundBlock> add(int source, const float* samples, int frames,
                                              std::int64_t captureTimeNs, bool followsOn = false);
    // Everything still held that was captured before `endNs` (the recording's end: a source
    // whose time was guessed ahead must not run past it), the last block padded with silence.
    [[nodiscard]] std::vector<SoundBlock> flush(std::int64_t endNs);

private:
    [[nodiscard]] std::int64_t frameIndex(std::int64_t timeNs) const;
    [[nodiscard]] std::int64_t readyEnd() const;
    void emitUpTo(std::int64_t end, std::vector<SoundBlock>& out);

    std::array<bool, sourceCount> expected_;
    std::optional<std::int64_t> originNs_;
    std::int64_t emitted_ = 0; // frames handed out so far; pending_ starts there
    std::vector<float> pending_;
    std::array<std::optional<std::int64_t>, sourceCount> sourceEnd_;
    // Each source's last stereo frame, repeated where it is moved on.
    std::array<std::array<float, 2>, sourceCount> lastFrame_{};
};
