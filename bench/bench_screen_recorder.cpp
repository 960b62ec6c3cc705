// Screen recording side by side with `ffmpeg -f x11grab … -preset veryfast`, in one run, on
// the same scrolling scene under the X11 session, for 1080p H.264, 4K H.264 and 1080p HEVC:
//
//   record/<case>/vistrel, record/<case>/ffmpeg   20 s of live recording each: CPU time
//       (user + sys, so other work on a shared machine does not count), the cores that is,
//       the share of frames dropped, and memory: the peak above the idle level while
//       recording, and what is kept after the recording (Vistrel gives it back as the
//       program does when a recording ends).
//   The quality of both encodings at the same bit rate is measured in
//   bench_screen_recorder_quality.cpp, part of the same program.
//
// The moving picture is painted by a second copy of this program, so neither recorder pays
// for it. Run it under tools/x11-session (its screen is 3840×2160).
#include "platform/ProcessMemory.h"
#include "recording/ScreenRecorder.h"
#include "support/ChildRun.h"
#include "support/ProcessFigures.h"
#include "support/RecorderComparison.h"
#include "support/ScrollingScene.h"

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

void recordWithVistrel(benchmark::State& state) {
    const RecordingCase& c = recordingCases[state.range(0)];
    if (!showScene(c.size)) {
        state.SkipWithError("the picture host did not show the scene");
        return;
    }
    QTemporaryDir folder;
    for (auto _ : state) {
        releaseFreeMemory();
        const double idle = residentMb(QCoreApplication::applicationPid());
        resetPeakResident(QCoreApplication::applicationPid());
        double kept = 0;
        {
            ScreenRecorder recorder(folder.filePath("vistrel.mp4"), c.codec,
                                    RecordingContainer::mp4);
            ScreenRecorder::StartRequest request;
            request.display = {0, "bench", QRect(0, 0, 3840, 2160), true};
            request.sourceRect = QRectF(QRect(QPoint(0, 0), c.size));
            request.width = c.size.width();
            request.height = c.size.height();
            const double cpuBefore = ownCpuSeconds();
            if (const auto error = recorder.start(request)) {
                state.SkipWithError(error->description().toStdString().c_str());
                return;
            }
            std::this_thread::sleep_for(std::chrono::seconds(recordSeconds));
            const auto result = recorder.stop();
            const double cpu = ownCpuSeconds() - cpuBefore;
            if (!std::holds_alternative<QString>(result)) {
                state.SkipWithError("the recording failed");
                return;
            }
            const double frames = double(recorder.capturedFrames());
            const double dropped = double(recorder.droppedFrames());
            state.counters["cpu_s"] = cpu;
            state.counters["cores"] = cpu / recordSeconds;
            state.counters["frames"] = frames;
            state.counters["dropped_pct"] = 100 * dropped / std::max(1.0, frames + dropped);
        }
        // As the program does when a recording ends.
        releaseFreeMemory();
        kept = residentMb(QCoreApplication::applicationPid()) - idle;
        state.counters["idle_MB"] = idle;
        state.counters["peak_added_MB"] = peakResidentMb(QCoreApplication::applicationPid()) - idle;
        state.counters["kept_added_MB"] = kept;
    }
}

void recordWithFfmpeg(benchmark::State& state) {
    const RecordingCase& c = recordingCases[state.range(0)];
    if (!showScene(c.size)) {
        state.SkipWithError("the picture host did not show the scene");
        return;
    }
    QTemporaryDir folder;
    const QString output = folder.filePath("ffmpeg.mp4");
    std::vector<QByteArray> arguments = {"ffmpeg",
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

BENCHMARK(recordWithVistrel)
    ->Apply(everyRecordingCase)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(recordWithFfmpeg)
    ->Apply(everyRecordingCase)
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
