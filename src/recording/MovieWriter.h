// Encodes frames and sound blocks into an MP4 or MOV file through libavformat. Used from one
// thread at a time. A writer that is neither finished nor explicitly kept removes its file
// when it goes away, so a failed recording leaves no half-written movie behind.
#pragma once

#include "app/SettingsEnums.h"
#include "recording/FfmpegHandles.h"
#include "recording/SoundMixer.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class MovieWriter {
public:
    struct Settings {
        QString path;
        RecordingContainer container = RecordingContainer::mp4;
        RecordingCodec codec = RecordingCodec::h264;
        QSize size; // even width and height
        bool withSound = false;
        const char* hevcEncoder = "libx265";
    };

    // Creates the file and writes its header; null with the reason in `error`.
    [[nodiscard]] static std::unique_ptr<MovieWriter> open(const Settings& settings,
                                                           QString* error);
    ~MovieWriter();
    MovieWriter(const MovieWriter&) = delete;
    MovieWriter& operator=(const MovieWriter&) = delete;

    // Times are nanoseconds from the movie's start. A frame of another size is scaled to the
    // movie's. False once writing has failed (see error()).
    bool writeFrame(const QImage& frame, std::int64_t timeNs);
    bool writeSound(const SoundBlock& block, std::int64_t timeNs);

    // Drains the encoders and writes the trailer; false when any step failed.
    [[nodiscard]] bool finish();
    // Stops without a trailer and deletes the file.
    void cancel();

    [[nodiscard]] QString error() const { return error_; }
    [[nodiscard]] RecordingCodec codec() const { return codec_; }

private:
    MovieWriter() = default;
    bool fail(const QString& what, int code);
    bool drain(AVCodecContext* encoder, AVStream* stream);
    [[nodiscard]] bool convert(const QImage& frame);

    QString path_;
    AvOutput output_;
    AvCodecContext video_;
    AvCodecContext sound_;
    AVStream* videoStream_ = nullptr;
    AVStream* soundStream_ = nullptr;
    AvFrame videoFrame_;
    AvFrame soundFrame_;
    AvPacket packet_;
    SwsContext* scaler_ = nullptr; // owned; sws_getCachedContext replaces it in place
    RecordingCodec codec_ = RecordingCodec::h264;
    std::optional<std::int64_t> lastVideoPts_;
    std::optional<std::int64_t> nextSoundPts_;
    QString error_;
    bool headerWritten_ = false;
    bool done_ = false;
};
