// Image export on a full 4K capture with 20 annotations: flattening, the copy (flatten and
// PNG, the clipboard's road), each format at quality 0.9, and the PNG zlib level a copy uses
// against its neighbours. Read the times against bench_image_copy.
#include "annotation/EditorDocument.h"
#include "editor/FlattenedImage.h"
#include "imaging/ImageEncoding.h"
#include "platform/ProcessMemory.h"

#include "support/RealisticScreenshot.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>

#include <benchmark/benchmark.h>

namespace {

Annotation mark(Annotation::Kind kind, YUpPoint start, YUpPoint end, QColor color = Qt::red) {
    Annotation annotation(kind, start, end);
    annotation.setColor(color);
    return annotation;
}

// What a user marks on a busy screenshot: boxes, arrows, a scribble, notes, numbered steps,
// a highlight and one pixelated region.
QList<Annotation> twentyAnnotations() {
    QList<Annotation> list;
    for (int i = 0; i < 4; ++i)
        list << mark(Annotation::Kind::rectangle, {200.0 + i * 400, 300}, {500.0 + i * 400, 600});
    for (int i = 0; i < 2; ++i)
        list << mark(Annotation::Kind::ellipse, {2200.0 + i * 500, 900}, {2600.0 + i * 500, 1200},
                     Qt::blue);
    for (int i = 0; i < 4; ++i)
        list << mark(Annotation::Kind::arrow, {300.0 + i * 600, 1800}, {600.0 + i * 600, 1300});
    list << mark(Annotation::Kind::line, {100, 100}, {3700, 140}, Qt::green);
    for (int i = 0; i < 2; ++i) {
        Annotation scribble = mark(Annotation::Kind::freehand, {}, {});
        QList<YUpPoint> points;
        for (int p = 0; p < 200; ++p)
            points << YUpPoint{1000.0 + i * 800 + p * 3, 1500.0 + 80 * std::sin(p / 9.0)};
        scribble.setPoints(points);
        list << scribble;
    }
    for (int i = 0; i < 2; ++i) {
        Annotation note = mark(Annotation::Kind::text, {800.0 + i * 1500, 700}, {});
        note.setText(QStringLiteral("这里需要修改 — check this value"));
        note.setFontSize(36);
        list << note;
    }
    for (int i = 0; i < 3; ++i) {
        Annotation step = mark(Annotation::Kind::step, {3000.0, 1800.0 - i * 200}, {});
        step.setNumber(i + 1);
        list << step;
    }
    Annotation highlight =
        mark(Annotation::Kind::highlight, {250, 1000}, {1700, 1060}, QColor(255, 230, 0));
    highlight.setFillOpacity(0.35);
    list << highlight;
    list << mark(Annotation::Kind::mosaic, {2200, 1400}, {3400, 2000});
    return list;
}

EditorDocument& annotatedDocument() {
    // Built in place: a document is one per image and cannot be copied or moved.
    static EditorDocument document(realisticScreenshot());
    static const bool annotated = [] {
        document.setAnnotations(twentyAnnotations());
        return true;
    }();
    (void)annotated;
    return document;
}

const QImage& flattenedCapture() {
    static const QImage image = renderFlattenedImage(annotatedDocument()).value_or(QImage());
    return image;
}

void flatten(benchmark::State& state) {
    for (auto _ : state) {
        const auto image = renderFlattenedImage(annotatedDocument());
        benchmark::DoNotOptimize(image);
    }
}

// What a copy costs before the clipboard takes the bytes.
void copyAsPng(benchmark::State& state) {
    qsizetype bytes = 0;
    for (auto _ : state) {
        const auto image = renderFlattenedImage(annotatedDocument());
        const auto png = encodeImage(image.value_or(QImage()), SaveFormat::png, 1.0);
        if (!png) {
            state.SkipWithError("copy failed");
            return;
        }
        bytes = png->size();
    }
    state.counters["bytes"] = double(bytes);
}

void encodeFormat(benchmark::State& state) {
    const auto format = static_cast<SaveFormat>(state.range(0));
    state.SetLabel(toRaw(format).toStdString());
    qsizetype bytes = 0;
    for (auto _ : state) {
        const auto encoded = encodeImage(flattenedCapture(), format, 0.9);
        if (!encoded) {
            state.SkipWithError("encoding failed");
            return;
        }
        bytes = encoded->size();
    }
    state.counters["bytes"] = double(bytes);
}

// Qt's writer takes the zlib level as quality (100 - q) * 9 / 91.
void pngAtLevel(benchmark::State& state) {
    const int level = int(state.range(0));
    const QImage opaque = flattenedCapture().convertToFormat(QImage::Format_RGB32);
    qsizetype bytes = 0;
    for (auto _ : state) {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(100 - (level * 91 + 8) / 9);
        writer.write(opaque);
        bytes = data.size();
    }
    state.counters["bytes"] = double(bytes);
}

} // namespace

BENCHMARK(flatten)->Unit(benchmark::kMillisecond);
BENCHMARK(copyAsPng)->Unit(benchmark::kMillisecond);
// HEIC encodes on several threads: wall-clock time is what the user waits for.
BENCHMARK(encodeFormat)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(pngAtLevel)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Made once before timing starts, so no benchmark's first round pays for drawing them.
    if (flattenedCapture().isNull())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
