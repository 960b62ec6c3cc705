// The reference every image figure is read against: one deep copy of the same image, measured
// in the same run, so a slow machine or a loaded one shows in both numbers.
#pragma once

#include <QImage>

#include <benchmark/benchmark.h>

inline void measurePlainCopy(benchmark::State& state, const QImage& image) {
    // One untimed copy first: a running program copies into memory it has used before, and a
    // single slow first touch of fresh pages would otherwise be the whole figure.
    benchmark::DoNotOptimize(image.copy().constBits());
    for (auto _ : state) {
        QImage copy = image.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
    state.SetBytesProcessed(state.iterations() * image.sizeInBytes());
}
