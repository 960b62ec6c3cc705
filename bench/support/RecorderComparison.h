// What the recording benchmarks share: the cases they record, ffmpeg's settings for the same
// job, and the measures read back from the movies.
#pragma once

#include "recording/MovieWriter.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

struct RecordingCase {
    const char* name;
    QSize size;
    RecordingCodec codec;
};
inline constexpr RecordingCase recordingCases[] = {
    {"1080p_h264", {1920, 1080}, RecordingCodec::h264},
    {"4k_h264", {3840, 2160}, RecordingCodec::h264},
    {"1080p_hevc", {1920, 1080}, RecordingCodec::hevc},
};
// Registers a benchmark once for each case, its index as the argument.
void everyRecordingCase(benchmark::internal::Benchmark* benchmark);

[[nodiscard]] QByteArray number(std::int64_t value);
// ffmpeg's own settings for the same job: the fast preset everyone uses for screen capture, at
// the bit rate and key-frame interval the recording uses.
[[nodiscard]] std::vector<QByteArray> ffmpegEncoderArguments(const RecordingCase& c);
// ffmpeg's input options for raw BGRA frames at 30 per second.
[[nodiscard]] std::vector<QByteArray> rawVideoInput(QSize size);
// How many video frames the movie holds.
[[nodiscard]] int countFrames(const QString& movie);

struct Quality {
    double ssim = 0;
    double psnrDb = 0;
    // Brightness alone, and the worse of the two colour planes: a movie's colour conversion
    // shows in the colour planes first.
    double lumaPsnrDb = 0;
    double chromaPsnrDb = 0;
};
// SSIM and PSNR of the movie's frames against raw BGRA reference frames, both in
// limited-range BT.709 4:2:0 as the movie holds them.
[[nodiscard]] std::optional<Quality> compareWithReference(const QString& movie, const QString& raw,
                                                          QSize size);
