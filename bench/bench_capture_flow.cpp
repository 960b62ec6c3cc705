// The capture flows as a user waits on them, under the X11 session at 3840 × 2160 with a busy
// picture on screen, timed inside the program with a monotonic clock:
//   - from the area entry (what the hot key calls) to the overlay's first painted frame;
//     budget 50 ms;
//   - from the full-screen entry to the hand-over of the image to the editor window (the
//     editor's own paint is not part of this build); budget 150 ms with the editor;
//   - a copy of a full-screen selection: cropped, PNG encoded, offered on the clipboard and its
//     history entry written; budget 120 ms;
//   - a full-screen selection saved as PNG, its history entry written; budget 150 ms.
// VISTREL_BENCH_TRACE=1 prints when each screenshot was asked for and ready, and when the
// overlay painted.
#include "capture/CaptureController.h"
#include "capture/CaptureHistoryStore.h"
#include "capture/SelectionOverlayController.h"
#include "capture/SelectionView.h"
#include "platform/ProcessMemory.h"
#include "support/RealisticScreenshot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

class PictureWindow : public QRasterWindow {
public:
    explicit PictureWindow(QImage picture)
        : picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

private:
    QImage picture_;
};

// Paints the overlay's view itself on its first paint event, so the clock stops once that
// frame is drawn.
class FirstPaint : public QObject {
public:
    std::optional<qint64> paintedAt;
    QElapsedTimer* clock = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || paintedAt || !qobject_cast<SelectionView*>(watched))
            return false;
        watched->event(event);
        paintedAt = clock->nsecsElapsed();
        if (qEnvironmentVariableIsSet("VISTREL_BENCH_TRACE"))
            qInfo("overlay painted at %.1f ms", double(*paintedAt) / 1e6);
        return true;
    }
};

template <typename Done> bool waitFor(Done done, int timeoutMs = 10'000) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

struct Flow {
    Flow() {
        history = std::make_unique<CaptureHistoryStore>(folder.filePath(QStringLiteral("history")),
                                                        AppSettings::shared());
        CaptureServices services = CaptureServices::system();
        services.openEditor = [this](const QImage& image, bool, bool) {
            editorAt = clock.nsecsElapsed();
            benchmark::DoNotOptimize(image.constBits());
        };
        services.addPngToHistory = [this](const QByteArray& png, const QImage& image) {
            history->add(png, image, [this](bool) { historyAt = clock.nsecsElapsed(); });
        };
        services.askSavePath = [this](SaveFormat, const QString&) -> std::optional<QString> {
            return folder.filePath(QStringLiteral("saved.png"));
        };
        services.playCaptureSound = [] {};
        if (qEnvironmentVariableIsSet("VISTREL_BENCH_TRACE")) {
            services.captureScreen = [this, real = services.captureScreen](QScreen& screen) {
                const qint64 asked = clock.nsecsElapsed();
                return real(screen).then([this, asked](CaptureResult<QImage> shot) {
                    qInfo("screenshot: asked at %.1f ms, ready at %.1f ms", asked / 1e6,
                          clock.nsecsElapsed() / 1e6);
                    return shot;
                });
            };
        }
        services.showToast = [](const QString&, const QRectF&) {};
        controller = std::make_unique<CaptureController>(std::move(services));
        qApp->installEventFilter(&firstPaint);
        firstPaint.clock = &clock;
    }
    ~Flow() { qApp->removeEventFilter(&firstPaint); }

    // The screen repaints where the overlay was: a user's next hot key comes to a quiet
    // desktop, so the next round starts once that is done.
    static void settle() {
        waitFor([] { return false; }, 600);
    }

    void restart() {
        editorAt.reset();
        historyAt.reset();
        firstPaint.paintedAt.reset();
        clock.start();
    }

    // Opens the overlay and waits until it is on screen; the time to its first frame.
    std::optional<double> openOverlay() {
        restart();
        controller->startSelectionCapture();
        if (!waitFor([&] { return firstPaint.paintedAt.has_value(); }))
            return std::nullopt;
        return double(*firstPaint.paintedAt) / 1e9;
    }
    void choose(SelectionAction::Kind kind) {
        const QRectF all(QPointF(0, 0), QGuiApplication::primaryScreen()->geometry().size());
        controller->selectionOverlay()->view()->onAction(SelectionAction::withRect(kind, all));
    }
    void closeOverlay() {
        if (controller->selectionOverlay())
            controller->selectionOverlay()->view()->onAction(SelectionAction::cancel());
        waitFor([&] { return controller->selectionOverlay() == nullptr; });
        settle();
    }

    QTemporaryDir folder;
    std::unique_ptr<CaptureHistoryStore> history;
    QElapsedTimer clock;
    FirstPaint firstPaint;
    std::optional<qint64> editorAt;
    std::optional<qint64> historyAt;
    std::unique_ptr<CaptureController> controller;
};

Flow* flow = nullptr;

void BM_HotKeyToOverlayFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        const auto seconds = flow->openOverlay();
        if (!seconds) {
            state.SkipWithError("the overlay did not paint");
            return;
        }
        state.SetIterationTime(*seconds);
        state.PauseTiming();
        flow->closeOverlay();
        state.ResumeTiming();
    }
}

void BM_FullScreenToEditorHandOver(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Flow::settle();
        state.ResumeTiming();
        flow->restart();
        flow->controller->captureFullScreen();
        if (!waitFor([] { return flow->editorAt.has_value(); })) {
            state.SkipWithError("no image reached the editor");
            return;
        }
        state.SetIterationTime(double(*flow->editorAt) / 1e9);
    }
}

// From the chosen action to the history entry written.
void timeAction(benchmark::State& state, SelectionAction::Kind kind) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!flow->openOverlay()) {
            state.SkipWithError("the overlay did not open");
            return;
        }
        state.ResumeTiming();
        flow->restart();
        flow->choose(kind);
        if (!waitFor([] { return flow->historyAt.has_value(); })) {
            state.SkipWithError("no history entry was written");
            return;
        }
        state.SetIterationTime(double(*flow->historyAt) / 1e9);
        state.PauseTiming();
        flow->closeOverlay();
        state.ResumeTiming();
    }
}

void BM_CopyFullScreenSelection(benchmark::State& state) {
    timeAction(state, SelectionAction::Kind::check);
}
void BM_SaveFullScreenSelectionAsPng(benchmark::State& state) {
    timeAction(state, SelectionAction::Kind::saveLocal);
}

BENCHMARK(BM_HotKeyToOverlayFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK(BM_FullScreenToEditorHandOver)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK(BM_CopyFullScreenSelection)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK(BM_SaveFullScreenSelectionAsPng)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    // The preferences' defaults, a private history and clipboard copies out of the user's way.
    const QTemporaryDir home;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(home.path() + u'/' + QString::fromLatin1(variable)));
    QApplication application(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    PictureWindow picture(realisticScreenshot(screen->geometry().size()));
    picture.setFlags(Qt::Window | Qt::FramelessWindowHint);
    picture.setGeometry(screen->geometry());
    picture.show();
    waitFor([] { return false; }, 500);

    Flow captureFlow;
    flow = &captureFlow;
    // A long-running program has its capture-sized buffers mapped already: the first rounds,
    // which map them, are left out (each worker thread's heap maps its own once).
    for (int round = 0; round < 8; ++round) {
        if (captureFlow.openOverlay()) {
            captureFlow.choose(SelectionAction::Kind::check);
            waitFor([&] { return captureFlow.historyAt.has_value(); });
            captureFlow.closeOverlay();
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    flow = nullptr;
    return 0;
}
