// Sound from the sound server for recordings: the system's output (the default sink's monitor)
// and the microphone (the default source), both as 48 kHz stereo 32-bit float.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

enum class SoundSourceKind { systemSound, microphone };

struct SoundChunk {
    SoundSourceKind source = SoundSourceKind::systemSound;
    const float* samples = nullptr; // interleaved left, right
    int frames = 0;
    // When the chunk's first sample was captured, on the steady clock (CLOCK_MONOTONIC),
    // the clock that stamps screen frames too.
    std::int64_t captureTimeNs = 0;
    // The chunk begins where the source's previous chunk ended: no sample was lost in between.
    // Its time stamp may still differ from that end by a few samples, as the source's clock is
    // steered towards the steady clock.
    bool followsOn = false;
};

inline constexpr int soundSampleRate = 48000;
inline constexpr int soundChannels = 2;

class SoundCapture {
public:
    // Called on the sound server's thread; the samples are valid only during the call.
    using ChunkHandler = std::function<void(const SoundChunk&)>;
    struct Request {
        bool systemSound = false;
        bool microphone = false;
    };

    virtual ~SoundCapture() = default; // stops both streams; no chunk arrives after it

    // How long the sound server keeps captured sound before handing it over, the longest of
    // the streams (a device's buffer; some servers hand a source over in bursts of seconds).
    // A stop waits about this long for what was captured before it.
    [[nodiscard]] virtual std::int64_t heldBackNs() const { return 0; }
};

// Null with the reason in `error` when there is no sound server or a stream cannot start.
[[nodiscard]] std::unique_ptr<SoundCapture> startSoundCapture(const SoundCapture::Request& request,
                                                              SoundCapture::ChunkHandler handler,
                                                              QString* error);

// Whether the sound server opens the default input now. Linux asks nobody for the microphone:
// it is usable exactly when that works. Blocks while the server answers, so it is asked off
// the interface thread.
[[nodiscard]] bool microphoneAvailable();
