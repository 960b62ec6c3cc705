// The editor's text recognition as the user waits for it: from the recognition command to the
// text shown in the sidebar, for a 1080p capture full of text.
#include "editor/window/EditorWindowController.h"
#include "ocr/editor/EditorTextRecognition.h"
#include "ocr/sidebar/OCRSidebarView.h"
#include "platform/ProcessMemory.h"
#include "support/TextScreens.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

namespace {

QImage& capture() {
    static QImage image;
    return image;
}

void recognitionToSidebar(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        EditorWindowController* editor = EditorWindowController::show(capture());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        editor->startOCR(false);
        EditorTextRecognition& recognition = EditorTextRecognition::of(*editor);
        QElapsedTimer limit;
        limit.start();
        while (!(recognition.sidebarView() && editor->isSidebarShown()) && limit.elapsed() < 60'000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!recognition.sidebarView()) {
            state.SkipWithError("no text reached the sidebar");
            return;
        }
        benchmark::DoNotOptimize(recognition.sidebarView()->textArea()->toPlainText().size());
        state.PauseTiming();
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(recognitionToSidebar)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    EditorTextRecognition::install();
    // The progress and other messages need no screen of their own here.
    EditorWindowController::services().showProgress =
        [](const QString&, const std::optional<QRectF>&) { return QUuid::createUuid(); };
    EditorWindowController::services().hideProgress = [](const QUuid&) {};
    capture() = makeTextScreens().first().image;
    // The engines load once per run, before anything is measured.
    {
        EditorWindowController* warm = EditorWindowController::show(capture());
        warm->startOCR(false);
        EditorTextRecognition& recognition = EditorTextRecognition::of(*warm);
        while (!recognition.sidebarView())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        warm->close();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
