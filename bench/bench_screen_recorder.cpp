// Screen recording side by side with `ffmpeg -f x11grab … -preset veryfast`, in one run, on
// the same scrolling scene under the X11 session, for 1080p H.264, 4K H.264 and 1080p HEVC:
//
//   record/<case>/vistrel, record/<case>/ffmpeg   20 s of live recording each: CPU time
//       (user + sys, so other work on a shared machine does not count), the cores that is,
//       the share of frames dropped, and memory: the peak above the idle level while
//       recording, and what is kept after the recording (Vistrel gives it back as the
//       program does when a recording ends).
//   quality/<case>/vistrel, quality/<case>/ffmpeg  the same 3 s of scrolling frames encoded
//       by both at the same bit rate, read back and compared with the frames themselves:
//       SSIM and PSNR (the higher the better) and the encoding's CPU time.
//
// The moving picture is painted by a second copy of this program, so neither recorder pays
// for it. Run it under tools/x11-session (its screen is 3840×2160).
#include "platform/ProcessMemory.h"
#include "recording/MovieWriter.h"
#include "recording/RecordingGeometry.h"
#include "recording/ScreenRecorder.h"
#include "support/ProcessFigures.h"
#include "support/RealisticScreenshot.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

constexpr int recordSeconds = 20;
constexpr int qualityFrames = 60;
constexpr int scrollPerFrame = 6;

struct Case {
    const char* name;
    QSize size;
    RecordingCodec codec;
};
const Case cases[] = {
    {"1080p_h264", {1920, 1080}, RecordingCodec::h264},
    {"4k_h264", {3840, 2160}, RecordingCodec::h264},
    {"1080p_hevc", {1920, 1080}, RecordingCodec::hevc},
};

// A page twice the window's height scrolled by a few pixels each frame, with a block moving
// across it: most of the picture moves every frame, as when reading a long page.
class ScrollingWindow : public QRasterWindow {
public:
    explicit ScrollingWindow(QSize size)
        : page_(realisticScreenshot({size.width(), size.height() * 2})) {
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            ++frame_;
            update();
        });
        timer_.start(33);
    }

    static void paintFrame(QPainter& painter, const QImage& page, QSize size, int frame) {
        const int offset = (frame * scrollPerFrame) % (page.height() - size.height());
        painter.drawImage(QPoint(0, 0), page, QRect(QPoint(0, offset), size));
        painter.fillRect(QRect((offset * 7) % (size.width() - 200), size.height() / 3, 200, 120),
                         Qt::magenta);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintFrame(painter, page_, size(), frame_);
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

struct Spawned {
    bool ok = false;
    double cpu = 0;
    double peakMegabytes = 0;
    QByteArray errors;
};

// Runs a program to its end with its standard error in a file; its CPU time and peak memory.
Spawned spawn(const std::vector<QByteArray>& arguments, const QString& errorFile) {
    std::vector<char*> argv;
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray errors = QFile::encodeName(errorFile);
    posix_spawn_file_actions_addopen(&actions, 2, errors.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    Spawned result;
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return result;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.cpu = cpuSeconds(usage);
    result.peakMegabytes = double(usage.ru_maxrss) / 1024;
    QFile file(errorFile);
    if (file.open(QIODevice::ReadOnly))
        result.errors = file.readAll();
    return result;
}

QByteArray number(std::int64_t value) {
    return QByteArray::number(qlonglong(value));
}

// ffmpeg's own settings for the same job: the fast preset everyone uses for screen capture,
// at the bit rate and key-frame interval the recording uses.
std::vector<QByteArray> ffmpegEncoderArguments(const Case& c) {
    const bool hevc = c.codec == RecordingCodec::hevc;
    std::vector<QByteArray> arguments = {"-vf",
                                         "scale=out_color_matrix=bt709:out_range=tv,format=yuv420p",
                                         "-c:v",
                                         hevc ? "libx265" : "libx264",
                                         "-preset",
                                         "veryfast",
                                         "-b:v",
                                         number(recording::videoBitRate(c.codec, c.size)),
                                         "-g",
                                         "60",
                                         "-colorspace",
                                         "bt709",
                                         "-color_primaries",
                                         "bt709",
                                         "-color_trc",
                                         "bt709"};
    if (hevc) {
        arguments.insert(arguments.end(), {"-x265-params", "log-level=error", "-tag:v", "hvc1"});
    } else {
        arguments.insert(arguments.end(), {"-profile:v", "high"});
    }
    return arguments;
}

int countFrames(const QString& movie) {
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-count_packets",
                            "-show_entries", "stream=nb_read_packets", "-of", "csv=p=0", movie});
    probe.waitForFinished(120000);
    return probe.readAllStandardOutput().trimmed().toInt();
}

void recordWithVistrel(benchmark::State& state) {
    const Case& c = cases[state.range(0)];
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
    const Case& c = cases[state.range(0)];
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
        const Spawned run = spawn(arguments, folder.filePath("errors.txt"));
        if (!run.ok) {
            state.SkipWithError(("ffmpeg failed: " + run.errors.left(300)).constData());
            return;
        }
        const double expected = 30.0 * recordSeconds;
        state.counters["cpu_s"] = run.cpu;
        state.counters["cores"] = run.cpu / recordSeconds;
        state.counters["frames"] = countFrames(output);
        state.counters["dropped_pct"] =
            std::max(0.0, 100 * (expected - countFrames(output)) / expected);
        state.counters["peak_MB"] = run.peakMegabytes;
    }
}

// The reference clip, frame by frame, as the scene paints it.
class ReferenceFrames {
public:
    explicit ReferenceFrames(QSize size)
        : size_(size)
        , page_(realisticScreenshot({size.width(), size.height() * 2})) {}
    QImage frame(int index) const {
        QImage image(size_, QImage::Format_RGB32);
        QPainter painter(&image);
        ScrollingWindow::paintFrame(painter, page_, size_, index);
        return image;
    }
    // All frames as raw BGRA, the input of ffmpeg's encoding and of the comparison.
    void writeRaw(QIODevice& device) const {
        for (int i = 0; i < qualityFrames; ++i) {
            const QImage image = frame(i);
            device.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        }
    }

private:
    QSize size_;
    QImage page_;
};

std::vector<QByteArray> rawInput(QSize size) {
    return {"-f",         "rawvideo",    "-pix_fmt",
            "bgra",       "-video_size", number(size.width()) + 'x' + number(size.height()),
            "-framerate", "30"};
}

// SSIM and PSNR of the movie's frames against the reference frames, both in limited-range
// BT.709 4:2:0 as the movie holds them.
std::optional<std::pair<double, double>> compare(const QString& movie, const QString& raw,
                                                 QSize size) {
    QStringList arguments = {"-v", "info", "-nostdin", "-i", movie};
    for (const QByteArray& argument : rawInput(size))
        arguments << QString::fromLatin1(argument);
    arguments << "-i" << raw << "-lavfi"
              << "[0:v]format=yuv420p,split[a1][a2];"
                 "[1:v]scale=out_color_matrix=bt709:out_range=tv,format=yuv420p,split[b1][b2];"
                 "[a1][b1]ssim;[a2][b2]psnr"
              << "-f"
              << "null"
              << "-";
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", arguments);
    if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0)
        return std::nullopt;
    const QString log = QString::fromLocal8Bit(ffmpeg.readAllStandardError());
    const auto ssim = QRegularExpression(R"(SSIM .*All:([0-9.]+))").match(log);
    const auto psnr = QRegularExpression(R"(PSNR .*average:([0-9.]+))").match(log);
    if (!ssim.hasMatch() || !psnr.hasMatch())
        return std::nullopt;
    return std::pair{ssim.captured(1).toDouble(), psnr.captured(1).toDouble()};
}

// The reference frames as raw BGRA in the folder, for both encoders and for the comparison;
// none when the folder has no room.
std::optional<QString> writeReference(benchmark::State& state, const ReferenceFrames& reference,
                                      const QTemporaryDir& folder) {
    const QString raw = folder.filePath("reference.bgra");
    QFile file(raw);
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no room for the reference frames");
        return std::nullopt;
    }
    reference.writeRaw(file);
    return raw;
}

// How close the encoded movie stays to the reference, and what it costs in bits.
void reportQuality(benchmark::State& state, const QString& movie, const QString& raw, QSize size) {
    const auto quality = compare(movie, raw, size);
    if (!quality) {
        state.SkipWithError("the comparison failed");
        return;
    }
    state.counters["ssim"] = quality->first;
    state.counters["psnr_dB"] = quality->second;
    state.counters["kbit_s"] = double(QFileInfo(movie).size()) * 8 / 1000 / (qualityFrames / 30.0);
}

void encodeWithVistrel(benchmark::State& state) {
    const Case& c = cases[state.range(0)];
    const ReferenceFrames reference(c.size);
    QTemporaryDir folder;
    const auto written = writeReference(state, reference, folder);
    if (!written)
        return;
    const QString& raw = *written;
    std::vector<QImage> frames;
    for (int i = 0; i < qualityFrames; ++i)
        frames.push_back(reference.frame(i));
    const QString movie = folder.filePath("vistrel.mp4");
    for (auto _ : state) {
        const double before = ownCpuSeconds();
        QString error;
        auto writer =
            MovieWriter::open({movie, RecordingContainer::mp4, c.codec, c.size, false}, &error);
        if (!writer) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        for (int i = 0; i < qualityFrames; ++i)
            writer->writeFrame(frames[std::size_t(i)], std::int64_t(i) * 1'000'000'000 / 30);
        if (!writer->finish()) {
            state.SkipWithError("the movie was not finished");
            return;
        }
        writer.reset();
        state.counters["cpu_s"] = ownCpuSeconds() - before;
    }
    reportQuality(state, movie, raw, c.size);
}

void encodeWithFfmpeg(benchmark::State& state) {
    const Case& c = cases[state.range(0)];
    const ReferenceFrames reference(c.size);
    QTemporaryDir folder;
    const auto written = writeReference(state, reference, folder);
    if (!written)
        return;
    const QString& raw = *written;
    const QString movie = folder.filePath("ffmpeg.mp4");
    std::vector<QByteArray> arguments = {"ffmpeg", "-nostdin", "-y", "-v", "error"};
    const auto input = rawInput(c.size);
    arguments.insert(arguments.end(), input.begin(), input.end());
    arguments.insert(arguments.end(), {"-i", QFile::encodeName(raw)});
    const auto encoder = ffmpegEncoderArguments(c);
    arguments.insert(arguments.end(), encoder.begin(), encoder.end());
    arguments.push_back(QFile::encodeName(movie));
    for (auto _ : state) {
        const Spawned run = spawn(arguments, folder.filePath("errors.txt"));
        if (!run.ok) {
            state.SkipWithError(("ffmpeg failed: " + run.errors.left(300)).constData());
            return;
        }
        state.counters["cpu_s"] = run.cpu;
    }
    reportQuality(state, movie, raw, c.size);
}

void everyCase(benchmark::internal::Benchmark* benchmark) {
    for (int i = 0; i < int(std::size(cases)); ++i)
        benchmark->Arg(i);
}

} // namespace

BENCHMARK(encodeWithVistrel)->Apply(everyCase)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(encodeWithFfmpeg)->Apply(everyCase)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(recordWithVistrel)
    ->Apply(everyCase)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(recordWithFfmpeg)
    ->Apply(everyCase)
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
