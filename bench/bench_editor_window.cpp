// Opening the editor window on a 4K screenshot until its first frame is drawn, and opening the
// emoji popover. Both answer a click or a hot key, so both should stay well under 100 ms.
#include "editor/emoji/EmojiPicker.h"
#include "editor/window/EditorWindowController.h"
#include "support/RealisticScreenshot.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

QImage screenshot;

void drawOnce(QWidget& widget) {
    QImage frame(widget.size(), QImage::Format_ARGB32_Premultiplied);
    widget.render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
}

void BM_OpenEditorWindow4K(benchmark::State& state) {
    for (auto _ : state) {
        EditorWindowController* editor = EditorWindowController::show(screenshot);
        drawOnce(*editor->window());
        state.PauseTiming();
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_OpenEmojiPicker(benchmark::State& state) {
    QWidget window;
    window.resize(1180, 700);
    auto* anchor = new QWidget(&window);
    anchor->setGeometry(400, 12, 34, 34);
    window.show();
    for (auto _ : state) {
        EmojiPicker picker;
        picker.show(anchor, {});
        drawOnce(window);
        state.PauseTiming();
        picker.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_OpenEditorWindow4K)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEmojiPicker)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Default preferences, whatever the user running the benchmark has chosen.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    screenshot = realisticScreenshot();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
