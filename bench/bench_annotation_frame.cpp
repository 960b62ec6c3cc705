// One canvas frame of a busy document on a 5K capture, at fit-to-window size and zoomed to
// 400 %, with the renderer's caches warm (as on every redraw while the user drags), next to
// one plain copy of the capture measured in the same run.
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

// A 1600 x 900 view at `zoom`: 0.3125 fits the whole capture, 4 shows the part around the
// brush stroke. The view's background (the visible part of the capture at that scale, as a
// canvas keeps it) is blitted, then every annotation is drawn over it.
void annotationFrame(benchmark::State& state, double zoom) {
    const QList<Annotation> document = busyDocument();
    const QSize view(1600, 900);
    // The display point shown at the view's centre, and where the image lies on the view.
    const QPointF centre = zoom < 1 ? QPointF(captureWidth / 2.0, captureHeight / 2.0)
                                    : QPointF(3900, captureHeight - 2500.0); // y down
    const QRectF imageOnView(QPointF(view.width() / 2.0, view.height() / 2.0) - centre * zoom,
                             QSizeF(capture().size()) * zoom);
    const QRect shownPart =
        QRectF((QPointF(0, 0) - imageOnView.topLeft()) / zoom, QSizeF(view) / zoom)
            .toAlignedRect()
            .intersected(capture().rect());
    const QImage background =
        capture().copy(shownPart).scaled(view, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage frame(view, QImage::Format_ARGB32_Premultiplied);
    AnnotationRenderer renderer;
    const RenderTarget target{imageOnView, QSizeF(capture().size())};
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
BENCHMARK_CAPTURE(annotationFrame, fit, 0.3125)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(annotationFrame, zoom400, 4.0)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runOffscreenBenchmarks(argc, argv, [] { capture(); });
}
