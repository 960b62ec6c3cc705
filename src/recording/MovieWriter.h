// Encodes frames and sound blocks into an MP4 or MOV file through libavformat. Used from one
// thread at a time. The movie is written in fragments of about two seconds, each complete in
// itself, so a file cut short (a full disk, a crash, the power going) still plays up to its
// last fragment. A writer that is neither finished nor cancelled removes its file when it
// goes away.
#pragma once

#include "app/SettingsEnums.h"
#include "recording/FfmpegHandles.h"
#include "recording/MovieOutput.h"
#include "recording/SoundMixer.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class MovieWriter : public MovieOutput {
public:
    struct Settings {
        QString path;
        RecordingContainer container = RecordingContainer::mp4;
        RecordingCodec codec = RecordingCodec::h264;
        QSize size; // even width and height
        bool withSound = false;
        const char* hevcEncoder = "libx265";
    };

    // Creates the file and writes its header; null with the reason in `error`. The recorders
    // open their movies through RecordingEngine::openMovie, which loads this code first.
    [[nodiscard]] static std::unique_ptr<MovieWriter> open(const Settings& settings,
                                                           QString* error);
    ~MovieWriter() override;
    MovieWriter(const MovieWriter&) = delete;
    MovieWriter& operator=(const MovieWriter&) = delete;

    bool writeFrame(const QImage& frame, std::int64_t timeNs) override;
    bool writePicture(std::shared_ptr<const Yuv420Picture> picture, std::int64_t timeNs) override;
    bool writeSound(const SoundBlock& block, std::int64_t timeNs) override;
    [[nodiscard]] bool finish() override;
    [[nodiscard]] QString keptFile() const override { return keptFile_; }
    void cancel() override;
    [[nodiscard]] QString error() const override { return error_; }
    [[nodiscard]] RecordingCodec codec() const override { return codec_; }

private:
    MovieWriter() = default;
    bool fail(const QString& what, int code);
    // Ends a failed movie: closes it and keeps the file when any picture reached it.
    void keep();
    // Sends the frame (null: the end) and writes what the encoder gives back.
    bool encode(AVCodecContext* encoder, AVStream* stream, const AVFrame* frame);
    // Encodes one block of interleaved stereo samples (null: silence) at nextSoundPts_.
    bool sendSound(const float* interleaved);
    [[nodiscard]] bool convert(const QImage& frame);
    // Stamps the frame with its time, after the last one, and encodes it.
    bool encodeVideo(AVFrame* frame, std::int64_t timeNs);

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
    std::int64_t nextSoundPts_ = 0; // where the next block of the sound track goes
    QString error_;
    QString keptFile_;
    bool headerWritten_ = false;
    bool anyVideoWritten_ = false;
    bool done_ = false;
};
