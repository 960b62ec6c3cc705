// Converting a ten-minute sound recording (the recorder's 48 kHz mono WAV) into MP3 at
// 192 kbit/s and into M4A, and delivering a minute of 1080p movie (about 60 MB) into a folder
// on another file system, which copies it.
#include "recording/AacFileEncoder.h"
#include "recording/MP3Encoder.h"
#include "recording/RecordingDelivery.h"
#include "recording/WavFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

constexpr int rate = 48000;
constexpr int minutes = 10;

// The test sound is 48000 * 60 * 10 = 28,800,000 samples: a 220 Hz tone with some noise on top.
// The peak is 6000 + 300 = 6300, so the cast to qint16 cannot overflow. The fixed seed gives the
// same noise on every run, which keeps results comparable.
QString tenMinuteWav(const QTemporaryDir& folder) {
    std::vector<qint16> samples(size_t(rate) * 60 * minutes);
    std::mt19937 noise(7);
    std::uniform_int_distribution<int> hiss(-300, 300);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qint16(6000 * std::sin(2 * M_PI * 220 * double(i) / rate) + hiss(noise));
    const QString path = folder.filePath("speech.wav");
    writeWavFile(path, rate, 1, samples);
    return path;
}

// The WAV is made before the loop, so only the encoding is timed. A result that tests true counts
// as a failure.
void mp3OfTenMinutes(benchmark::State& state) {
    QTemporaryDir folder;
    const QString wav = tenMinuteWav(folder);
    for (auto _ : state) {
        if (MP3Encoder::encode(wav, folder.filePath("speech.mp3"), 192)) {
            state.SkipWithError("encoding failed");
            return;
        }
    }
}

void m4aOfTenMinutes(benchmark::State& state) {
    QTemporaryDir folder;
    const QString wav = tenMinuteWav(folder);
    for (auto _ : state) {
        // The output of an earlier pass is removed first; on a first pass there is nothing to
        // remove and the ignored result is false.
        QFile::remove(folder.filePath("speech.m4a"));
        if (encodeM4a(wav, folder.filePath("speech.m4a"))) {
            state.SkipWithError("encoding failed");
            return;
        }
    }
}

void deliverAcrossFileSystems(benchmark::State& state) {
    QTemporaryDir source;
    QTemporaryDir target("/dev/shm/vistrel-bench-XXXXXX");
    // Within one file system a move can be a mere rename, which would measure no copying. The
    // benchmark is therefore skipped when both folders report the same device, as when the
    // temporary folder is itself in shared memory.
    if (!target.isValid() ||
        QStorageInfo(source.path()).device() == QStorageInfo(target.path()).device()) {
        state.SkipWithError("no second file system");
        return;
    }
    const QByteArray movie(60 << 20, 'm');
    int round = 0;
    for (auto _ : state) {
        // Writing the source stays outside the timing. Each round uses a new name, since the move
        // takes the previous file away.
        state.PauseTiming();
        const QString file = source.filePath(QStringLiteral("movie-%1.mp4").arg(++round));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(movie) != movie.size()) {
            state.SkipWithError("could not write the movie");
            return;
        }
        // Closing flushes what QFile still buffers, so the timed move starts from a complete file.
        out.close();
        state.ResumeTiming();
        if (moveRecordingFile(file, freeDestination(target.path(), QFileInfo(file).fileName()))) {
            state.SkipWithError("the move failed");
            return;
        }
    }
}

} // namespace

BENCHMARK(mp3OfTenMinutes)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(m4aOfTenMinutes)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
// Wall-clock time includes waiting for the disk, which CPU time would leave out. The fixed count
// limits the run to three movies of 60 MiB.
BENCHMARK(deliverAcrossFileSystems)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_MAIN();
