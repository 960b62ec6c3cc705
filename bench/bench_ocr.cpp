// Text recognition of generated 1080p and 4K screenshots: time per screenshot with warm
// engines, and accuracy beside the tesseract command line's on the same images in the same run,
// each group's figures printed beside the goals.
#include "ocr/OCRService.h"
#include "platform/ProcessMemory.h"
#include "support/CharacterErrors.h"
#include "support/OffscreenBenchmarkMain.h"
#include "support/ProcessFigures.h"
#include "support/TextScreens.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace {

QList<TextScreen>& screens() {
    static QList<TextScreen> made;
    return made;
}

OCRResult recognize(const QImage& image) {
    QFuture<OCRResult> future = OCRService::recognizeText(image);
    future.waitForFinished();
    // The program gives a recognition's free memory back at its event loop's next turn.
    QCoreApplication::processEvents();
    return future.result();
}

// CPU seconds of this process (every thread) or of its finished children: the machine is
// shared, so wall time alone says little.
double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct CommandLineRun {
    QString text;
    double seconds = 0;
    double cpu = 0;
    bool ran = false;
};

CommandLineRun runCommandLine(const QImage& image, const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("screen.png"));
    image.save(path);
    QProcess process;
    // Its OpenMP teams would fight the other processes of the machine; one thread, as ours.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = cpuSeconds(RUSAGE_CHILDREN);
    process.start(
        QStringLiteral("tesseract"),
        {path, QStringLiteral("stdout"), QStringLiteral("-l"), QStringLiteral("chi_sim+eng")});
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return {};
    return {QString::fromUtf8(process.readAllStandardOutput()), timer.nsecsElapsed() / 1e9,
            cpuSeconds(RUSAGE_CHILDREN) - cpuBefore, true};
}

double loadAverage() {
    double load = 0;
    return getloadavg(&load, 1) == 1 ? load : -1;
}

// With VISTREL_OCR_DUMP set to a folder, every screen, its truth and both readings are written
// there for a look at what went wrong.
void dumpReadings(const TextScreen& screen, const QString& ours, const QString& theirs) {
    const QString folder = qEnvironmentVariable("VISTREL_OCR_DUMP");
    if (folder.isEmpty())
        return;
    const QString stem = QDir(folder).filePath(QString(screen.name).replace(u' ', u'-'));
    screen.image.save(stem + QStringLiteral(".png"));
    const auto write = [&](const QString& suffix, const QString& text) {
        QFile file(stem + suffix);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    };
    write(QStringLiteral(".truth.txt"), screen.truth.join(u'\n'));
    write(QStringLiteral(".ours.txt"), ours);
    write(QStringLiteral(".cli.txt"), theirs);
}

// The process's peak resident memory while `work` runs, above what it held before the first
// recognition: what one recognition adds to a program, its screens aside.
template <typename Work> double peakAddedMb(double before, Work work) {
    const qint64 self = QCoreApplication::applicationPid();
    resetPeakResident(self);
    work();
    return peakResidentMb(self) - before;
}

// What one group of screens (one resolution) measured, beside the command line.
struct GroupFigures {
    CharacterErrors ours{}, theirs{};
    double seconds = 0, slowest = 0, cliSeconds = 0, cpu = 0, cliCpu = 0, largestPeak = 0;
    int screens = 0, won = 0;

    void add(const CharacterErrors& mine, const CharacterErrors& other, double time, double cliTime,
             double ourCpu, double theirCpu, double peak) {
        ours = {ours.inOrder + mine.inOrder, ours.orderFree + mine.orderFree,
                ours.found + mine.found};
        theirs = {theirs.inOrder + other.inOrder, theirs.orderFree + other.orderFree,
                  theirs.found + other.found};
        seconds += time;
        slowest = std::max(slowest, time);
        cliSeconds += cliTime;
        cpu += ourCpu;
        cliCpu += theirCpu;
        largestPeak = std::max(largestPeak, peak);
        ++screens;
        won += mine.inOrder < other.inOrder;
    }
};

bool isLarge(const TextScreen& screen) {
    return screen.image.width() > 1920;
}

void printGroup(const char* name, const GroupFigures& g, int threads) {
    if (g.screens == 0)
        return;
    const double n = g.screens;
    std::printf("%-34s %6.3f %6.3f %6.3f %6.2f %6.2f %5s | %7.3f %7.3f %7.3f %7.2f %7.2f\n", name,
                g.ours.inOrder / n, g.ours.orderFree / n, g.ours.found / n, g.seconds / n,
                g.cpu / n, "", g.theirs.inOrder / n, g.theirs.orderFree / n, g.theirs.found / n,
                g.cliSeconds / n, g.cliCpu / n);
    // The goals hold for a machine of 8 cores and one of 2; other counts are shown as measured.
    const char* meanGoal = threads >= 8 ? "<= 0.50 s" : threads == 2 ? "<= 1.00 s" : "-";
    const char* slowestGoal = threads >= 8 ? "<= 1.00 s" : "-";
    std::printf("  %s on %d threads: mean %.2f s (goal %s), slowest %.2f s (goal %s), "
                "better than the command line on %d of %d screens (goal all)\n",
                name, threads, g.seconds / n, meanGoal, g.slowest, slowestGoal, g.won, g.screens);
}

void compareAccuracy(int threads) {
    QTemporaryDir folder;
    const double before = residentMb(QCoreApplication::applicationPid());
    // The engines load outside the timed recognitions, but their memory counts.
    const double firstPeak = peakAddedMb(before, [] { recognize(screens().first().image); });
    GroupFigures groups[2];
    std::printf("%-34s %6s %6s %6s %6s %6s %5s | %7s %7s %7s %7s %7s\n", "screen", "cer", "free",
                "found", "sec", "cpu", "MB", "cli-cer", "cli-fr", "cli-fnd", "cli-sec", "cli-cpu");
    for (const TextScreen& screen : screens()) {
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = cpuSeconds(RUSAGE_SELF);
        OCRResult result;
        const double peak = peakAddedMb(before, [&] { result = recognize(screen.image); });
        const double seconds = timer.nsecsElapsed() / 1e9;
        const double cpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
        const CharacterErrors mine = measureCharacterErrors(screen.truth, result.text);
        const CommandLineRun cli = runCommandLine(screen.image, folder);
        const CharacterErrors other = measureCharacterErrors(screen.truth, cli.text);
        dumpReadings(screen, result.text, cli.text);
        std::printf(
            "%-34s %6.3f %6.3f %6.3f %6.2f %6.2f %5.0f | %7.3f %7.3f %7.3f %7.2f %7.2f%s%s\n",
            qPrintable(screen.name), mine.inOrder, mine.orderFree, mine.found, seconds, cpu, peak,
            other.inOrder, other.orderFree, other.found, cli.seconds, cli.cpu,
            mine.inOrder < other.inOrder ? "" : "  (not better than the command line)",
            cli.ran ? "" : "  (tesseract command line missing)");
        groups[isLarge(screen)].add(mine, other, seconds, cli.seconds, cpu, cli.cpu, peak);
    }
    printGroup("mean at 1920x1080", groups[0], threads);
    printGroup("mean at 3840x2160", groups[1], threads);
    std::printf("load average %.2f while measuring; MB: peak resident memory added by the "
                "recognition above the %.0f MB before the first one; the first (engines loading) "
                "%.0f MB; the largest at 1080p %.0f MB (goal <= 200 MB), at 4K %.0f MB\n\n",
                loadAverage(), before, firstPeak, std::max(firstPeak, groups[0].largestPeak),
                groups[1].largestPeak);
    std::fflush(stdout);
}

void recognizeScreen(benchmark::State& state) {
    const TextScreen& screen = screens()[state.range(0)];
    state.SetLabel(screen.name.toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(recognize(screen.image).lines.size());
}

} // namespace

int main(int argc, char** argv) {
    // The heaps as the program sets them up: the reading threads share one, so its memory and
    // its lock are measured as a user meets them.
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    return runOffscreenBenchmarks(argc, argv, [] {
        // VISTREL_OCR_SCALE=1 or 2 measures the 1080p or the 4K screens alone.
        const int only = qEnvironmentVariableIntValue("VISTREL_OCR_SCALE");
        for (const int scale : {1, 2})
            if (only == 0 || only == scale)
                screens() += makeTextScreens(scale) + makeHardTextScreens(scale);
        // VISTREL_OCR_SCREENS=chat measures the screens whose names hold that text alone.
        if (const QString named = qEnvironmentVariable("VISTREL_OCR_SCREENS"); !named.isEmpty())
            screens().removeIf([&](const TextScreen& s) { return !s.name.contains(named); });
        for (qsizetype i = 0; i < screens().size(); ++i)
            benchmark::RegisterBenchmark("recognizeScreen", recognizeScreen)
                ->Arg(int(i))
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3)
                ->UseRealTime();
        // VISTREL_OCR_THREADS=2 reads as a two-core machine would.
        int threads = std::min(QThread::idealThreadCount(), OCRService::kDefaultEngineThreads);
        if (const int asked = qEnvironmentVariableIntValue("VISTREL_OCR_THREADS"); asked > 0) {
            threads = asked;
            OCRService::setEngineThreads(threads);
        }
        // VISTREL_OCR_COMPARE=0 times the screens alone, as for a profile of one of them.
        if (qEnvironmentVariable("VISTREL_OCR_COMPARE") != QStringLiteral("0"))
            compareAccuracy(threads);
    });
}
