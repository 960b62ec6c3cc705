// Records the default sink's monitor and the default source through libpulse (PipeWire's pulse
// server answers the same), on the threaded main loop of a context of its own.
#pragma once

#include "platform/SoundCapture.h"
#include "platform/SoundClock.h"

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

class PulseSoundCapture final : public SoundCapture {
public:
    // Null with the reason in `error` when the server does not answer or a stream fails.
    [[nodiscard]] static std::unique_ptr<PulseSoundCapture>
    start(const Request& request, ChunkHandler handler, QString* error);
    ~PulseSoundCapture() override;
    [[nodiscard]] std::int64_t heldBackNs() const override { return heldBackNs_; }

private:
    struct Stream {
        PulseSoundCapture* owner = nullptr;
        SoundSourceKind kind = SoundSourceKind::systemSound;
        pa_stream* handle = nullptr;
        SoundClock clock;
        // The server dropped samples the program did not read in time.
        bool overflowed = false;
        // A hole since the last chunk handed on.
        bool lostSamples = false;
        // The first chunk waits in the stream for timing taken after it arrived: a source that
        // hands over seconds at once is otherwise placed by a reading from before the burst.
        bool timingAsked = false;
        bool timingFresh = false;
    };

    explicit PulseSoundCapture(ChunkHandler handler);
    [[nodiscard]] bool connectContext(QString* error);
    [[nodiscard]] bool openStream(SoundSourceKind kind, QString* error);
    bool waitUntil(const std::function<bool()>& done);
    void shutDown();

    static void contextStateChanged(pa_context* context, void* self);
    static void streamStateChanged(pa_stream* stream, void* self);
    static void streamReadable(pa_stream* stream, size_t bytes, void* streamRecord);
    static void streamOverflowed(pa_stream* stream, void* streamRecord);
    static void timingUpdated(pa_stream* stream, int success, void* streamRecord);
    // Whether the stream's first chunk can be placed now; asks for fresh timing otherwise.
    [[nodiscard]] bool readyToPlace(Stream& stream);
    void read(Stream& stream);
    void noteHeldBack(const Stream& stream);

    ChunkHandler handler_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    std::vector<std::unique_ptr<Stream>> streams_;
    std::atomic<std::int64_t> heldBackNs_ = 0;
};
