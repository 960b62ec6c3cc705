// Screenshots and the window list under the X11 session, against a busy desktop: a second
// copy of this program (started with --window-host) covers the screen with noise and opens
// fifty windows of another process over it.
#include "capture/ScreenCaptureService.h"
#include "platform/ProcessMemory.h"
#include "platform/ScreenSource.h"
#include "support/PictureWindow.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Shared by both processes: the host opens this many windows and main() waits until the list holds
// at least as many.
constexpr int hostedWindows = 50;

QImage noise(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    auto* random = QRandomGenerator::global();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random->generate();
    }
    return image;
}

// Runs in the child process and stays in its event loop until the parent kills it. The vector owns
// the windows, so they stay open as long as the loop runs.
int runWindowHost(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    std::vector<std::unique_ptr<PictureWindow>> windows;
    auto background = std::make_unique<PictureWindow>(noise(screen.size()));
    background->setFlags(Qt::Window | Qt::FramelessWindowHint);
    background->setGeometry(screen);
    background->show();
    windows.push_back(std::move(background));
    for (int i = 0; i < hostedWindows; ++i) {
        auto window = std::make_unique<PictureWindow>(noise(QSize(320, 240)));
        window->setTitle(QStringLiteral("窗口 %1").arg(i));
        // Ten columns and five rows with gaps between them, so no hosted window hides another:
        // window 37 is in column 7, row 3, at x = 40 + 7 * 360 = 2560 and y = 80 + 3 * 400 = 1280.
        window->setGeometry(40 + (i % 10) * 360, 80 + (i / 10) * 400, 320, 240);
        window->show();
        windows.push_back(std::move(window));
    }
    // Fires only once the event loop runs, half a second in. Qt::endl flushes, which matters
    // because stdout is a pipe that the parent is waiting on.
    QTimer::singleShot(500, [] { QTextStream(stdout) << "ready" << Qt::endl; });
    return app.exec();
}

// Both are set in main() before the benchmarks run; the window host returns earlier and leaves
// them null.
std::shared_ptr<ScreenSource> sharedMemorySource;
std::shared_ptr<ScreenSource> plainSource;

void captureFullScreenShm(benchmark::State& state) {
    const QRect screen(0, 0, 3840, 2160);
    int width = 0;
    for (auto _ : state) {
        const ScreenGrab grab = sharedMemorySource->grab(screen);
        width = grab.image.width();
        benchmark::DoNotOptimize(grab.image.constBits());
    }
    // Reports the width really grabbed, to be compared with the 3840 asked for.
    state.counters["width"] = width;
}

void captureFullScreenGetImage(benchmark::State& state) {
    const QRect screen(0, 0, 3840, 2160);
    for (auto _ : state) {
        const ScreenGrab grab = plainSource->grab(screen);
        benchmark::DoNotOptimize(grab.image.constBits());
    }
}

// What the capture controller awaits: the display under the pointer, on the thread pool.
void captureDisplayThroughService(benchmark::State& state) {
    const ScreenCaptureService service(sharedMemorySource);
    for (auto _ : state) {
        const auto display = service.displayUnderPointer();
        // result() blocks until the capture is done, so the time includes handing the work to the
        // pool and waiting for it.
        const CaptureResult<QImage> result = service.captureDisplay(*display).result();
        benchmark::DoNotOptimize(result.value().constBits());
    }
}

void qtGrabWindow(benchmark::State& state) {
    QScreen* screen = QGuiApplication::primaryScreen();
    int width = 0;
    for (auto _ : state) {
        // Window id 0 stands for the whole screen. The size follows the primary screen here, not
        // the fixed rectangle used above, hence the width counter.
        const QPixmap pixmap = screen->grabWindow(0);
        width = pixmap.width();
        benchmark::DoNotOptimize(pixmap.cacheKey());
    }
    state.counters["width"] = width;
}

void windowList(benchmark::State& state) {
    qsizetype count = 0;
    for (auto _ : state) {
        const QList<WindowInfo> windows = sharedMemorySource->windows();
        count = windows.size();
        benchmark::DoNotOptimize(windows.constData());
    }
    // The length of the last list, which shows how many windows the measured time covers.
    state.counters["windows"] = double(count);
}

} // namespace

// Wall-clock time, because waiting for the X server or another thread uses no CPU time in this
// one.
BENCHMARK(captureFullScreenShm)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(captureFullScreenGetImage)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(captureDisplayThroughService)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5);
BENCHMARK(qtGrabWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(windowList)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

int main(int argc, char** argv) {
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    // Checked before any application object exists, since the host creates its own and a process
    // may have only one.
    if (argc > 1 && qstrcmp(argv[1], "--window-host") == 0)
        return runWindowHost(argc, argv);

    QGuiApplication app(argc, argv);
    QProcess host;
    // The host's errors go straight to this terminal, while its stdout stays piped for the ready
    // line.
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--window-host")});
    // Any output counts as the signal; the text itself is not read.
    if (!host.waitForReadyRead(30000)) {
        QTextStream(stderr) << "the window host did not start" << Qt::endl;
        return 1;
    }
    sharedMemorySource = createScreenSource({true});
    plainSource = createScreenSource({false});
    // Wait until the window manager lists the hosted windows.
    const QDeadlineTimer deadline(20000);
    // Polls every 50 ms for up to 20 s. If the time runs out the benchmarks still start, with
    // fewer windows in the list.
    while (sharedMemorySource->windows().size() < hostedWindows && !deadline.hasExpired())
        QThread::msleep(50);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    host.kill();
    // Reaps the killed host before its QProcess is destroyed.
    host.waitForFinished();
    return 0;
}
