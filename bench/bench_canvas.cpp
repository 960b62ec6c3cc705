// The editor canvas painting a busy 5K document: a whole repaint at fit-to-window zoom with
// warm caches, and the partial repaint while a rectangle is drawn at 400 %. After the last
// canvas goes, the resident memory of the process is reported.
#include "annotation/CanvasPointerInteraction.h"
#include "annotation/EditorCanvasView.h"
#include "app/UserDefaults.h"
#include "platform/ProcessMemory.h"
#include "support/BusyDocument.h"
#include "support/RealisticScreenshot.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QSize viewSize(1600, 900);

struct CanvasUnderTest {
    CanvasUnderTest()
        : document(realisticScreenshot({5120, 2880}))
        , defaults(settingsDir.filePath(QStringLiteral("settings.json")))
        , canvas(document, defaults)
        , frame(viewSize, QImage::Format_ARGB32_Premultiplied) {
        document.setAnnotations(busyDocument());
        canvas.resize(viewSize);
        canvas.zoomToFit();
    }

    void paint(const QRegion& region) {
        canvas.render(&frame, region.boundingRect().topLeft(), region);
    }

    QTemporaryDir settingsDir;
    EditorDocument document;
    UserDefaults defaults;
    EditorCanvasView canvas;
    QImage frame;
};

// One canvas for the repaint figures: Google Benchmark calls each function several times, and
// building a 5K document each time would swamp a profile of the painting.
std::unique_ptr<CanvasUnderTest>& sharedCanvasSlot() {
    static std::unique_ptr<CanvasUnderTest> test;
    return test;
}

CanvasUnderTest& sharedCanvas() {
    if (!sharedCanvasSlot())
        sharedCanvasSlot() = std::make_unique<CanvasUnderTest>();
    return *sharedCanvasSlot();
}

void repaintAtFit(benchmark::State& state) {
    CanvasUnderTest& test = sharedCanvas();
    test.canvas.zoomToFit();
    const QRegion whole(QRect(QPoint(), viewSize));
    test.paint(whole); // scales the picture and fills the mosaic and glyph caches
    for (auto _ : state) {
        test.paint(whole);
        benchmark::DoNotOptimize(test.frame.constBits());
    }
}

// The first repaint after a committed edit: the marks are drawn again over the scaled picture,
// with the mosaic filters and the picture's scaled copy still warm.
void repaintAfterAnEdit(benchmark::State& state) {
    CanvasUnderTest& test = sharedCanvas();
    test.canvas.zoomToFit();
    const QRegion whole(QRect(QPoint(), viewSize));
    test.paint(whole);
    QList<Annotation> marks = test.document.annotations();
    int step = 0;
    for (auto _ : state) {
        marks[0].setLineWidth(4 + (++step % 2));
        test.document.setAnnotations(marks);
        test.paint(whole);
        benchmark::DoNotOptimize(test.frame.constBits());
    }
}

// The gesture's last step: the rectangle grows by a few pixels and only the part of the view
// around it is painted again.
void repaintWhileDrawingAt400(benchmark::State& state) {
    CanvasUnderTest& test = sharedCanvas();
    test.canvas.setZoom(4, YUpPoint{800, 450});
    test.canvas.setTool(EditorCanvasTool::rectangle);
    const YUpPoint start = test.canvas.widgetPointToDisplay(QPointF(500, 300));
    test.paint(QRegion(QRect(QPoint(), viewSize)));
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 50;
        CanvasDrawState drawing;
        drawing.isCreating = true;
        drawing.dragStart = start;
        drawing.dragCurrent = test.canvas.widgetPointToDisplay(QPointF(700 + step, 500 + step));
        test.canvas.setDrawState(drawing);
        const QRect damage = QRectF(QPointF(500, 300), QPointF(700 + step, 500 + step))
                                 .toAlignedRect()
                                 .adjusted(-40, -40, 40, 40);
        test.paint(QRegion(damage));
        benchmark::DoNotOptimize(test.frame.constBits());
    }
    test.canvas.setDrawState({});
    test.canvas.setTool(EditorCanvasTool::select);
}

// One frame of moving a mark with the select tool at fit: a drag event, then the whole view
// painted again, as the canvas asks for after each move.
void repaintWhileMovingAMark(benchmark::State& state) {
    CanvasUnderTest& test = sharedCanvas();
    test.canvas.zoomToFit();
    test.canvas.setTool(EditorCanvasTool::select);
    const Annotation& first = test.document.annotations().front();
    const YUpPoint grab =
        first.kind() == Annotation::Kind::line || first.kind() == Annotation::Kind::arrow
            ? first.start()
            : YUpPoint{first.bounds().midX(), first.bounds().midY()};
    const YUpPoint grabView = test.canvas.displayPointToView(grab);
    const QRegion whole(QRect(QPoint(), viewSize));
    test.paint(whole);
    CanvasPointerInteraction& pointer = test.canvas.pointer();
    pointer.press({grabView});
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 50;
        pointer.drag({{grabView.x + step, grabView.y + step}});
        test.paint(whole);
        benchmark::DoNotOptimize(test.frame.constBits());
    }
    pointer.release({grabView});
    test.document.undo();
}

long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

// Opens a canvas, paints it, closes it: the figure is what stays resident afterwards.
void residentAfterLastCanvas(benchmark::State& state) {
    sharedCanvasSlot().reset();
    long before = 0;
    long after = 0;
    for (auto _ : state) {
        before = residentKilobytes();
        {
            CanvasUnderTest test;
            test.paint(QRegion(QRect(QPoint(), viewSize)));
        }
        QCoreApplication::processEvents();
        after = residentKilobytes();
    }
    state.counters["rss_before_MB"] = static_cast<double>(before) / 1024;
    state.counters["rss_after_MB"] = static_cast<double>(after) / 1024;
}

} // namespace

BENCHMARK(repaintAtFit)->Unit(benchmark::kMillisecond);
BENCHMARK(repaintAfterAnEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(repaintWhileDrawingAt400)->Unit(benchmark::kMillisecond);
BENCHMARK(repaintWhileMovingAMark)->Unit(benchmark::kMillisecond);
BENCHMARK(residentAfterLastCanvas)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
