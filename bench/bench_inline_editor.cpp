// The in-place editor on a 4K capture at pixel ratio 2: opening it over a selection (the crop,
// the toolbar, the first frame of the canvas) and one step of a handle drag with twenty marks
// (the document restored and cropped anew, the canvas refitted and drawn). A step should stay
// within a frame (16 ms) so the selection follows the pointer.
#include "annotation/EditorCanvasView.h"
#include "app/AppSettings.h"
#include "app/HotKeyStore.h"
#include "editor/inline/InlineCaptureEditorController.h"
#include "platform/ProcessMemory.h"
#include "support/RealisticScreenshot.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> settingsDir;
std::unique_ptr<UserDefaults> defaults;
std::unique_ptr<AppSettings> settings;
std::unique_ptr<HotKeyStore> hotKeys;
QImage screenshot;

const QRectF screen(0, 0, 1920, 1080);

InlineEditorRequest request(QWidget& host) {
    InlineEditorRequest r;
    r.host = &host;
    r.fullImage = screenshot;
    r.screen = screen;
    r.selection = QRectF(300, 200, 1200, 700);
    r.initialTool = EditorCanvasTool::rectangle;
    return r;
}

InlineEditorServices services() {
    InlineEditorServices s = InlineEditorServices::defaults();
    s.settings = settings.get();
    s.hotKeys = hotKeys.get();
    return s;
}

// The canvas's frame as the screen would get it.
void drawCanvas(EditorCanvasView& canvas) {
    QImage frame(canvas.size() * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    canvas.render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
}

void BM_OpenInlineEditor(benchmark::State& state) {
    QWidget host;
    host.resize(1920, 1080);
    for (auto _ : state) {
        InlineCaptureEditorController* editor = openInlineCaptureEditor(request(host), services());
        drawCanvas(*editor->canvas());
        delete editor;
    }
}

void BM_HandleDragStep(benchmark::State& state) {
    QWidget host;
    host.resize(1920, 1080);
    InlineCaptureEditorController* editor = openInlineCaptureEditor(request(host), services());
    QList<Annotation> marks;
    for (int i = 0; i < 20; ++i) {
        const double x = 100 + i * 110;
        marks.append(Annotation(Annotation::Kind::rectangle, {x, 200}, {x + 80, 600}));
    }
    editor->document().setAnnotations(marks);
    int step = 0;
    for (auto _ : state) {
        // Back and forth, so that marks leave and come back as in a real drag.
        const double right = 1500 - (step++ % 40) * 15;
        editor->handleSelectionResize(QRectF(300, 200, right - 300, 700));
        drawCanvas(*editor->canvas());
    }
    editor->finishSelectionResize();
    delete editor;
}

BENCHMARK(BM_OpenInlineEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandleDragStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // As the program does: image-sized blocks stay in the heap between captures.
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    settingsDir = std::make_unique<QTemporaryDir>();
    defaults = std::make_unique<UserDefaults>(settingsDir->filePath(QStringLiteral("s.json")));
    settings = std::make_unique<AppSettings>(*defaults);
    hotKeys = std::make_unique<HotKeyStore>(*defaults);
    screenshot = realisticScreenshot({3840, 2160});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    hotKeys.reset();
    return 0;
}
