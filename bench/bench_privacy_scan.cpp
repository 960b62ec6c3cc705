// The privacy check of 1080p screenshots, run off the main thread as the review panel runs it:
// names found of those shown and false names on chat, contact, form and menu screenshots, with
// the time of a first check (its engines loaded) and of the next one (the engines a check keeps),
// and the peak memory each check adds. Targets: at most 2 s a scan, peak at most 300 MB.
#include "ocr/OCRService.h"
#include "privacy/PrivacyScanner.h"
#include "support/OffscreenBenchmarkMain.h"
#include "support/PeopleScreens.h"
#include "support/ProcessFigures.h"
#include "support/TextScreens.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QtConcurrentRun>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double kTargetSeconds = 2.0;
constexpr double kTargetPeakMb = 300;

QImage& screenshot() {
    static QImage image;
    return image;
}

// A chat-like window with contact details and a photo of the same person twice.
QImage makeScreenshot() {
    QImage image(1920, 1080, QImage::Format_RGB32);
    const QList<TextScreen> screens = makeTextScreens();
    QPainter painter(&image);
    painter.drawImage(QRect(0, 0, 1920, 1080), screens.isEmpty() ? image : screens.first().image);
    const QImage photo(QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/astronaut.png"));
    painter.drawImage(QRect(1100, 80, 360, 360), photo);
    painter.drawImage(QRect(1500, 80, 360, 360), photo);
    painter.fillRect(QRect(1100, 500, 760, 300), Qt::white);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(26);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(1120, 550), QStringLiteral("姓名：张三  电话：13812345678"));
    painter.drawText(QPoint(1120, 610), QStringLiteral("邮箱：zhang.san@example.com"));
    painter.drawText(QPoint(1120, 670), QStringLiteral("卡号：6222 0212 3456 7894"));
    painter.drawText(QPoint(1120, 730), QStringLiteral("身份证：11010519491231002X"));
    return image;
}

// On the recognitions' threads, as the review panel runs it: never on Qt's shared pool.
PrivacyScanner::ScanResult scanOffMainThread(const QImage& image) {
    return QtConcurrent::run(&OCRService::recognitionThreads(),
                             [&image] { return PrivacyScanner::scan(image); })
        .result();
}

// Lets the release a check asks for run (timed on the main thread's event loop), until its
// engines are gone and their memory given back: the next check loads its engines again.
void dropTextEngines() {
    QEventLoop loop;
    QTimer poll;
    bool gone = false;
    poll.callOnTimeout([&] {
        // One more turn after the engines went, for the queued release of the heap.
        if (gone)
            loop.quit();
        gone = OCRService::loadedEngineCount() == 0;
    });
    poll.start(20);
    loop.exec();
}

int namesFound(const PrivacyScanner::ScanResult& result, const PeopleScreen& screen,
               int& falseNames) {
    QStringList names;
    for (const PrivacyFinding& finding : result.findings) {
        if (finding.kind == PrivacyFinding::Kind::name)
            names.append(finding.value);
    }
    int hits = 0;
    for (const QString& name : screen.names)
        hits += names.contains(name);
    falseNames = 0;
    for (const QString& name : names)
        falseNames += !screen.names.contains(name);
    return hits;
}

double secondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

void scanScreenshot(benchmark::State& state) {
    qsizetype findings = 0;
    for (auto _ : state)
        findings = scanOffMainThread(screenshot()).findings.size();
    state.counters["findings"] = double(findings);
}

// The two halves apart, to see which one a slow scan spends its time in.
void detectFacesOnly(benchmark::State& state) {
    const PrivacyScanner::Detectors system = PrivacyScanner::systemDetectors();
    for (auto _ : state) {
        QList<QRect> faces;
        QString error;
        benchmark::DoNotOptimize(system.faces(screenshot(), faces, error));
    }
}

void recognizeLinesOnly(benchmark::State& state) {
    const PrivacyScanner::Detectors system = PrivacyScanner::systemDetectors();
    for (auto _ : state) {
        QList<RecognisedLine> lines;
        QString error;
        benchmark::DoNotOptimize(system.lines(screenshot(), lines, error));
    }
}

// One line per screenshot: names found of those shown, false names, the time of a first check
// (no engines loaded) and of the same check right after (the engines the first one kept), and
// the peak resident memory each added to what the process held before the first check.
void reportNames() {
    const qint64 self = QCoreApplication::applicationPid();
    // Short, so that dropTextEngines need not wait for the check's usual hold.
    OCRService::setEngineIdleRelease(std::chrono::milliseconds(100));
    // Drawn before the baseline: the screens' pixels and fonts are no part of a check.
    const QList<PeopleScreen> screens = peopleScreens();
    const double before = residentMb(self);
    std::printf("%-22s %8s %6s %7s %7s %8s %8s\n", "screen", "names", "false", "1st sec", "2nd sec",
                "1st MB", "2nd MB");
    int found = 0;
    int present = 0;
    int wrong = 0;
    double slowest = 0;
    double slowestNext = 0;
    double largestPeak = 0;
    double largestNextPeak = 0;
    for (const PeopleScreen& screen : screens) {
        dropTextEngines();
        resetPeakResident(self);
        PrivacyScanner::ScanResult result;
        const double first = secondsOf([&] { result = scanOffMainThread(screen.image); });
        const double firstPeak = peakResidentMb(self) - before;
        // A next check comes some seconds later, once the first one's extra engines are gone.
        QThread::sleep(1);
        resetPeakResident(self);
        const double next =
            secondsOf([&] { benchmark::DoNotOptimize(scanOffMainThread(screen.image)); });
        const double nextPeak = peakResidentMb(self) - before;
        int falseNames = 0;
        const int hits = namesFound(result, screen, falseNames);
        std::printf("%-22s %4d/%-3d %6d %7.2f %7.2f %8.0f %8.0f\n", qPrintable(screen.title), hits,
                    int(screen.names.size()), falseNames, first, next, firstPeak, nextPeak);
        found += hits;
        present += int(screen.names.size());
        wrong += falseNames;
        slowest = std::max(slowest, first);
        slowestNext = std::max(slowestNext, next);
        largestPeak = std::max(largestPeak, firstPeak);
        largestNextPeak = std::max(largestNextPeak, nextPeak);
    }
    std::printf("%-22s %4d/%-3d %6d %7.2f %7.2f %8.0f %8.0f   goals: all names, no false ones, "
                "<= %.0f s, <= %.0f MB\n",
                "all (slowest, largest)", found, present, wrong, slowest, slowestNext, largestPeak,
                largestNextPeak, kTargetSeconds, kTargetPeakMb);
    std::fflush(stdout);
    OCRService::setEngineIdleRelease(OCRService::kEngineIdleRelease);
}

} // namespace

BENCHMARK(scanScreenshot)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(detectFacesOnly)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(recognizeLinesOnly)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv) {
    return runOffscreenBenchmarks(argc, argv, [] {
        reportNames();
        screenshot() = makeScreenshot();
    });
}
