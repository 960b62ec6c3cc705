// The reference figure other image benchmarks are read against: one plain deep copy of a
// full-size capture, on this machine, in the same run.
#include "platform/ProcessMemory.h"
#include "support/PlainCopy.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void copyImage(benchmark::State& state) {
    QImage image(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkCyan);
    measurePlainCopy(state, image);
}

} // namespace

BENCHMARK(copyImage)->Args({3840, 2160})->Args({5120, 2880})->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
