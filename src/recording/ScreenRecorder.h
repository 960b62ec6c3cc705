// Records one display, or a region of it, with the system's sound and the microphone into an
// MP4 or MOV file. One recorder serves one recording:
//   start  (blocking; call it off the interface thread)  → running
//   pause / resume (return at once; queued in order with the samples)
//   stop   (blocking) → the finished file, or the reason there is none.
// Frames and sound blocks meet on one serial worker that does the pause accounting and the
// encoding, so the movie's writer is only ever touched by that worker and, after it has ended,
// by stop.
#pragma once

#include "app/SettingsEnums.h"
#include "platform/CursorSource.h"
#include "platform/ScreenSource.h"
#include "platform/SoundCapture.h"
#include "recording/RecorderError.h"

#include <QRectF>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

class FrameCaptureLoop;
class MovieOutput;
class SampleQueue;
class SoundMixer;
class PauseTimeline;
namespace SoundDrain {
class SoundArrivals;
}

class ScreenRecorder {
public:
    // Where frames, the pointer and the sound come from; tests put fakes in.
    struct Sources {
        std::shared_ptr<ScreenSource> screen;
        std::shared_ptr<CursorSource> cursor;
        std::function<std::unique_ptr<SoundCapture>(const SoundCapture::Request&,
                                                    SoundCapture::ChunkHandler, QString*)>
            startSound;
        const char* hevcEncoder = "libx265";
    };
    [[nodiscard]] static Sources systemSources();

    struct StartRequest {
        DisplayInfo display;
        // In the display's points, origin at its top left; none records the whole display.
        std::optional<QRectF> sourceRect;
        double pixelsPerPoint = 1;
        bool systemAudio = false;
        bool microphone = false;
        // The movie's size in pixels before rounding to even numbers.
        double width = 0;
        double height = 0;
    };

    enum class Status { created, running, paused, stopping, finished };

    ScreenRecorder(QString outputPath, RecordingCodec codec, RecordingContainer container,
                   Sources sources = systemSources());
    ~ScreenRecorder();
    ScreenRecorder(const ScreenRecorder&) = delete;
    ScreenRecorder& operator=(const ScreenRecorder&) = delete;

    // Called at most once, on a recorder thread, when capture ends by itself (the display
    // went away) or the file can no longer be written; the recording keeps its state until
    // stop. Set it before start.
    std::function<void(const RecorderError&)> onError;

    // Returns once frames are being captured, or the reason it could not start.
    [[nodiscard]] std::optional<RecorderError> start(const StartRequest& request);
    void pause();
    void resume();
    // The finished file's path, or why there is none (a recording without a single frame
    // leaves no file). When writing failed part way, the error's keptFile holds what was
    // recorded up to the failure.
    [[nodiscard]] std::variant<QString, RecorderError> stop();

    [[nodiscard]] Status status() const { return status_; }
    [[nodiscard]] QString outputPath() const { return outputPath_; }
    // Frames the screen offered but the recording lost: late ticks and a full queue.
    [[nodiscard]] quint64 droppedFrames() const;
    [[nodiscard]] quint64 capturedFrames() const;
    // The codec actually written: HEVC falls back to H.264 when its encoder cannot open.
    [[nodiscard]] RecordingCodec codecInUse() const { return codecInUse_; }
    [[nodiscard]] bool hasSound() const { return soundCapture_ != nullptr; }

private:
    void handleSound(const SoundChunk& chunk);
    void runWorker();
    void reportError(const RecorderError& error);
    void tearDown();

    const QString outputPath_;
    const RecordingCodec codec_;
    const RecordingContainer container_;
    Sources sources_;

    std::atomic<Status> status_ = Status::created;
    RecordingCodec codecInUse_;
    std::unique_ptr<SampleQueue> queue_;
    std::unique_ptr<MovieOutput> writer_;
    std::unique_ptr<PauseTimeline> timeline_;
    std::unique_ptr<FrameCaptureLoop> capture_;
    std::mutex mixerMutex_;
    std::condition_variable soundArrived_;
    // Set at the stop: sound captured after it is left out while the last moments before it
    // are waited for.
    std::int64_t soundEndNs_ = std::numeric_limits<std::int64_t>::max();
    std::unique_ptr<SoundMixer> mixer_;
    std::unique_ptr<SoundDrain::SoundArrivals> soundArrivals_;
    std::unique_ptr<SoundCapture> soundCapture_;
    std::unique_ptr<std::thread> worker_;
    std::atomic<quint64> writtenFrames_ = 0;
    // Orders pause and resume against stop, which takes the capture loop down.
    std::mutex controlMutex_;
    std::mutex errorMutex_;
    std::optional<RecorderError> lastError_;
    bool errorReported_ = false;
};
