// Image export on a full 4K capture: each format at the default quality, and the PNG zlib
// level a copy uses against its neighbours. Read the times against bench_image_copy.
#include "editor/ImageEncoding.h"

#include "support/RealisticScreenshot.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>

#include <benchmark/benchmark.h>

namespace {

const QImage& screenshot() {
    static const QImage image = realisticScreenshot();
    return image;
}

void encodeFormat(benchmark::State& state) {
    const auto format = static_cast<SaveFormat>(state.range(0));
    state.SetLabel(toRaw(format).toStdString());
    qsizetype bytes = 0;
    for (auto _ : state) {
        const auto encoded = encodeImage(screenshot(), format, 0.9);
        if (!encoded) {
            state.SkipWithError("encoding failed");
            return;
        }
        bytes = encoded->size();
    }
    state.counters["bytes"] = double(bytes);
}

// Qt's writer takes the zlib level as quality (100 - q) * 9 / 91.
void pngAtLevel(benchmark::State& state) {
    const int level = int(state.range(0));
    const QImage opaque = screenshot().convertToFormat(QImage::Format_RGB32);
    qsizetype bytes = 0;
    for (auto _ : state) {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(100 - (level * 91 + 8) / 9);
        writer.write(opaque);
        bytes = data.size();
    }
    state.counters["bytes"] = double(bytes);
}

} // namespace

BENCHMARK(encodeFormat)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(pngAtLevel)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
