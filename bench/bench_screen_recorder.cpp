// Screen recording side by side with `ffmpeg -f x11grab … -preset veryfast`, in one run, on
// the same scrolling scene under the X11 session, for 1080p H.264, 4K H.264 and 1080p HEVC,
// and 4K H.264 with both pinned to the first four cores the benchmark may use:
//
//   recordWithProgram/<case>/<cores>   the real program (`vistrel record-region` picked with
//       the pointer for 1080p, `vistrel start-recording` for the whole 4K screen, then
//       `vistrel stop-recording`), 20 s each: the recorder process's CPU time (user + sys, so
//       other work on a shared machine does not count) and the cores that is, its peak memory
//       (all of it added: the process lives only while recording) with what it was made of
//       at its fullest (files_MB: libraries' pages, own_MB: heap and the encoder's frames,
//       shm_MB: the screen grab's segment), and the share of the movie's 30 Hz ticks without
//       a frame; beside the goals (goal_*).
//   recordWithFfmpeg/<case>/<cores>    ffmpeg on the same job at the same bit rate: its CPU
//       time, peak memory and frames missing from 30 a second.
//   The quality of both encodings at the same bit rate is measured in
//   bench_screen_recorder_quality.cpp, part of the same program.
//
// The moving picture is painted by a second copy of this program, so neither recorder pays
// for it. Run it under tools/x11-session (its screen is 3840×2160).
#include "platform/ProcessMemory.h"
#include "support/ChildRun.h"
#include "support/ProcessFigures.h"
#include "support/ProgramDriving.h"
#include "support/ProgramRecording.h"
#include "support/RecorderComparison.h"
#include "support/ScrollingScene.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <chrono>
#include <thread>

namespace {

constexpr int recordSeconds = 20;

class ScrollingWindow : public QRasterWindow {
public:
    explicit ScrollingWindow(QSize size)
        : page_(scrollingPage(size)) {
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            ++frame_;
            update();
        });
        timer_.start(33);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintScrollingFrame(painter, page_, size(), frame_);
    }

private:
    QImage page_;
    QTimer timer_;
    int frame_ = 0;
};

int runPictureHost(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    std::unique_ptr<ScrollingWindow> window;
    QTextStream input(stdin);
    // One size a line on standard input: the window is made anew at that size.
    QSocketNotifier notifier(0, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        const QStringList size = input.readLine().split(u'x');
        if (size.size() != 2) {
            QCoreApplication::quit();
            return;
        }
        const QSize wanted(size[0].toInt(), size[1].toInt());
        window = std::make_unique<ScrollingWindow>(wanted);
        window->setFlags(Qt::Window | Qt::FramelessWindowHint);
        window->setGeometry(QRect(QPoint(0, 0), wanted));
        window->show();
        QTimer::singleShot(1500, [] { QTextStream(stdout) << "ready" << Qt::endl; });
    });
    return app.exec();
}

QProcess* pictureHost = nullptr;

bool showScene(QSize size) {
    pictureHost->write(QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) +
                       '\n');
    return pictureHost->waitForReadyRead(60000) && pictureHost->readLine().trimmed() == "ready";
}

// What users pay for: the recorder process of the real program, driven as a user drives it
// (a region picked with the pointer for 1080p, the whole 4K screen through the command line),
// read from /proc while it lives. Its memory is all added to the idle program: the process
// exists only while recording.
void recordWithProgram(benchmark::State& state) {
    const RecordingCase& c = recordingCases[state.range(0)];
    const int cores = int(state.range(1));
    if (!showScene(c.size)) {
        state.SkipWithError("the picture host did not show the scene");
        return;
    }
    QTemporaryDir videos;
    RunningProgram program(QStringLiteral(VISTREL_BINARY));
    if (!writeProgramSettings(program, c, videos.path())) {
        state.SkipWithError("the program's settings could not be written");
        return;
    }
    // Pinned from its start, as `taskset` pins a program: the encoders size their threads by the
    // cores they may use.
    if (cores > 0)
        qputenv("VISTREL_BENCH_WRAPPER", "taskset -c " + firstAllowedCores(cores));
    const bool started = program.start();
    qunsetenv("VISTREL_BENCH_WRAPPER");
    if (!started) {
        state.SkipWithError("the program did not start");
        return;
    }
    for (auto _ : state) {
        const qint64 recorder = startRecording(program, c.size);
        if (recorder == 0) {
            state.SkipWithError("no recorder process started");
            return;
        }
        RecorderWatch watch(recorder);
        watch.sampleFor(std::chrono::seconds(recordSeconds));
        program.handOver({QStringLiteral("stop-recording")});
        watch.sampleUntilEnded();
        QString movie;
        waitFor(
            [&] {
                const QStringList found = QDir(videos.path()).entryList({"*.mp4"}, QDir::Files);
                movie = found.isEmpty() ? QString() : videos.filePath(found.first());
                return !movie.isEmpty();
            },
            120'000);
        if (movie.isEmpty()) {
            state.SkipWithError("no recording was delivered");
            return;
        }
        const auto probe = movieTimes(movie);
        QFile::remove(movie);
        state.counters["cpu_s"] = watch.cpuSeconds();
        state.counters["cores"] = watch.cpuSeconds() / watch.seconds();
        state.counters["frames"] = probe.frames;
        state.counters["dropped_pct"] = probe.droppedPercent();
        state.counters["peak_MB"] = watch.peakMb();
        // At the fullest the process was seen: where the peak lies.
        state.counters["files_MB"] = watch.fullest().files;
        state.counters["own_MB"] = watch.fullest().own;
        state.counters["shm_MB"] = watch.fullest().shared;
        state.counters["goal_peak_MB"] = c.size.width() > 1920 ? 400 : 150;
        if (c.size.width() > 1920 && cores == 4)
            state.counters["goal_dropped_pct"] = 5;
    }
}

void recordWithFfmpeg(benchmark::State& state) {
    const RecordingCase& c = recordingCases[state.range(0)];
    const int cores = int(state.range(1));
    if (!showScene(c.size)) {
        state.SkipWithError("the picture host did not show the scene");
        return;
    }
    QTemporaryDir folder;
    const QString output = folder.filePath("ffmpeg.mp4");
    std::vector<QByteArray> arguments;
    if (cores > 0)
        arguments = {"taskset", "-c", firstAllowedCores(cores)};
    const std::vector<QByteArray> grab = {"ffmpeg",
                                          "-nostdin",
                                          "-y",
                                          "-v",
                                          "error",
                                          "-f",
                                          "x11grab",
                                          "-framerate",
                                          "30",
                                          "-video_size",
                                          number(c.size.width()) + 'x' + number(c.size.height()),
                                          "-draw_mouse",
                                          "1",
                                          "-i",
                                          qgetenv("DISPLAY") + "+0,0",
                                          "-t",
                                          number(recordSeconds)};
    arguments.insert(arguments.end(), grab.begin(), grab.end());
    const auto encoder = ffmpegEncoderArguments(c);
    arguments.insert(arguments.end(), encoder.begin(), encoder.end());
    arguments.push_back(QFile::encodeName(output));
    for (auto _ : state) {
        const ChildRun run = runToEnd(arguments, folder.filePath("errors.txt"));
        if (!run.ok) {
            state.SkipWithError(("ffmpeg failed: " + run.errors.left(300)).constData());
            return;
        }
        const double expected = 30.0 * recordSeconds;
        const int frames = countFrames(output);
        state.counters["cpu_s"] = run.cpuSeconds;
        state.counters["cores"] = run.cpuSeconds / recordSeconds;
        state.counters["frames"] = frames;
        state.counters["dropped_pct"] = std::max(0.0, 100 * (expected - frames) / expected);
        state.counters["peak_MB"] = run.peakMegabytes;
    }
}

} // namespace

// Each case on every core, and 4K on four (the goal for drops is set there).
void casesAndCores(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"case", "cores"});
    for (int i = 0; i < int(std::size(recordingCases)); ++i)
        benchmark->Args({i, 0});
    benchmark->Args({1, 4});
}

BENCHMARK(recordWithProgram)
    ->Apply(casesAndCores)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(recordWithFfmpeg)
    ->Apply(casesAndCores)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--picture-host") == 0)
        return runPictureHost(argc, argv);
    keepLargeBuffersInHeap(); // as the program does
    // The reference frames are drawn with text, which needs the fonts of a GUI application.
    QGuiApplication app(argc, argv);
    QProcess host;
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--picture-host")});
    if (!host.waitForStarted()) {
        QTextStream(stderr) << "the picture host did not start" << Qt::endl;
        return 1;
    }
    pictureHost = &host;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    host.closeWriteChannel();
    if (!host.waitForFinished(5000))
        host.kill();
    host.waitForFinished();
    return 0;
}
