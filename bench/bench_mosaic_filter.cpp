// Mosaic filters over a 5K capture from a cold cache, next to one plain copy of the same image
// measured in the same run.
#include "annotation/MosaicFilter.h"
#include "support/OffscreenBenchmarkMain.h"
#include "support/PlainCopy.h"
#include "support/RealisticScreenshot.h"

#include <benchmark/benchmark.h>

namespace {

const QImage& capture() {
    static const QImage image = realisticScreenshot({5120, 2880});
    return image;
}

void copyImage(benchmark::State& state) {
    measurePlainCopy(state, capture());
}

void pixellate(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<QImage> filtered =
            pixellateImage(capture(), static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(filtered->constBits());
    }
}

void blur(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<QImage> filtered = blurImage(capture(), static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(filtered->constBits());
    }
}

} // namespace

BENCHMARK(copyImage)->Unit(benchmark::kMillisecond);
BENCHMARK(pixellate)->Arg(14)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(blur)->Arg(14)->Arg(40)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runOffscreenBenchmarks(argc, argv, [] { capture(); });
}
