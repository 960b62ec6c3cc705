// The privacy check of 1080p screenshots, run off the main thread as the review panel runs it:
// names found of those shown and false names on chat, contact, form and menu screenshots, with
// the time and the peak memory each scan adds. Targets: at most 2 s a scan, peak at most 300 MB.
#include "privacy/PrivacyScanner.h"
#include "support/OffscreenBenchmarkMain.h"
#include "support/PeopleScreens.h"
#include "support/ProcessFigures.h"
#include "support/TextScreens.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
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

PrivacyScanner::ScanResult scanOffMainThread(const QImage& image) {
    return QtConcurrent::run([&image] { return PrivacyScanner::scan(image); }).result();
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

// One line per screenshot: names found of those shown, false names, time, and the peak
// resident memory the scan added to what the process held before the first scan.
void reportNames() {
    const qint64 self = QCoreApplication::applicationPid();
    const double before = residentMb(self);
    std::printf("%-22s %8s %6s %7s %8s\n", "screen", "names", "false", "sec", "peak MB");
    int found = 0;
    int present = 0;
    int wrong = 0;
    double slowest = 0;
    double largestPeak = 0;
    for (const PeopleScreen& screen : peopleScreens()) {
        resetPeakResident(self);
        QElapsedTimer timer;
        timer.start();
        const PrivacyScanner::ScanResult result = scanOffMainThread(screen.image);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const double peak = peakResidentMb(self) - before;
        QStringList names;
        for (const PrivacyFinding& finding : result.findings) {
            if (finding.kind == PrivacyFinding::Kind::name)
                names.append(finding.value);
        }
        int hits = 0;
        for (const QString& name : screen.names)
            hits += names.contains(name);
        int falseNames = 0;
        for (const QString& name : names)
            falseNames += !screen.names.contains(name);
        std::printf("%-22s %4d/%-3d %6d %7.2f %8.0f\n", qPrintable(screen.title), hits,
                    int(screen.names.size()), falseNames, seconds, peak);
        found += hits;
        present += int(screen.names.size());
        wrong += falseNames;
        slowest = std::max(slowest, seconds);
        largestPeak = std::max(largestPeak, peak);
    }
    std::printf("%-22s %4d/%-3d %6d %7.2f %8.0f   goals: all names, no false ones, <= %.0f s, "
                "<= %.0f MB\n",
                "all (slowest, largest)", found, present, wrong, slowest, largestPeak,
                kTargetSeconds, kTargetPeakMb);
    std::fflush(stdout);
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
