// Records the microphone alone. The sound goes into a 48 kHz mono WAV beside the target while
// recording; stop converts it into the target, an M4A (AAC) or an MP3 at 192 kbit/s, and
// deletes the WAV. A failed conversion keeps the WAV and hands it over instead, so the
// recording is never lost.
#pragma once

#include "app/SettingsEnums.h"
#include "platform/SoundCapture.h"
#include "recording/Recorders.h"

#include <QString>

#include <functional>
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

    std::optional<QString> start() override;
    Finished stop() override;

private:
    void write(const SoundChunk& chunk);

    const QString outputPath_;
    const RecordingAudioFormat format_;
    StartSound startSound_;
    std::mutex mutex_;
    std::unique_ptr<WavWriter> wav_;
    std::unique_ptr<SoundCapture> capture_;
    std::vector<float> mono_;
};
