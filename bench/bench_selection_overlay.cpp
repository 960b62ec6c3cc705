// One paint of the 3840 × 2160 selection overlay while the pointer drags, as the window's
// backing store receives it: the area that changed since the last pointer move, painted over
// the previous frame. Budget: 8 ms per paint, so a drag keeps up with a 120 Hz pointer. The
// full-screen paint (the first frame, or a window uncovered) is measured beside it.
#include "capture/SelectionView.h"
#include "support/RealisticScreenshot.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QRectF screen(0, 0, 3840, 2160);

void send(QWidget* widget, QEvent::Type type, const QPointF& p) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, p, p, button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QImage backingStore() {
    QImage frame(screen.size().toSize(), QImage::Format_RGB32);
    frame.fill(Qt::black);
    return frame;
}

// Each iteration moves the pointer 6 points and paints what changed.
void dragPaint(benchmark::State& state, bool moveSelection) {
    SelectionView view(realisticScreenshot(), screen);
    QImage frame = backingStore();
    {
        QPainter painter(&frame);
        view.paintInto(painter, QRegion(screen.toAlignedRect()));
    }
    if (moveSelection) {
        send(&view, QEvent::MouseButtonPress, {800, 500});
        send(&view, QEvent::MouseMove, {2800, 1600});
        send(&view, QEvent::MouseButtonRelease, {2800, 1600});
        send(&view, QEvent::MouseButtonPress, {1800, 1000});
    } else {
        send(&view, QEvent::MouseButtonPress, {400, 300});
    }
    qreal step = 0;
    for (auto _ : state) {
        step = std::fmod(step + 6, 600);
        const SelectionScene before = view.scene();
        const QPointF p = moveSelection ? QPointF(1500 + step, 900 + step / 2)
                                        : QPointF(2600 + step, 1500 + step / 2);
        send(&view, QEvent::MouseMove, p);
        const QRegion changed = SelectionScene::changedRegion(before, view.scene(), screen);
        QPainter painter(&frame);
        painter.setClipRegion(changed);
        view.paintInto(painter, changed);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void BM_OverlayPaintWhileDrawingABand(benchmark::State& state) {
    dragPaint(state, false);
}
void BM_OverlayPaintWhileMovingASelection(benchmark::State& state) {
    dragPaint(state, true);
}

void BM_OverlayFullPaint(benchmark::State& state) {
    SelectionView view(realisticScreenshot(), screen);
    send(&view, QEvent::MouseButtonPress, {400, 300});
    send(&view, QEvent::MouseMove, {2600, 1500});
    QImage frame = backingStore();
    for (auto _ : state) {
        QPainter painter(&frame);
        view.paintInto(painter, QRegion(screen.toAlignedRect()));
        benchmark::DoNotOptimize(frame.constBits());
    }
}

BENCHMARK(BM_OverlayPaintWhileDrawingABand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlayPaintWhileMovingASelection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlayFullPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolbar of a committed selection reads preferences: the defaults, not the user's.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
