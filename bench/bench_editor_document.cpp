// The editor document's two costs that grow with use: a long undo history over many
// annotations, and building the display image of a full-size capture after a crop or turn.
#include "annotation/DisplayImage.h"
#include "annotation/EditorDocument.h"
#include "platform/ProcessMemory.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// Each step moves one of the annotations, as a drag on the canvas does, and records it.
void recordUndoSteps(benchmark::State& state) {
    const auto annotationCount = static_cast<int>(state.range(0));
    const auto stepCount = static_cast<int>(state.range(1));
    for (auto _ : state) {
        EditorDocument document(QImage(64, 64, QImage::Format_RGB32));
        QList<Annotation> marks;
        for (int i = 0; i < annotationCount; ++i)
            marks.append(Annotation(Annotation::Kind::rectangle, {1, 1}, {30, 30}));
        document.setAnnotations(marks);
        for (int step = 0; step < stepCount; ++step) {
            const EditorDocument::Snapshot before = document.makeSnapshot();
            QList<Annotation> moved = document.annotations();
            Annotation& mark = moved[step % annotationCount];
            mark.setStart({mark.start().x + 1, mark.start().y});
            document.setAnnotations(moved);
            document.pushUndo(before);
        }
        benchmark::DoNotOptimize(document.undoStack().size());
    }
    state.SetItemsProcessed(state.iterations() * stepCount);
}

void buildDisplayImage(benchmark::State& state) {
    QImage capture(3840, 2160, QImage::Format_ARGB32_Premultiplied);
    capture.fill(Qt::darkCyan);
    const YUpRect crop{100, 100, 3700, 2000};
    const auto rotation = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const QImage display = makeDisplayImage(capture, crop, rotation);
        benchmark::DoNotOptimize(display.constBits());
    }
}

} // namespace

BENCHMARK(recordUndoSteps)->Args({100, 1000})->Unit(benchmark::kMillisecond);
BENCHMARK(buildDisplayImage)->Arg(0)->Arg(90)->Arg(180)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
