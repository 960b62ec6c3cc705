// quality/<case>/vistrel, quality/<case>/ffmpeg: the same 2 s of scrolling frames encoded by
// both at the same bit rate, read back and compared with the frames themselves: SSIM and PSNR
// (the higher the better), the bit rate reached and the encoding's CPU time. Part of the
// bench_screen_recorder program, whose main() runs these too.
//
// Each encoder converts the frames to YUV its own way, so the reference is neither's: the
// frames converted exactly, and the movies decoded back to RGB by one converter. The colour
// planes are also compared with ffmpeg's scaler, ffmpeg's encoder's own input, which filters
// colour differently from a 2×2 mean and so favours ffmpeg by construction.
#include "recording/MovieWriter.h"
#include "support/ChildRun.h"
#include "support/RecorderComparison.h"
#include "support/ScrollingScene.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int qualityFrames = 60;

// The case's reference frames, written as raw BGRA (ffmpeg's input) and in their exact
// conversion into a folder of their own for both encoders and for the comparison.
struct ReferenceClip {
    explicit ReferenceClip(const RecordingCase& recording)
        : c(recording)
        , reference(recording.size) {}

    const RecordingCase& c;
    const ReferenceFrames reference;
    const QTemporaryDir folder;
    const QString raw = folder.filePath("reference.bgra");
    const QString yuv = folder.filePath("reference.yuv");
};

// The clip of the benchmark's case; none, with the benchmark skipped, when the folder has no
// room for it.
std::unique_ptr<ReferenceClip> referenceClip(benchmark::State& state) {
    auto clip = std::make_unique<ReferenceClip>(recordingCases[state.range(0)]);
    QFile bgra(clip->raw);
    QFile yuv(clip->yuv);
    if (!bgra.open(QIODevice::WriteOnly) || !yuv.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no room for the reference frames");
        return nullptr;
    }
    clip->reference.writeRaw(bgra, qualityFrames);
    clip->reference.writeExactYuv(yuv, qualityFrames);
    if (!bgra.flush() || !yuv.flush()) {
        state.SkipWithError("no room for the reference frames");
        return nullptr;
    }
    return clip;
}

// How close the encoded movie stays to the reference, and what it costs in bits.
void reportQuality(benchmark::State& state, const QString& movie, const ReferenceClip& clip) {
    const auto quality = compareWithReference(movie, clip.raw, clip.yuv, clip.c.size);
    if (!quality) {
        state.SkipWithError("the comparison failed");
        return;
    }
    state.counters["ssim"] = quality->ssim;
    state.counters["psnr_dB"] = quality->psnrDb;
    state.counters["psnr_y_dB"] = quality->lumaPsnrDb;
    state.counters["psnr_uv_dB"] = quality->chromaPsnrDb;
    state.counters["psnr_uv_scaler_dB"] = quality->scalerChromaPsnrDb;
    state.counters["psnr_rgb_dB"] = quality->rgbPsnrDb;
    state.counters["kbit_s"] = double(QFileInfo(movie).size()) * 8 / 1000 / (qualityFrames / 30.0);
}

void encodeWithVistrel(benchmark::State& state) {
    const auto clip = referenceClip(state);
    if (!clip)
        return;
    const RecordingCase& c = clip->c;
    std::vector<QImage> frames;
    for (int i = 0; i < qualityFrames; ++i)
        frames.push_back(clip->reference.frame(i));
    const QString movie = clip->folder.filePath("vistrel.mp4");
    for (auto _ : state) {
        const double before = ownCpuSeconds();
        QString error;
        auto writer =
            MovieWriter::open({movie, RecordingContainer::mp4, c.codec, c.size, false}, &error);
        if (!writer) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        for (int i = 0; i < qualityFrames; ++i)
            writer->writeFrame(frames[std::size_t(i)], std::int64_t(i) * 1'000'000'000 / 30);
        if (!writer->finish()) {
            state.SkipWithError("the movie was not finished");
            return;
        }
        writer.reset();
        state.counters["cpu_s"] = ownCpuSeconds() - before;
    }
    reportQuality(state, movie, *clip);
}

void encodeWithFfmpeg(benchmark::State& state) {
    const auto clip = referenceClip(state);
    if (!clip)
        return;
    const RecordingCase& c = clip->c;
    const QString& raw = clip->raw;
    const QString movie = clip->folder.filePath("ffmpeg.mp4");
    std::vector<QByteArray> arguments = {"ffmpeg", "-nostdin", "-y", "-v", "error"};
    const auto input = rawVideoInput(c.size);
    arguments.insert(arguments.end(), input.begin(), input.end());
    arguments.insert(arguments.end(), {"-i", QFile::encodeName(raw)});
    const auto encoder = ffmpegEncoderArguments(c);
    arguments.insert(arguments.end(), encoder.begin(), encoder.end());
    arguments.push_back(QFile::encodeName(movie));
    for (auto _ : state) {
        const ChildRun run = runToEnd(arguments, clip->folder.filePath("errors.txt"));
        if (!run.ok) {
            state.SkipWithError(("ffmpeg failed: " + run.errors.left(300)).constData());
            return;
        }
        state.counters["cpu_s"] = run.cpuSeconds;
    }
    reportQuality(state, movie, *clip);
}

} // namespace

BENCHMARK(encodeWithVistrel)->Apply(everyRecordingCase)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(encodeWithFfmpeg)->Apply(everyRecordingCase)->Unit(benchmark::kSecond)->Iterations(1);
