// The PNG of a 4K capture: Qt's one-thread writer at the copy's zlib level beside the banded
// encoder on one band and on one band per core. Wall-clock time, as the user waits for it.
#include "editor/ImageEncoding.h"
#include "editor/ParallelPng.h"
#include "platform/ProcessMemory.h"

#include "support/RealisticScreenshot.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>

#include <benchmark/benchmark.h>

namespace {

const QImage& capture() {
    static const QImage image = realisticScreenshot().convertToFormat(QImage::Format_RGB32);
    return image;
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

// Argument: the band count; 0 lets the encoder choose (one per core).
void bandedEncoder(benchmark::State& state) {
    qsizetype bytes = 0;
    for (auto _ : state) {
        const auto png = encodePngInBands(capture(), pngCompressionLevel, int(state.range(0)));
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
BENCHMARK(bandedEncoder)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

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
