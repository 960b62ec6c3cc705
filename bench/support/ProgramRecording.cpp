/*
 * Takes a running program from its settings to a finished recording and gathers the figures of
 * that recording. The program is told to record, the recorder is found by searching the program's
 * children in /proc, and its process id is handed back for a RecorderWatch to sample until it
 * ends. Once the movie is written, ffprobe counts its frames and reads its length. The watch keeps
 * the highest figures it has seen, because /proc shows nothing of a process that is gone.
 */
#include "support/ProgramRecording.h"

#include "support/ProcessFigures.h"
#include "support/ProgramDriving.h"

#include "recording/RecorderProcessLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>
#include <thread>

namespace {

constexpr QSize screenSize(3840, 2160);
constexpr auto sampleInterval = std::chrono::milliseconds(100);

// Resolves the link to the real path, so two processes compare equal when they run the same file.
// The result is empty when the link cannot be resolved, as for a process that has ended.
QString executableOf(qint64 pid) {
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath();
}

// Whether the process runs in the recorder's mode. A child just spawned shares the program's
// memory until it starts the executable anew, and its figures are the program's then (its
// peak, 200 MB, was read as the recorder's in some runs).
bool runsAsRecorder(qint64 pid) {
    // The arguments in cmdline are separated by NUL bytes, so splitting there compares whole
    // arguments and a longer one that merely contains the text does not match.
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return file.open(QIODevice::ReadOnly) &&
           file.readAll().split('\0').contains(QByteArray(recorderProcessArgument));
}

// A child of the program that runs the program's own executable in the recorder's mode: its
// recorder.
qint64 recorderOf(qint64 program) {
    const QString executable = executableOf(program);
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(program));
    // Linux lists children per thread, under the thread that created them, so every thread of the
    // program has to be searched.
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/children")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : file.readAll().split(' ')) {
            // The list is separated by spaces and may end in one; the empty piece after it
            // converts to 0 and is dropped by the test below.
            const qint64 pid = child.trimmed().toLongLong();
            if (pid > 0 && executableOf(pid) == executable && runsAsRecorder(pid))
                return pid;
        }
    }
    return 0;
}

} // namespace

bool writeProgramSettings(const RunningProgram& program, const RecordingCase& c,
                          const QString& videos) {
    const QString folder = QDir(program.folder("XDG_CONFIG_HOME")).filePath("vistrel");
    QJsonObject settings{
        {"recordingCodec", c.codec == RecordingCodec::hevc ? "hevc" : "h264"},
        {"recordingContainer", "mp4"},
        {"recordSystemAudio", false},
        {"recordMicrophone", false},
        {"recordingFinishedAction", "none"},
        {"videoSaveDirectoryBookmark", videos},
    };
    QFile file(QDir(folder).filePath("settings.json"));
    // The folder is made first, since opening a file for writing does not create the folders above
    // it.
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) &&
           file.write(QJsonDocument(settings).toJson()) > 0;
}

qint64 startRecording(const RunningProgram& program, QSize size) {
    if (size == screenSize) {
        program.handOver({QStringLiteral("start-recording")});
    } else {
        program.handOver({QStringLiteral("record-region")});
        // The picker shows when the program gets to it: dragged until a recorder starts.
        for (int attempt = 0; attempt < 20 && recorderOf(program.pid()) == 0; ++attempt) {
            settle(1000);
            dragPointer(QPoint(0, 0), QPoint(size.width(), size.height()));
            waitFor([&] { return recorderOf(program.pid()) != 0; }, 2000);
        }
    }
    qint64 recorder = 0;
    // The assignment inside the condition keeps the id from the last look, so a timeout leaves 0.
    waitFor([&] { return (recorder = recorderOf(program.pid())) != 0; }, 60'000);
    return recorder;
}

RecorderWatch::RecorderWatch(qint64 pid)
    : pid_(pid)
    , begin_(std::chrono::steady_clock::now())
    , last_(begin_) {}

bool RecorderWatch::sample() {
    const double cpu = cpuSecondsOf(pid_);
    const double peak = peakResidentMb(pid_);
    // Checked after both readings, so figures taken while the process was ending are thrown away
    // and the earlier maxima stay.
    if (cpu < 0 || peak < 0 || hasEnded(pid_))
        return false;
    cpuSeconds_ = std::max(cpuSeconds_, cpu);
    peakMb_ = std::max(peakMb_, peak);
    // The whole breakdown is replaced at once, so its parts belong to one moment and add up to a
    // total that was really seen.
    if (const ResidentKinds now = residentKinds(pid_); now.total() > fullest_.total())
        fullest_ = now;
    last_ = std::chrono::steady_clock::now();
    return true;
}

void RecorderWatch::sampleFor(std::chrono::seconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    // Ends early when the process does, as sample() then returns false.
    while (std::chrono::steady_clock::now() < end && sample())
        std::this_thread::sleep_for(sampleInterval);
}

void RecorderWatch::sampleUntilEnded() {
    while (sample())
        std::this_thread::sleep_for(sampleInterval);
}

double RecorderWatch::seconds() const {
    return std::chrono::duration<double>(last_ - begin_).count();
}

double MovieTimes::droppedPercent() const {
    // 10 seconds make 300 ticks; with 285 frames, 15 are missing and the result is 5. More frames
    // than ticks gives 0, as does a movie without a length.
    const double ticks = seconds * 30;
    return ticks <= 0 ? 0 : std::max(0.0, 100 * (ticks - frames) / ticks);
}

MovieTimes movieTimes(const QString& movie) {
    QProcess probe;
    probe.start("ffprobe",
                {"-v", "error", "-select_streams", "v:0", "-count_packets", "-show_entries",
                 "stream=nb_read_packets,duration", "-of", "default=noprint_wrappers=1", movie});
    probe.waitForFinished(120000);
    MovieTimes times;
    // Each line is a key and a value, read in whatever order they come; 16 and 9 are the lengths
    // of the two prefixes. Without output from ffprobe both fields stay 0.
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        if (line.startsWith("nb_read_packets="))
            times.frames = line.mid(16).toInt();
        else if (line.startsWith("duration="))
            times.seconds = line.mid(9).toDouble();
    }
    return times;
}
