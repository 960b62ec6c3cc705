// The pins' three costs a user feels: pinning a 5K capture (target 600 ms), drawing a pin
// window while it zooms a 5K image (8 ms a frame) and reloading the library window with 500
// pins (100 ms, the visible cards drawn included).
#include "app/UserDefaults.h"
#include "pins/PinImageView.h"
#include "pins/PinLibraryController.h"
#include "pins/PinLibraryStore.h"
#include "platform/ProcessMemory.h"
#include "support/RealisticScreenshot.h"

#include <QApplication>
#include <QListView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QImage& capture5K() {
    static QImage image = realisticScreenshot({5120, 2880});
    return image;
}

void BM_PinAdd5K(benchmark::State& state) {
    QTemporaryDir folder;
    PinLibraryStore store(folder.filePath(QStringLiteral("PinLibrary")));
    for (auto _ : state) {
        const auto added = store.add(capture5K(), 2.0);
        if (!added.hasValue())
            state.SkipWithError("pin not stored");
        state.PauseTiming();
        (void)store.remove(added.value().id);
        state.ResumeTiming();
    }
}

void BM_PinPaintWhileZooming5K(benchmark::State& state) {
    PinImageView view(capture5K(), [] { return 400; });
    view.resize(1280, 720);
    QImage target(QSize(2600, 1500), QImage::Format_ARGB32_Premultiplied);
    view.render(&target); // the first, smooth rendering at the opening size
    int step = 0;
    for (auto _ : state) {
        // One wheel notch after another, in and out.
        const double zoom = 1.0 + 0.1 * (step++ % 10);
        view.resize(QSize(int(1280 * zoom), int(720 * zoom)));
        view.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_PinLibraryReload500(benchmark::State& state) {
    QTemporaryDir folder;
    PinLibraryStore store(folder.filePath(QStringLiteral("PinLibrary")));
    QImage small = realisticScreenshot({960, 540});
    for (int i = 0; i < 500; ++i)
        (void)store.add(small, 2.0);
    UserDefaults defaults(folder.filePath(QStringLiteral("settings.json")));
    PinLibraryController library(store, defaults);
    library.resize(760, 480);
    library.show();
    QImage target(library.collectionView()->viewport()->size(),
                  QImage::Format_ARGB32_Premultiplied);
    library.collectionView()->doItemsLayout();
    library.collectionView()->viewport()->render(&target); // thumbnails of the visible cards
    for (auto _ : state) {
        library.reload();
        library.collectionView()->doItemsLayout();
        library.collectionView()->viewport()->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

BENCHMARK(BM_PinAdd5K)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PinPaintWhileZooming5K)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PinLibraryReload500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // As the program does at start: a 5K capture's buffers come from memory already touched.
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
