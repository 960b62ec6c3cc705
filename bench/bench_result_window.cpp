// The result window for a 4K image handed over by another program: from the received bytes to
// the first paint of the window, with the recognised lines already known (the recognition
// itself is bench_ocr's).
#include "ocr/result/TextResultWindow.h"
#include "ocr/services/HandedImage.h"
#include "platform/ProcessMemory.h"
#include "support/RealisticScreenshot.h"

#include <QApplication>
#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

QByteArray& handedBytes() {
    static QByteArray bytes;
    return bytes;
}

OCRResult& knownResult() {
    static OCRResult result;
    return result;
}

void firstPaintOfAResultWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto decoded = decodeHandedImage(handedBytes());
        if (!std::holds_alternative<QImage>(decoded)) {
            state.SkipWithError("the image did not decode");
            return;
        }
        auto* window = new TextResultWindow(std::get<QImage>(decoded), knownResult());
        window->show();
        // What the screen gets first: every widget of the window drawn once.
        const QPixmap painted = window->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        state.PauseTiming();
        window->close();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(firstPaintOfAResultWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void prepare() {
    const QImage image = realisticScreenshot();
    QBuffer buffer(&handedBytes());
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Forty lines of text, as a page of a document would give.
    for (int i = 0; i < 40; ++i) {
        knownResult().lines.append({QStringLiteral("Line %1 of the recognised page").arg(i),
                                    YUpRect::fromOriginAndSize(200, 2000 - i * 48, 1600, 30),
                                    0.9f});
        knownResult().text += knownResult().lines.last().text + u'\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
