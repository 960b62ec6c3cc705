// How long a screen recording takes to start, from the making of the recorder until frames are
// being captured (its start returns then), 1920x1080 of a 4K screen with the system's sound and
// the microphone. The program makes the recorder first, before it checks the microphone and,
// for a region, waits 150 ms for the picker to leave the screen: a recorder process gets ready
// during that time.
//   startRecording/recorder:0  the recorder in this process, with its encoders linked in (the
//                              program's old way, and a lower bound of it: the program loaded
//                              the encoders' library on the first recording after each 30 s
//                              idle)
//   startRecording/recorder:1  the recorder process the program starts for each recording: the
//                              `vistrel` command, its recorder library and the encoders'
//                              library loaded anew every time
//   startRecording/recorder:2  the same, timed from the end of the 150 ms a region recording
//                              waits for the picker to leave the screen: what a user waits for
//                              in addition to that
// Run it under tools/x11-session.
#include "platform/ScreenSource.h"
#include "recording/LeftoverRecordings.h"
#include "recording/RecordingProcesses.h"
#include "recording/RecordingStart.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

namespace {

DisplayInfo display;

ScreenRecorder::StartRequest fullHdRegion() {
    ScreenRecorder::StartRequest request;
    request.display = display;
    request.sourceRect = QRectF(0, 0, 1920, 1080);
    request.width = 1920;
    request.height = 1080;
    request.systemAudio = true;
    request.microphone = true;
    return request;
}

void startRecording(benchmark::State& state) {
    const bool inOwnProcess = state.range(0) != 0;
    const bool afterRegionSettles = state.range(0) == 2;
    for (auto _ : state) {
        QString problem;
        const auto folder = makeRecordingFolder(recordingsFolder(), &problem);
        if (!folder) {
            state.SkipWithError(problem.toStdString().c_str());
            return;
        }
        const QString path = QDir(*folder).filePath(QStringLiteral("movie.mp4"));
        auto begin = std::chrono::steady_clock::now();
        auto recording =
            inOwnProcess
                ? makeScreenRecordingProcess(QStringLiteral(VISTREL_BINARY), path,
                                             RecordingCodec::h264, RecordingContainer::mp4)
                : makeInProcessScreenRecording(path, RecordingCodec::h264, RecordingContainer::mp4);
        if (afterRegionSettles) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            begin = std::chrono::steady_clock::now();
        }
        const auto failure = recording->start(fullHdRegion());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        if (failure) {
            state.SkipWithError(failure->toStdString().c_str());
            return;
        }
        (void)recording->stop();
        recording.reset();
        QDir(*folder).removeRecursively();
    }
}
BENCHMARK(startRecording)
    ->ArgName("recorder")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // The recordings go to a folder of the benchmark's own; the recorder process looks there too.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    const auto displays = createScreenSource()->displays();
    if (displays.isEmpty())
        return 1;
    display = displays.front();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
