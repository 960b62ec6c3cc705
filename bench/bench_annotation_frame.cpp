// One canvas frame of a busy document on a 5K capture at fit-to-window size, with the
// renderer's caches warm (as on every redraw while the user drags), next to one plain copy
// of the capture measured in the same run.
#include "annotation/AnnotationRenderer.h"
#include "support/BusyDocument.h"
#include "support/OffscreenBenchmarkMain.h"
#include "support/PlainCopy.h"
#include "support/RealisticScreenshot.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int captureWidth = 5120;
constexpr int captureHeight = 2880;

const QImage& capture() {
    static const QImage image = realisticScreenshot({captureWidth, captureHeight});
    return image;
}

void copyCapture(benchmark::State& state) {
    measurePlainCopy(state, capture());
}

// A 1600 x 900 view: the capture at fit-to-window size (zoom 0.3125). The view's background
// (the capture already scaled once, as a canvas keeps it) is blitted, then every annotation
// is drawn over it.
void annotationFrame(benchmark::State& state) {
    const QList<Annotation> document = busyDocument();
    const QSize view(1600, 900);
    const QImage background = capture().scaled(view, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage frame(view, QImage::Format_ARGB32_Premultiplied);
    AnnotationRenderer renderer;
    const RenderTarget target{QRectF(QPointF(0, 0), QSizeF(view)), QSizeF(capture().size())};
    const auto drawFrame = [&] {
        QPainter painter(&frame);
        painter.drawImage(0, 0, background);
        renderer.drawAll(painter, document, capture(), target);
    };
    drawFrame(); // fills the mosaic cache and the glyph caches
    for (auto _ : state) {
        drawFrame();
        benchmark::DoNotOptimize(frame.constBits());
    }
}

} // namespace

BENCHMARK(copyCapture)->Unit(benchmark::kMillisecond);
BENCHMARK(annotationFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runOffscreenBenchmarks(argc, argv, [] { capture(); });
}
