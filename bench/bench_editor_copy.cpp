// A copy as the user sees it, timed until another program (xclip) has pasted the whole PNG,
// asked for as soon as the clipboard is owned, or until a second X connection sees the clipboard
// owned:
//   - BM_CopyScreenshot: the copy Return makes of a full-screen selection of a noisy desktop
//     (a photo wallpaper barely shrinks as PNG), 1920 x 1080 and 3840 x 2160, without the
//     program around it (bench_capture_flow times it from the overlay); paste goal 400 ms;
//   - BM_CopyLargeImageInEditor: Ctrl+C on an 8000 x 6000 noisy picture in the editor window;
//     goals 1.5 s to the clipboard owned, 4 s to the paste done.
// Each goal is its goal_ms counter. A paste is done when xclip has written the whole PNG out. Where
// the paste's time goes, for the same pictures:
//   - BM_EncodeCopy: the copy's PNG made, alone;
//   - BM_PasteMadeCopy: another program's whole paste of a copy whose PNG and file are made.
#include "editor/window/EditorWindowController.h"
#include "imaging/ImageEncoding.h"
#include "output/ImagePasteboard.h"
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

// Starts a copy with `copy`, then times it to the clipboard owned (paste false) or to another
// program's whole paste of an image of `size`; false when either did not come.
bool timeCopy(benchmark::State& state, bool paste, QSize size, const std::function<void()>& copy) {
    state.PauseTiming();
    // The last round's copy is let go of, so the server shows the new one taking it; its
    // history entry and message are done with.
    settle(1000);
    QGuiApplication::clipboard()->clear();
    waitClosely([] { return !probe->clipboardHasOwner(); });
    probe->watchClipboardOwned();
    state.ResumeTiming();
    const auto started = ServerProbe::Clock::now();
    copy();
    std::optional<QByteArray> png;
    ServerProbe::Clock::time_point pasted;
    if (!waitClosely([] { return probe->seenAt().has_value(); }, 60'000) ||
        (paste && !(png = pastedPng(60'000, &pasted)))) {
        state.SkipWithError("the clipboard was not taken, or the paste did not complete");
        return false;
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>((paste ? pasted : *probe->seenAt()) - started)
            .count();
    state.SetIterationTime(milliseconds / 1e3);
    if (png && !isWholePng(*png, size)) {
        state.SkipWithError("the pasted PNG is not the whole image");
        return false;
    }
    return true;
}

// Arguments: 1 to time the paste, 0 the clipboard owned; the screen's height.
void BM_CopyScreenshot(benchmark::State& state) {
    const bool paste = state.range(0) == 1;
    const QSize size = state.range(1) == 1080 ? QSize(1920, 1080) : QSize(3840, 2160);
    const QImage screenshot = noisyScreenshot(size);
    state.counters["goal_ms"] = paste ? 400 : 120;
    for (auto _ : state) {
        if (!timeCopy(state, paste, size, [&] {
                (void)copyImageAsPngInBackground(screenshot, QStringLiteral("Vistrel-bench.png"));
            }))
            return;
    }
}

QSize pictureSize(std::int64_t height) {
    return height == 1080   ? QSize(1920, 1080)
           : height == 2160 ? QSize(3840, 2160)
                            : QSize(8000, 6000);
}

// Argument: the picture's height (6000: 8000 x 6000).
void BM_EncodeCopy(benchmark::State& state) {
    const QImage picture = noisyScreenshot(pictureSize(state.range(0)));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const auto png = encodePng(picture, clipboardPngLevel);
        if (!png) {
            state.SkipWithError("encoding failed");
            return;
        }
        bytes = png->size();
    }
    state.counters["bytes"] = double(bytes);
}

void BM_PasteMadeCopy(benchmark::State& state) {
    const QSize size = pictureSize(state.range(0));
    const std::optional<QByteArray> png = encodePng(noisyScreenshot(size), clipboardPngLevel);
    if (!png || !copyPngToPasteboard(*QGuiApplication::clipboard(), *png)) {
        state.SkipWithError("the copy could not be made");
        return;
    }
    for (auto _ : state) {
        const auto started = ServerProbe::Clock::now();
        ServerProbe::Clock::time_point written;
        const std::optional<QByteArray> pasted = pastedPng(60'000, &written);
        if (!pasted || pasted->size() != png->size()) {
            state.SkipWithError("the paste did not complete");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(written - started).count());
    }
    state.counters["bytes"] = double(png->size());
}

void BM_CopyLargeImageInEditor(benchmark::State& state) {
    const bool paste = state.range(0) == 1;
    static EditorWindowController* const editor =
        EditorWindowController::show(noisyScreenshot(QSize(8000, 6000)));
    state.counters["goal_ms"] = paste ? 4000 : 1500;
    for (auto _ : state) {
        if (!timeCopy(state, paste, QSize(8000, 6000), [] { editor->copyImage(); }))
            return;
    }
}

template <int rounds> void timedHere(benchmark::internal::Benchmark* timed) {
    timed->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(rounds);
    timed->ReportAggregatesOnly();
}

BENCHMARK(BM_CopyScreenshot)
    ->Apply(timedHere<10>)
    ->ArgsProduct({{0, 1}, {1080, 2160}})
    ->ArgNames({"paste", "height"});
BENCHMARK(BM_CopyLargeImageInEditor)->Apply(timedHere<5>)->Arg(0)->Arg(1);
BENCHMARK(BM_EncodeCopy)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->ArgName("height")
    ->Args({1080})
    ->Args({2160})
    ->Args({6000});
BENCHMARK(BM_PasteMadeCopy)
    ->Apply(timedHere<5>)
    ->ArgName("height")
    ->Args({1080})
    ->Args({2160})
    ->Args({6000});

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (EditorWindowController* editor : EditorWindowController::openEditors())
        editor->close();
    probe = nullptr;
    return 0;
}
