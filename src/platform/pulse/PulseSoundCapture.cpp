#include "platform/pulse/PulseSoundCapture.h"

#include <QByteArray>
#include <QCoreApplication>

#include <pulse/error.h>

#include <mutex>
#include <optional>
#include <thread>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("PulseSoundCapture", text);
}

// Long enough for a busy server; a missing one refuses the connection at once, and a hung one
// must not hold a recording's start up for long.
constexpr auto connectTimeout = std::chrono::seconds(2);
// A server that let a connection time out a moment ago is not waited for again: a recording's
// start asks twice (the microphone, then the streams), and a hung server would hold it up for
// each. One that refuses at once, or answers, is asked every time.
constexpr auto hungServerRemembered = std::chrono::seconds(5);

struct ConnectTimeout {
    QByteArray server; // as PULSE_SERVER named it; empty for the default
    std::int64_t atNs = 0;
};
std::mutex connectTimeoutMutex;
std::optional<ConnectTimeout> lastConnectTimeout;

bool timedOutJustNow(const QByteArray& server, std::int64_t nowNs) {
    const std::lock_guard lock(connectTimeoutMutex);
    return lastConnectTimeout && lastConnectTimeout->server == server &&
           nowNs - lastConnectTimeout->atNs <
               std::chrono::duration_cast<std::chrono::nanoseconds>(hungServerRemembered).count();
}

void noteConnectTimeout(const QByteArray& server, bool timedOut, std::int64_t nowNs) {
    const std::lock_guard lock(connectTimeoutMutex);
    if (timedOut)
        lastConnectTimeout = ConnectTimeout{server, nowNs};
    else if (lastConnectTimeout && lastConnectTimeout->server == server)
        lastConnectTimeout.reset();
}

// Small reads keep the sound's time stamps close to the frames'.
constexpr std::uint32_t fragmentBytes = soundSampleRate / 50 * soundChannels * sizeof(float);

std::int64_t steadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

PulseSoundCapture::PulseSoundCapture(ChunkHandler handler)
    : handler_(std::move(handler)) {}

PulseSoundCapture::~PulseSoundCapture() {
    shutDown();
}

std::unique_ptr<PulseSoundCapture> PulseSoundCapture::start(const Request& request,
                                                            ChunkHandler handler, QString* error) {
    std::unique_ptr<PulseSoundCapture> capture(new PulseSoundCapture(std::move(handler)));
    if (!capture->connectContext(error))
        return nullptr;
    if (request.systemSound && !capture->openStream(SoundSourceKind::systemSound, error))
        return nullptr;
    if (request.microphone && !capture->openStream(SoundSourceKind::microphone, error))
        return nullptr;
    return capture;
}

bool PulseSoundCapture::waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + connectTimeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Every state change signals the loop; the timeout guards a server that never answers.
        pa_threaded_mainloop_unlock(loop_);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        pa_threaded_mainloop_lock(loop_);
    }
    return true;
}

bool PulseSoundCapture::connectContext(QString* error) {
    const QByteArray server = qgetenv("PULSE_SERVER");
    if (timedOutJustNow(server, steadyNowNs())) {
        *error = tr("无法连接声音服务器。");
        return false;
    }
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) {
        *error = tr("无法连接声音服务器。");
        return false;
    }
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Vistrel");
    pa_context_set_state_callback(context_, contextStateChanged, this);
    // No autospawn: a recording must not start a sound server of its own.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(loop_) < 0) {
        *error = tr("无法连接声音服务器。");
        return false;
    }
    pa_threaded_mainloop_lock(loop_);
    const bool ready = waitUntil([this] {
        const pa_context_state_t state = pa_context_get_state(context_);
        return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
    });
    const bool connected = ready && pa_context_get_state(context_) == PA_CONTEXT_READY;
    pa_threaded_mainloop_unlock(loop_);
    noteConnectTimeout(server, !ready, steadyNowNs());
    if (!connected)
        *error = tr("无法连接声音服务器。");
    return connected;
}

bool PulseSoundCapture::openStream(SoundSourceKind kind, QString* error) {
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, soundSampleRate, soundChannels};
    pa_threaded_mainloop_lock(loop_);
    auto record = std::make_unique<Stream>();
    record->owner = this;
    record->kind = kind;
    const bool system = kind == SoundSourceKind::systemSound;
    record->handle =
        pa_stream_new(context_, system ? "System sound" : "Microphone", &spec, nullptr);
    bool ok = record->handle != nullptr;
    if (ok) {
        pa_stream_set_state_callback(record->handle, streamStateChanged, this);
        pa_stream_set_read_callback(record->handle, streamReadable, record.get());
        pa_stream_set_overflow_callback(record->handle, streamOverflowed, record.get());
        pa_buffer_attr attributes{};
        attributes.maxlength = std::uint32_t(-1);
        attributes.fragsize = fragmentBytes;
        const auto flags = pa_stream_flags_t(
            PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
        ok = pa_stream_connect_record(record->handle, system ? "@DEFAULT_MONITOR@" : nullptr,
                                      &attributes, flags) == 0;
    }
    pa_stream* handle = record->handle;
    streams_.push_back(std::move(record));
    ok = ok && waitUntil([handle] {
             const pa_stream_state_t state = pa_stream_get_state(handle);
             return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
         });
    ok = ok && pa_stream_get_state(handle) == PA_STREAM_READY;
    pa_threaded_mainloop_unlock(loop_);
    if (!ok)
        *error = system ? tr("无法录制系统声音。") : tr("无法录制麦克风。");
    return ok;
}

void PulseSoundCapture::contextStateChanged(pa_context*, void* self) {
    pa_threaded_mainloop_signal(static_cast<PulseSoundCapture*>(self)->loop_, 0);
}

void PulseSoundCapture::streamStateChanged(pa_stream*, void* self) {
    pa_threaded_mainloop_signal(static_cast<PulseSoundCapture*>(self)->loop_, 0);
}

void PulseSoundCapture::streamReadable(pa_stream*, size_t, void* streamRecord) {
    auto* stream = static_cast<Stream*>(streamRecord);
    stream->owner->read(*stream);
}

void PulseSoundCapture::streamOverflowed(pa_stream*, void* streamRecord) {
    static_cast<Stream*>(streamRecord)->overflowed = true;
}

void PulseSoundCapture::timingUpdated(pa_stream*, int, void* streamRecord) {
    // Failed or not, the chunks waiting are read now: untimed, they are placed as best known.
    auto* stream = static_cast<Stream*>(streamRecord);
    stream->timingFresh = true;
    stream->owner->read(*stream);
}

bool PulseSoundCapture::readyToPlace(Stream& stream) {
    if (stream.clock.started() || stream.timingFresh)
        return true;
    if (!stream.timingAsked) {
        stream.timingAsked = true;
        // The server answers after the data it sent before: its reading covers the chunks.
        pa_operation* update = pa_stream_update_timing_info(stream.handle, timingUpdated, &stream);
        if (!update)
            return stream.timingFresh = true;
        pa_operation_unref(update);
    }
    return false;
}

void PulseSoundCapture::read(Stream& stream) {
    if (!readyToPlace(stream))
        return;
    for (;;) {
        const void* data = nullptr;
        size_t bytes = 0;
        if (pa_stream_peek(stream.handle, &data, &bytes) < 0 || bytes == 0)
            return;
        const int frames = int(bytes / (soundChannels * sizeof(float)));
        const std::int64_t durationNs = std::int64_t(frames) * 1'000'000'000 / soundSampleRate;
        // The stream's latency is how long ago the oldest unread sample was captured; without
        // timing information yet, the chunk is taken to have ended just now.
        pa_usec_t latency = 0;
        int negative = 0;
        std::int64_t ageNs = durationNs;
        const bool timed =
            pa_stream_get_latency(stream.handle, &latency, &negative) == 0 && !negative;
        if (timed)
            ageNs = std::int64_t(latency) * 1000;
        noteHeldBack(stream);
        // Samples follow on from the ones before, steered slowly towards the readings; a
        // count begun from a guess, or after the server dropped samples, starts afresh.
        const SoundClock::Placement placement = stream.clock.place(
            frames, soundSampleRate, {steadyNowNs() - ageNs, timed, !stream.overflowed});
        if (!placement.followsOn)
            stream.overflowed = false;
        // A hole (data null) is a stretch the server lost: nothing to hand on, and what comes
        // after it does not follow on.
        if (!data)
            stream.lostSamples = true;
        if (data && frames > 0) {
            SoundChunk chunk;
            chunk.source = stream.kind;
            chunk.samples = static_cast<const float*>(data);
            chunk.frames = frames;
            chunk.captureTimeNs = placement.captureNs;
            chunk.followsOn = placement.followsOn && !stream.lostSamples;
            stream.lostSamples = false;
            handler_(chunk);
        }
        pa_stream_drop(stream.handle);
    }
}

void PulseSoundCapture::noteHeldBack(const Stream& stream) {
    // The source's configured latency is how much it gathers before handing any of it on; the
    // stream's fragment waits on top of it.
    const pa_timing_info* timing = pa_stream_get_timing_info(stream.handle);
    if (!timing)
        return;
    std::int64_t heldNs = std::int64_t(timing->configured_source_usec) * 1000;
    if (const pa_buffer_attr* attributes = pa_stream_get_buffer_attr(stream.handle))
        heldNs += std::int64_t(pa_bytes_to_usec(attributes->fragsize,
                                                pa_stream_get_sample_spec(stream.handle))) *
                  1000;
    if (heldNs > heldBackNs_)
        heldBackNs_ = heldNs;
}

void PulseSoundCapture::shutDown() {
    if (!loop_)
        return;
    pa_threaded_mainloop_lock(loop_);
    for (const auto& stream : streams_) {
        if (!stream->handle)
            continue;
        pa_stream_set_read_callback(stream->handle, nullptr, nullptr);
        pa_stream_set_overflow_callback(stream->handle, nullptr, nullptr);
        pa_stream_set_state_callback(stream->handle, nullptr, nullptr);
        pa_stream_disconnect(stream->handle);
        pa_stream_unref(stream->handle);
    }
    streams_.clear();
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
}
