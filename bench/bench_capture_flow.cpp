// The capture flows as the user sees them, under the X11 session with a noisy desktop picture
// on screen (a photo-like wallpaper PNG cannot shrink much). Every time runs from the entry the
// hot key calls to what a second X connection, watching from a thread of its own, sees on the
// server:
//   - the overlay: its veiled picture on screen; budget 50 ms, the first capture of a freshly
//     started program included (measured apart, each in a new process);
//   - full screen to the editor: the editor window on screen;
//   - a full-screen selection copied: to the clipboard owned (120 ms), to another program's
//     whole paste written out (400 ms; goal_ms; bench_editor_copy also times 8000 x 6000);
//   - a full-screen selection saved as PNG, to its history entry written (inside the program);
//   - the overlay of the real program, freshly started (BM_FirstOverlayOfProgram); 50 ms.
// --screen=WxH runs on a monitor of that size at the top left (xrandr --setmonitor), e.g.
// --screen=1920x1080; the default is the whole session screen.
// VISTREL_BENCH_TRACE=1 prints the stages of each overlay: the screenshot asked for and ready,
// the window shown, its frame made, reparented and mapped by the window manager, exposed,
// painted and flushed, and its picture on the server; for the real program, each round's time.
// VISTREL_BENCH_PROGRAM names another build of the program to start, for comparing builds.
#include "capture/CaptureController.h"
#include "capture/CaptureHistoryStore.h"
#include "capture/ScreenCaptureService.h"
#include "capture/SelectionOverlayController.h"
#include "capture/SelectionView.h"
#include "editor/window/EditorWindowController.h"
#include "platform/ProcessMemory.h"
#include "support/CaptureFlowMarkers.h"
#include "support/OverlayStages.h"
#include "support/PictureWindow.h"
#include "support/ProgramDriving.h"
#include "support/RealisticScreenshot.h"
#include "support/RunningProgram.h"
#include "support/ServerProbe.h"
#include "support/TopLeftMonitor.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

using Clock = ServerProbe::Clock;

constexpr auto firstOverlayOption = "--first-overlay";

double millisecondsSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

struct Flow {
    Flow() {
        history = std::make_unique<CaptureHistoryStore>(folder.filePath(QStringLiteral("history")),
                                                        AppSettings::shared());
        makeController();
    }

    // A controller with nothing kept from earlier captures; as after minutes without one, also
    // no memory shared with the X server for screenshots.
    void makeController(bool asAfterIdleSpell = false) {
        controller.reset();
        CaptureServices services = CaptureServices::system();
        if (asAfterIdleSpell) {
            const auto screenshots = std::make_shared<ScreenCaptureService>(createScreenSource());
            services.captureScreen = [screenshots](QScreen& screen) {
                return screenshots->captureScreen(screen);
            };
        }
        services.openEditor = [](const QImage& image, bool, bool) {
            EditorWindowController::show(image);
        };
        services.addPngToHistory = [this](const QByteArray& png, const QImage& image) {
            return history->add(png, image, [this](bool) { historyAt = Clock::now(); });
        };
        services.askSavePath = [this](SaveFormat, const QString&) -> std::optional<QString> {
            return folder.filePath(QStringLiteral("saved.png"));
        };
        services.playCaptureSound = [] {};
        if (stages) {
            services.captureScreen = [this, real = services.captureScreen](QScreen& screen) {
                stages->mark("shot-asked");
                return real(screen).then([this](CaptureResult<QImage> shot) {
                    stages->mark("shot-ready");
                    return shot;
                });
            };
        }
        services.showToast = [](const QString&, const QRectF&) {};
        controller = std::make_unique<CaptureController>(std::move(services));
    }

    [[nodiscard]] QScreen& screen() const { return *QGuiApplication::primaryScreen(); }
    [[nodiscard]] QRect marker() const { return markerArea(screen().geometry().size()); }

    // The next round starts on a quiet desktop, as a user's next hot key does: the desktop
    // picture drawn again down to its last rows.
    bool waitForDesktop() {
        for (const QRect& area : {marker(), lastRepaintedArea(screen().geometry().size())}) {
            probe.watchPatch(area, isDesktop);
            if (!waitClosely([&] { return probe.seenAt().has_value(); }))
                return false;
        }
        return true;
    }

    // Opens the overlay; the time until the server shows it.
    std::optional<double> openOverlay() {
        probe.watchPatch(marker(), isVeiled);
        started = Clock::now();
        if (stages)
            stages->startRound(started);
        controller->startSelectionCapture();
        if (!waitClosely([&] { return probe.seenAt().has_value(); }))
            return std::nullopt;
        if (stages) {
            stages->mark("on-screen", *probe.seenAt());
            qInfo("stages: %s", qPrintable(stages->summary()));
        }
        return millisecondsSince(started, *probe.seenAt());
    }
    void choose(SelectionAction::Kind kind) {
        const QRectF all(QPointF(0, 0), screen().geometry().size());
        controller->selectionOverlay()->view()->onAction(SelectionAction::withRect(kind, all));
    }
    void closeOverlay() {
        if (controller->selectionOverlay())
            controller->selectionOverlay()->view()->onAction(SelectionAction::cancel());
        waitClosely([&] { return controller->selectionOverlay() == nullptr; });
        // What the program's event loop does at its next turn; called from outside any event
        // handler, as here, the deletions would wait for a loop the benchmark never runs, and
        // the overlay's view would hold its screenshot into the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        waitForDesktop();
    }

    QTemporaryDir folder;
    std::unique_ptr<OverlayStages> stages = qEnvironmentVariableIsSet("VISTREL_BENCH_TRACE")
                                                ? std::make_unique<OverlayStages>()
                                                : nullptr;
    std::unique_ptr<CaptureHistoryStore> history;
    ServerProbe probe;
    Clock::time_point started;
    std::optional<Clock::time_point> historyAt;
    std::unique_ptr<CaptureController> controller;
};

Flow* flow = nullptr;

// With argument 1 each round comes as after minutes without a capture, when the program has
// given back the kept overlay window, the screenshots' shared memory and the heap's free memory.
void BM_HotKeyToOverlayOnScreen(benchmark::State& state) {
    for (auto _ : state) {
        if (state.range(0) == 1) {
            state.PauseTiming();
            flow->makeController(true);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            releaseFreeMemory();
            state.ResumeTiming();
        }
        const auto milliseconds = flow->openOverlay();
        if (!milliseconds) {
            state.SkipWithError("the overlay did not reach the screen");
            return;
        }
        state.SetIterationTime(*milliseconds / 1e3);
        state.PauseTiming();
        flow->closeOverlay();
        state.ResumeTiming();
    }
}

// Each round starts the benchmark again as a new process that launches, warms up as the
// program does, waits a second as a user would and takes its first capture.
void BM_FirstOverlayAfterStart(benchmark::State& state) {
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(firstOverlayOption)});
        if (!waitClosely([&] { return child.state() == QProcess::NotRunning; }, 60'000)) {
            child.kill();
            state.SkipWithError("the new process did not finish");
            return;
        }
        bool parsed = false;
        const double milliseconds = child.readAllStandardOutput().trimmed().toDouble(&parsed);
        if (!parsed || child.exitCode() != 0) {
            state.SkipWithError("the new process took no capture");
            return;
        }
        state.SetIterationTime(milliseconds / 1e3);
        state.PauseTiming();
        flow->waitForDesktop();
        state.ResumeTiming();
    }
}

QString programPath() {
    const QString chosen = qEnvironmentVariable("VISTREL_BENCH_PROGRAM");
    return chosen.isEmpty() ? QStringLiteral(VISTREL_BINARY) : chosen;
}

// The program as the user starts it: launched, left alone for the argument's milliseconds (a
// second, or less, while its warm-up still runs), then asked for an area capture as its hot
// key asks; the time runs from the request to the veiled picture on screen.
void BM_FirstOverlayOfProgram(benchmark::State& state) {
    for (auto _ : state) {
        bool shown = false;
        {
            // The benchmark's own folders, caches included, as a user's program finds them.
            RunningProgram program(programPath(),
                                   QFileInfo(qEnvironmentVariable("XDG_CACHE_HOME")).path());
            if (!program.start()) {
                state.SkipWithError("the program did not take its bus name");
                return;
            }
            settle(int(state.range(0)));
            flow->probe.watchPatch(flow->marker(), isVeiled);
            flow->started = Clock::now();
            program.ask({QStringLiteral("capture-area")});
            shown = waitFor([] { return flow->probe.seenAt().has_value(); });
        }
        if (!shown) {
            state.SkipWithError("the program's overlay did not reach the screen");
            return;
        }
        const double milliseconds = millisecondsSince(flow->started, *flow->probe.seenAt());
        if (flow->stages)
            qInfo("program after %lld ms: %.1f", qlonglong(state.range(0)), milliseconds);
        state.SetIterationTime(milliseconds / 1e3);
        state.PauseTiming();
        flow->waitForDesktop();
        state.ResumeTiming();
    }
}

void BM_FullScreenToEditorOnScreen(benchmark::State& state) {
    for (auto _ : state) {
        flow->probe.watchPatch(checkerProbe(flow->screen().geometry().size()), isCheckerCovered);
        flow->started = Clock::now();
        flow->controller->captureFullScreen();
        if (!waitClosely([] { return flow->probe.seenAt().has_value(); })) {
            state.SkipWithError("no editor reached the screen");
            return;
        }
        state.SetIterationTime(millisecondsSince(flow->started, *flow->probe.seenAt()) / 1e3);
        state.PauseTiming();
        for (EditorWindowController* editor : EditorWindowController::openEditors())
            editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        flow->waitForDesktop();
        state.ResumeTiming();
    }
}

void BM_CopyFullScreenSelection(benchmark::State& state) {
    state.counters["goal_ms"] = state.range(0) == 1 ? 400 : 120;
    for (auto _ : state) {
        state.PauseTiming();
        if (!flow->openOverlay()) {
            state.SkipWithError("the overlay did not open");
            return;
        }
        flow->historyAt.reset();
        // The last round's copy is let go of, so the server shows the new one taking it.
        QGuiApplication::clipboard()->clear();
        waitClosely([] { return !flow->probe.clipboardHasOwner(); });
        flow->probe.watchClipboardOwned();
        state.ResumeTiming();
        const auto started = Clock::now();
        flow->choose(SelectionAction::Kind::check);
        Clock::time_point pasted; // Argument 1: another program pastes it once it is owned.
        if (!waitClosely([] { return flow->probe.seenAt().has_value(); }) ||
            (state.range(0) == 1 && !pastedPng(60'000, &pasted))) {
            state.SkipWithError("the clipboard was not taken, or the paste did not complete");
            return;
        }
        const auto end = state.range(0) == 1 ? pasted : *flow->probe.seenAt();
        state.SetIterationTime(millisecondsSince(started, end) / 1e3);
        state.PauseTiming();
        waitClosely([] { return flow->historyAt.has_value(); });
        flow->closeOverlay();
        state.ResumeTiming();
    }
}

void BM_SaveFullScreenSelectionAsPng(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!flow->openOverlay()) {
            state.SkipWithError("the overlay did not open");
            return;
        }
        flow->historyAt.reset();
        state.ResumeTiming();
        const auto started = Clock::now();
        flow->choose(SelectionAction::Kind::saveLocal);
        if (!waitClosely([] { return flow->historyAt.has_value(); })) {
            state.SkipWithError("no history entry was written");
            return;
        }
        state.SetIterationTime(millisecondsSince(started, *flow->historyAt) / 1e3);
        state.PauseTiming();
        flow->closeOverlay();
        state.ResumeTiming();
    }
}

// Every time here is measured by the benchmark itself, in milliseconds. Each round is a
// repetition of its own, so the median is reported beside the mean: on a loaded machine one
// round held back by the scheduler moves the mean of fifteen by tens of milliseconds.
template <int rounds> void timedHere(benchmark::internal::Benchmark* timed) {
    timed->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(rounds)
        ->ReportAggregatesOnly();
}
// A start round is a new process each, whose first capture varies by tens of milliseconds with
// what the machine's memory and the X server did meanwhile: the median of five swung from 30
// to 49 ms between runs on the same build, the median of eleven stayed within 2-4 ms.
BENCHMARK(BM_FirstOverlayAfterStart)->Apply(timedHere<11>);
BENCHMARK(BM_FirstOverlayOfProgram)->Apply(timedHere<11>)->Arg(1000)->Arg(300)->Arg(0);
BENCHMARK(BM_HotKeyToOverlayOnScreen)->Apply(timedHere<15>)->Arg(0)->Arg(1);
BENCHMARK(BM_FullScreenToEditorOnScreen)->Apply(timedHere<8>);
BENCHMARK(BM_CopyFullScreenSelection)->Apply(timedHere<10>)->Arg(0)->Arg(1);
BENCHMARK(BM_SaveFullScreenSelectionAsPng)->Apply(timedHere<10>);

// The child of BM_FirstOverlayAfterStart: prints the milliseconds to its first overlay.
int firstOverlayAfterStart() {
    Flow first;
    // What the program does once it has launched.
    first.controller->warmUp();
    waitClosely([] { return false; }, 1000);
    const auto milliseconds = first.openOverlay();
    if (!milliseconds)
        return 1;
    std::printf("%.2f\n", *milliseconds);
    std::fflush(stdout);
    first.closeOverlay();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    const bool firstOverlay = argc > 1 && std::strcmp(argv[1], firstOverlayOption) == 0;
    std::optional<TopLeftMonitor> monitor;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--screen=", 9) == 0)
            monitor.emplace(QString::fromLatin1(argv[i] + 9));
    }
    // The preferences' defaults, a private history and clipboard copies out of the user's way.
    const QTemporaryDir home;
    usePrivateFolders(home.path());
    QApplication application(argc, argv);
    // The pointer away from the marker; the overlay's crosshair and labels follow it.
    QCursor::setPos(40, 40);
    if (firstOverlay)
        return firstOverlayAfterStart();

    QScreen* screen = QGuiApplication::primaryScreen();
    QImage picture = noisyScreenshot(screen->geometry().size() * screen->devicePixelRatio());
    QPainter(&picture).fillRect(markerArea(screen->geometry().size()), Qt::white);
    QPainter(&picture).fillRect(lastRepaintedArea(screen->geometry().size()), Qt::white);
    drawChecker(picture, checkerArea(screen->geometry().size()));
    PictureWindow window(std::move(picture));
    window.setFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(screen->geometry());
    window.show();

    Flow captureFlow;
    flow = &captureFlow;
    if (!captureFlow.probe.isConnected() || !captureFlow.waitForDesktop()) {
        std::fprintf(stderr, "the desktop picture did not reach the screen\n");
        return 1;
    }
    captureFlow.controller->warmUp();
    // The first rounds of a long-running program are behind it: they are left out here and
    // measured apart by BM_FirstOverlayAfterStart.
    for (int round = 0; round < 3; ++round) {
        if (captureFlow.openOverlay())
            captureFlow.closeOverlay();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    flow = nullptr;
    return 0;
}
