// A minute of 1080p30 H.264 recording of a scrolling desktop under the X11 session: the share
// of frames dropped, the CPU time spent, and how long stop takes to finish the file. For
// comparison, the same minute recorded by `ffmpeg -f x11grab` with the same encoder settings,
// its CPU time measured the same way. The moving picture is painted by a second copy of this
// program, so neither recorder pays for it.
#include "recording/RecordingGeometry.h"
#include "recording/ScreenRecorder.h"
#include "support/RealisticScreenshot.h"

#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

constexpr int seconds = 60;
const QRect recorded(0, 0, 1920, 1080);

class ScrollingWindow : public QRasterWindow {
public:
    ScrollingWindow()
        : page_(realisticScreenshot({1920, 2160})) {
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            offset_ = (offset_ + 6) % (page_.height() - height());
            update();
        });
        timer_.start(33);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), page_, QRect(0, offset_, width(), height()));
        painter.fillRect(QRect((offset_ * 7) % (width() - 200), 400, 200, 120), Qt::magenta);
    }

private:
    QImage page_;
    QTimer timer_;
    int offset_ = 0;
};

int runPictureHost(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ScrollingWindow window;
    window.setFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(recorded);
    window.show();
    QTimer::singleShot(1000, [] { QTextStream(stdout) << "ready" << Qt::endl; });
    return app.exec();
}

double cpuSeconds(const rusage& usage) {
    const auto toSeconds = [](const timeval& time) {
        return double(time.tv_sec) + time.tv_usec / 1e6;
    };
    return toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
}

double ownCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return cpuSeconds(usage);
}

void recordWithVistrel(benchmark::State& state) {
    QTemporaryDir folder;
    for (auto _ : state) {
        ScreenRecorder recorder(folder.filePath("vistrel.mp4"), RecordingCodec::h264,
                                RecordingContainer::mp4);
        ScreenRecorder::StartRequest request;
        request.display = {0, "bench", QRect(0, 0, 3840, 2160), true};
        request.sourceRect = QRectF(recorded);
        request.width = recorded.width();
        request.height = recorded.height();
        const double cpuBefore = ownCpuSeconds();
        if (const auto error = recorder.start(request)) {
            state.SkipWithError(error->description().toStdString().c_str());
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        const auto stopping = std::chrono::steady_clock::now();
        const auto result = recorder.stop();
        const double stopSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - stopping).count();
        const double cpu = ownCpuSeconds() - cpuBefore;
        if (!std::holds_alternative<QString>(result)) {
            state.SkipWithError("the recording failed");
            return;
        }
        const double frames = double(recorder.capturedFrames());
        const double dropped = double(recorder.droppedFrames());
        state.counters["frames"] = frames;
        state.counters["dropped_pct"] = 100 * dropped / std::max(1.0, frames + dropped);
        state.counters["cpu_s"] = cpu;
        state.counters["stop_s"] = stopSeconds;
    }
}

void recordWithFfmpeg(benchmark::State& state) {
    QTemporaryDir folder;
    const QByteArray output = folder.filePath("ffmpeg.mp4").toLocal8Bit();
    const QByteArray input = qgetenv("DISPLAY") + "+0,0";
    const QByteArray size =
        QByteArray::number(recorded.width()) + 'x' + QByteArray::number(recorded.height());
    const QByteArray bitRate =
        QByteArray::number(recording::videoBitRate(RecordingCodec::h264, recorded.size()));
    std::vector<const char*> arguments = {
        "ffmpeg",
        "-nostdin",
        "-y",
        "-v",
        "error",
        "-f",
        "x11grab",
        "-framerate",
        "30",
        "-video_size",
        size.constData(),
        "-draw_mouse",
        "1",
        "-i",
        input.constData(),
        "-t",
        "60",
        "-vf",
        "scale=out_color_matrix=bt709:out_range=tv,format=yuv420p",
        "-c:v",
        "libx264",
        "-preset",
        "veryfast",
        "-profile:v",
        "high",
        "-b:v",
        bitRate.constData(),
        "-g",
        "60",
        "-rc-lookahead",
        "10",
        "-colorspace",
        "bt709",
        "-color_primaries",
        "bt709",
        "-color_trc",
        "bt709",
        output.constData(),
        nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, const_cast<char**>(arguments.data()),
                         environ) != 0) {
            state.SkipWithError("ffmpeg did not start");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        state.counters["cpu_s"] = cpuSeconds(usage);
    }
}

} // namespace

BENCHMARK(recordWithVistrel)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(recordWithFfmpeg)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--picture-host") == 0)
        return runPictureHost(argc, argv);
    QCoreApplication app(argc, argv);
    QProcess host;
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--picture-host")});
    if (!host.waitForReadyRead(30000)) {
        QTextStream(stderr) << "the picture host did not start" << Qt::endl;
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    host.kill();
    host.waitForFinished();
    return 0;
}
