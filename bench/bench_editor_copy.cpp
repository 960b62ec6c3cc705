// A large image copied in the editor as the user sees it: Ctrl+C on an 8000 x 6000 noisy picture
// (a photo barely shrinks as PNG) until a second X connection sees the clipboard owned (goal
// 1.5 s, argument 0), or until another program (xclip) has pasted the whole PNG, asked for as
// soon as the clipboard is owned (goal 4 s, argument 1).
#include "editor/window/EditorWindowController.h"
#include "platform/ProcessMemory.h"
#include "support/ProgramDriving.h"
#include "support/RealisticScreenshot.h"
#include "support/ServerProbe.h"

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

ServerProbe* probe = nullptr;
EditorWindowController* editor = nullptr;

void BM_CopyLargeImageInEditor(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // The last round's copy is let go of, so the server shows the new one taking it; its
        // history entry and message are done with.
        settle(1000);
        QGuiApplication::clipboard()->clear();
        waitClosely([] { return !probe->clipboardHasOwner(); });
        probe->watchClipboardOwned();
        state.ResumeTiming();
        const auto started = ServerProbe::Clock::now();
        editor->copyImage();
        if (!waitClosely([] { return probe->seenAt().has_value(); }, 60'000) ||
            (state.range(0) == 1 && !pasteCompletes())) {
            state.SkipWithError("the clipboard was not taken, or the paste did not complete");
            return;
        }
        const auto end = state.range(0) == 1 ? ServerProbe::Clock::now() : *probe->seenAt();
        state.SetIterationTime(std::chrono::duration<double>(end - started).count());
    }
}

BENCHMARK(BM_CopyLargeImageInEditor)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    // The preferences' defaults, a private history and clipboard copies out of the user's way.
    const QTemporaryDir home;
    usePrivateFolders(home.path());
    QApplication application(argc, argv);
    ServerProbe serverProbe;
    if (!serverProbe.isConnected())
        return 1;
    probe = &serverProbe;
    editor = EditorWindowController::show(noisyScreenshot(QSize(8000, 6000)));
    if (!editor)
        return 1;
    settle(1000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    editor->close();
    probe = nullptr;
    return 0;
}
