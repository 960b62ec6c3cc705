// Rebuilding the options panel and drawing it, as the editors do after every tool switch and
// committed change. The rebuild happens inside the click that caused it, so it should stay
// well within one frame (16 ms) for the widest layouts.
#include "annotation/EditorCanvasView.h"
#include "app/UserDefaults.h"
#include "editor/options/ToolOptionsPanel.h"
#include "editor/toolbar/ModernToolbar.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> settingsDir;
std::unique_ptr<UserDefaults> defaults;

void showAndDraw(benchmark::State& state, EditorCanvasTool tool) {
    EditorDocument document(QImage(640, 400, QImage::Format_RGB32));
    EditorCanvasView canvas(document, *defaults);
    QWidget window;
    window.resize(900, 600);
    auto* toolbar = new ModernToolbar(ModernToolbarMode::standaloneEditor, &window);
    toolbar->move(10, 10);
    window.show();
    ToolOptionsPanel panel(canvas, ToolOptionsPanel::Placement::childWidget, &window);
    canvas.setTool(tool);
    for (auto _ : state) {
        panel.show(tool, std::nullopt, toolbar, &window);
        QImage image(panel.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        panel.render(&image);
        benchmark::DoNotOptimize(image.constBits());
        // The dropped layout is deleted on the next turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void BM_RectangleOptions(benchmark::State& state) {
    showAndDraw(state, EditorCanvasTool::rectangle);
}
void BM_MosaicOptions(benchmark::State& state) {
    showAndDraw(state, EditorCanvasTool::mosaic);
}
void BM_WatermarkOptions(benchmark::State& state) {
    showAndDraw(state, EditorCanvasTool::watermark);
}

BENCHMARK(BM_RectangleOptions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MosaicOptions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WatermarkOptions)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Default preferences, whatever the user running the benchmark has chosen.
    settingsDir = std::make_unique<QTemporaryDir>();
    defaults = std::make_unique<UserDefaults>(settingsDir->filePath(QStringLiteral("s.json")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    defaults.reset();
    settingsDir.reset();
    return 0;
}
