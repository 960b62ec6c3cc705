// The PNG of a capture: Qt's one-thread writer at the copy's zlib level beside the banded
// encoder on one band and on one band per core, for a desktop of windows and text and for a
// noisy one (a photo wallpaper), at 4K and 1080p. Wall-clock time, as the user waits for it;
// "bytes" is the file's size.
#include "imaging/ImageEncoding.h"
#include "imaging/ParallelPng.h"
#include "platform/ProcessMemory.h"

#include "support/RealisticScreenshot.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// 0: the 4K desktop of windows and text, 1: the same noisy, 2 and 3: both at 1080p.
const QImage& capture(int picture = 0) {
    static const std::array<QImage, 4> images = [] {
        const QSize fullHd(1920, 1080);
        return std::array<QImage, 4>{
            realisticScreenshot().convertToFormat(QImage::Format_RGB32),
            noisyScreenshot().convertToFormat(QImage::Format_RGB32),
            realisticScreenshot(fullHd).convertToFormat(QImage::Format_RGB32),
            noisyScreenshot(fullHd).convertToFormat(QImage::Format_RGB32)};
    }();
    return images.at(std::size_t(picture));
}

void oneThreadQtWriter(benchmark::State& state) {
    qsizetype bytes = 0;
    for (auto _ : state) {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(100 - (pngCompressionLevel * 91 + 8) / 9);
        writer.write(capture());
        bytes = data.size();
    }
    state.counters["bytes"] = double(bytes);
}

// Arguments: the band count (0 lets the encoder choose, one per core) and the picture.
void bandedEncoder(benchmark::State& state) {
    qsizetype bytes = 0;
    const QImage& image = capture(int(state.range(1)));
    for (auto _ : state) {
        const auto png = encodePngInBands(image, pngCompressionLevel, int(state.range(0)));
        if (!png) {
            state.SkipWithError("encoding failed");
            return;
        }
        bytes = png->size();
    }
    state.counters["bytes"] = double(bytes);
}

} // namespace

BENCHMARK(oneThreadQtWriter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(bandedEncoder)
    ->ArgsProduct({{1, 0}, {0, 1, 2, 3}})
    ->ArgNames({"bands", "picture"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (capture().isNull())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
