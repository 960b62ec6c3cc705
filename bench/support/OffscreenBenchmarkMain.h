// The main of image benchmarks: text in the sample images needs fonts, not a screen, and the
// sample is made before timing starts.
#pragma once

#include "platform/ProcessMemory.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

template <typename Prepare> int runOffscreenBenchmarks(int argc, char** argv, Prepare prepare) {
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
