// Opening the tray menu's recent-captures list with a full history of 50 4K captures: target
// 100 ms for the first opening after a start (thumbnails read from disk) and for every
// opening after it.
#include "app/HotKeyStore.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "capture/CaptureHistoryStore.h"
#include "imaging/ImageEncoding.h"
#include "shell/RecentCapturesMenu.h"
#include "support/RealisticScreenshot.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Used as the history limit, the number of captures added and the count checked before timing, so
// the three stay equal.
constexpr int captures = 50;

// Member order matters: the settings file lies in the folder, and the store is built on the
// settings. Destruction runs in reverse, so the store goes before the settings and the folder is
// removed last.
struct History {
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("settings.json"))};
    AppSettings settings{defaults};
    NotificationCenter notifications;
    HotKeyStore hotKeys{defaults, notifications};
    std::unique_ptr<CaptureHistoryStore> store;

    QString directory() const { return folder.filePath(QStringLiteral("CaptureHistory")); }
    // As at a start: nothing cached in memory.
    void reopen() { store = std::make_unique<CaptureHistoryStore>(directory(), settings); }

    History() {
        // Set before the first store is made and filled, so that the limit in force is 50 while
        // the 50 captures go in.
        defaults.setValue(QStringLiteral("captureHistoryLimit"), captures);
        reopen();
        const QImage screenshot = realisticScreenshot({3840, 2160});
        const QByteArray png = *encodeImage(screenshot, SaveFormat::png, 1.0);
        int written = 0;
        for (int i = 0; i < captures; ++i)
            store->add(png, screenshot, [&written](bool) { ++written; });
        // Each add reports back through its callback, which refers to the local counter, so the
        // constructor must not return before all 50 have reported. A failed write counts too;
        // openRecentMenu checks how many items there are.
        while (written < captures)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    MenuBarServices services() {
        return {hotKeys,
                defaults,
                notifications,
                [this]() -> CaptureHistoryStore& { return *store; },
                {},
                {},
                {},
                {},
                {},
                {},
                {},
                {},
                {},
                {},
                {}};
    }
};

// Built on first use, when main's QApplication already exists, and filled once for both
// benchmarks.
History& history() {
    static History shared;
    return shared;
}

void openRecentMenu(benchmark::State& state, bool firstOpening) {
    History& full = history();
    // After an error set here the loop below runs no rounds.
    if (full.store->items().size() != captures)
        state.SkipWithError("history not filled");
    MenuBarServices services = full.services();
    QMenu menu;
    RecentCapturesMenu recent(menu, services, [] { return std::nullopt; });
    // An untimed first build, so the later-openings benchmark does not time a cold one.
    recent.rebuild();
    for (auto _ : state) {
        if (firstOpening) {
            // Replacing the store is kept off the clock; only the rebuild on the fresh store is
            // timed.
            state.PauseTiming();
            full.reopen();
            state.ResumeTiming();
        }
        recent.rebuild();
        benchmark::DoNotOptimize(menu.actions().size());
    }
}

void BM_RecentMenuFirstOpening50x4K(benchmark::State& state) {
    openRecentMenu(state, true);
}

void BM_RecentMenuOpening50x4K(benchmark::State& state) {
    openRecentMenu(state, false);
}

BENCHMARK(BM_RecentMenuFirstOpening50x4K)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecentMenuOpening50x4K)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when the application is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
