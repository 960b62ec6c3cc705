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
// The first `count` of the cores this process may run on, as taskset takes them ("2,3,4,5"):
// a benchmark pinned to some cores keeps its recorders on them too.
[[nodiscard]] QByteArray firstAllowedCores(int count);
// ffmpeg's own settings for the same job: the fast preset everyone uses for screen capture, at
// the bit rate and key-frame interval the recording uses.
[[nodiscard]] std::vector<QByteArray> ffmpegEncoderArguments(const RecordingCase& c);
// ffmpeg's input options for raw frames at 30 per second, BGRA unless told.
[[nodiscard]] std::vector<QByteArray> rawVideoInput(QSize size, const char* pixelFormat = "bgra");
// How many video frames the movie holds.
[[nodiscard]] int countFrames(const QString& movie);

struct Quality {
    // Against the exact conversion of the reference frames (floating point, each chroma sample
    // the mean of its 2×2 pixels), which favours neither encoder's own conversion: SSIM and
    // PSNR over all planes, brightness alone, and the worse of the two colour planes.
    double ssim = 0;
    double psnrDb = 0;
    double lumaPsnrDb = 0;
    double chromaPsnrDb = 0;
    // The colour planes against ffmpeg's scaler, which filters across more than a block and is
    // ffmpeg's encoder's own input: the figure the comparison used to quote.
    double scalerChromaPsnrDb = 0;
    // Decoded back to RGB by one converter for both movies, against the RGB frames.
    double rgbPsnrDb = 0;
};
// How close the movie stays to the reference frames, given as raw BGRA (`bgra`) and as their
// exact raw yuv420p conversion (`yuv`).
[[nodiscard]] std::optional<Quality> compareWithReference(const QString& movie, const QString& bgra,
                                                          const QString& yuv, QSize size);
