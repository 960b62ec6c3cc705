// Records the microphone alone, from the start to the stop, with what the server still held
// at the stop. The sound goes into a 48 kHz mono WAV beside the target while recording; stop
// converts it into the target, an M4A (AAC) or an MP3 at 192 kbit/s, and deletes the WAV. A failed
// conversion keeps the WAV and hands it over instead, so the recording is never lost.
#pragma once

#include "app/SettingsEnums.h"
#include "platform/SoundCapture.h"
#include "recording/Recorders.h"
#include "recording/SoundDrain.h"
#include "recording/SoundMixer.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>

class WavWriter;

class AudioRecorder final : public SoundRecording {
public:
    using StartSound = std::function<std::unique_ptr<SoundCapture>(
        const SoundCapture::Request&, SoundCapture::ChunkHandler, QString*)>;

    struct RecorderError {
        enum class Kind { startFailed, noFile };
        Kind kind = Kind::startFailed;
        [[nodiscard]] QString description() const;
    };

    AudioRecorder(QString outputPath, RecordingAudioFormat format,
                  StartSound startSound = startSoundCapture);
    ~AudioRecorder() override;

    [[nodiscard]] QString outputPath() const { return outputPath_; }
    [[nodiscard]] QString pcmPath() const;
    // The WAV a recording into `outputPath` is written to until the stop converts it.
    [[nodiscard]] static QString pcmPathFor(const QString& outputPath);

    std::optional<QString> start() override;
    Finished stop() override;

private:
    void write(const SoundChunk& chunk);
    // Into the WAV, as mono, up to the stop. Once a write has failed nothing more is written
    // and `writeFailure_` says why.
    void writeBlocks(const std::vector<SoundBlock>& blocks);

    const QString outputPath_;
    const RecordingAudioFormat format_;
    StartSound startSound_;
    std::mutex mutex_;
    std::condition_variable soundArrived_;
    SoundDrain::SoundArrivals arrivals_{{false, true}, 0};
    // Places the chunks by their times, as in a movie: a chunk whose time was estimated anew
    // never lays its samples over those already there.
    SoundMixer mixer_{{false, true}};
    // The recording holds the sound captured from the start to the stop, not what the server
    // had gathered before it, nor what comes while the last moments before the stop are
    // waited for.
    std::int64_t soundStartNs_ = std::numeric_limits<std::int64_t>::min();
    std::int64_t soundEndNs_ = std::numeric_limits<std::int64_t>::max();
    std::unique_ptr<WavWriter> wav_;
    std::optional<QString> writeFailure_;
    std::unique_ptr<SoundCapture> capture_;
    std::vector<float> mono_;
};
