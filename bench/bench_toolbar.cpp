// Opening a capture toolbar with all twenty items and drawing it at pixel ratio 2: cold
// (every glyph drawn from its paths) and warm (glyphs from the cache, as for every toolbar
// after the first). The warm case should stay within 10 ms, the budget of a toolbar that
// appears together with the selection.
#include "app/AppSettings.h"
#include "editor/toolbar/ModernToolbar.h"
#include "editor/toolbar/ToolbarIcons.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> settingsDir;
std::unique_ptr<UserDefaults> defaults;

void buildAndDraw(benchmark::State& state, bool cold) {
    const AppSettings settings(*defaults);
    for (auto _ : state) {
        if (cold)
            ToolbarIconCache::shared().clear();
        // Inside a surface, as the overlay holds it, so its shadow is drawn too.
        QWidget surface;
        auto* toolbar = new ModernToolbar(ModernToolbarMode::capture, settings, &surface);
        toolbar->setGeometry(QRect(QPoint(20, 20), toolbar->sizeHint()));
        surface.resize(toolbar->width() + 40, toolbar->height() + 40);
        QImage image(surface.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        surface.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_CaptureToolbarCold(benchmark::State& state) {
    buildAndDraw(state, true);
}
void BM_CaptureToolbarWarm(benchmark::State& state) {
    buildAndDraw(state, false);
}

BENCHMARK(BM_CaptureToolbarCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaptureToolbarWarm)->Unit(benchmark::kMillisecond);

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
