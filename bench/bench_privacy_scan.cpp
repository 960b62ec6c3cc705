// The privacy check of a 1080p screenshot holding text with personal data and a photo with two
// faces, run off the main thread as the review panel runs it. Target: at most 2 s a scan.
#include "privacy/PrivacyScanner.h"
#include "support/OffscreenBenchmarkMain.h"
#include "support/TextScreens.h"

#include <QFont>
#include <QPainter>
#include <QtConcurrentRun>

#include <benchmark/benchmark.h>

namespace {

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

void scanScreenshot(benchmark::State& state) {
    qsizetype findings = 0;
    for (auto _ : state) {
        QFuture<PrivacyScanner::ScanResult> scan =
            QtConcurrent::run([] { return PrivacyScanner::scan(screenshot()); });
        findings = scan.result().findings.size();
    }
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

} // namespace

BENCHMARK(scanScreenshot)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(detectFacesOnly)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(recognizeLinesOnly)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv) {
    return runOffscreenBenchmarks(argc, argv, [] { screenshot() = makeScreenshot(); });
}
