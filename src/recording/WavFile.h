// The uncompressed intermediate of a sound recording: RIFF/WAVE with 16-bit integer or 32-bit
// float samples. The reader hands out planar float blocks for the encoders; the writer takes
// 16-bit mono from the recorder and keeps the header's sizes current as it goes (about once
// a second, and when it is closed).
#pragma once

#include <QFile>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class WavReader {
public:
    // Null with the reason in `error` when the file is missing or not a WAVE file this reader
    // understands.
    [[nodiscard]] static std::unique_ptr<WavReader> open(const QString& path, QString* error);

    [[nodiscard]] int channels() const { return channels_; }
    [[nodiscard]] int sampleRate() const { return sampleRate_; }
    [[nodiscard]] qint64 frameCount() const { return frameCount_; }

    // Reads up to `maxFrames` frames into one float vector per channel; 0 at the end, -1 when
    // the file cannot be read.
    qint64 read(std::vector<std::vector<float>>& planes, qint64 maxFrames);

private:
    QFile file_;
    int channels_ = 0;
    int sampleRate_ = 0;
    int bitsPerSample_ = 0;
    bool isFloat_ = false;
    qint64 frameCount_ = 0;
    qint64 framesLeft_ = 0;
    std::vector<char> raw_;
};

class WavWriter {
public:
    [[nodiscard]] static std::unique_ptr<WavWriter> create(const QString& path, int sampleRate,
                                                           int channels, QString* error);
    ~WavWriter();

    // Interleaved samples in [-1, 1]; false once writing has failed. A failed write leaves
    // the file as it was before it, so what came earlier stays a WAV that plays.
    bool write(const float* samples, qint64 frames);
    // Writes the final sizes into the header and closes; false when any write failed.
    bool close();
    // Why the first failed write failed, in the interface language.
    [[nodiscard]] QString error() const { return error_; }

private:
    bool updateHeader();
    bool fail();

    QFile file_;
    int channels_ = 1;
    int sampleRate_ = 48000;
    qint64 dataBytes_ = 0;
    qint64 headerDataBytes_ = 0; // the data size the header states
    bool failed_ = false;
    QString error_;
    std::vector<qint16> buffer_;
};

// Sets the sizes in the header of a WAV file this program wrote to what the file holds, for a
// recording whose writer never closed it. False when the file is not such a WAV.
bool repairWavHeader(const QString& path);

// For tests and tools: writes a whole file of interleaved 16-bit samples.
bool writeWavFile(const QString& path, int sampleRate, int channels,
                  const std::vector<qint16>& interleaved);
