// Recognitions that run beside each other or are cancelled: each ends, whatever the number of
// threads the shared pool or the engines have.
#include "RenderedText.h"
#include "editor/window/EditorWindowController.h"

#include <QScopeGuard>
#include <QThreadPool>

namespace {

// Headings without word spaces, so that each line is one block, wider and taller than Qt scales
// in one piece.
const QStringList largeScreenLines{
    QStringLiteral("本季度北方地区的销售额与去年同期相比有明显的增长"),
    QStringLiteral("冬季风暴过后铁路运输已经在周一上午全面恢复正常"),
    QStringLiteral("请各部门负责人在周四下午之前提交明年的预算草案")};

// A 4K screen of large text, as a screen at twice the usual scale shows it, in lines wider than
// the engine takes: every line is scaled down smoothly, which Qt splits into parts on its shared
// pool, and there are more lines than threads to prepare them.
constexpr int kLargeScreenRows = 8;

QImage largeScreen(int index) {
    QList<Text> texts;
    for (int row = 0; row < kLargeScreenRows; ++row)
        texts.append({largeScreenLines[(row + index) % largeScreenLines.size()],
                      QPoint(100, 200 + row * 250)});
    return render({3840, 2160}, texts, Qt::white, 120);
}

} // namespace

class OCRConcurrencyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twoRecognitionsAtOnceBothFinish_data() {
        QTest::addColumn<int>("sharedThreads"); // 0: as many as the machine has
        QTest::newRow("this machine's threads") << 0;
        QTest::newRow("two threads, as on a two-core machine") << 2;
        QTest::newRow("one thread") << 1;
    }

    void twoRecognitionsAtOnceBothFinish() {
        QFETCH(int, sharedThreads);
        QThreadPool& shared = *QThreadPool::globalInstance();
        const int machineThreads = shared.maxThreadCount();
        const auto restore =
            qScopeGuard([&shared, machineThreads] { shared.setMaxThreadCount(machineThreads); });
        if (sharedThreads > 0)
            shared.setMaxThreadCount(sharedThreads);
        const QImage first = render({360, 90}, {{"First image", {30, 55}}});
        const QImage second = render({360, 90}, {{"第二张图片", {30, 55}}});
        QFuture<OCRResult> a = OCRService::recognizeText(first);
        QFuture<OCRResult> b = OCRService::recognizeText(second);
        QTRY_VERIFY_WITH_TIMEOUT(a.isFinished() && b.isFinished(), 120000);
        QCOMPARE(lineTexts(a.result()), QStringList{"First image"});
        QCOMPARE(lineTexts(b.result()), QStringList{"第二张图片"});
    }

    void largeScreensFinishOnFewThreads_data() {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("recognitions");
        QTest::newRow("one thread, one screen") << 1 << 1;
        QTest::newRow("one thread, two screens at once") << 1 << 2;
        QTest::newRow("two threads, two screens at once") << 2 << 2;
        QTest::newRow("two threads, three screens at once") << 2 << 3;
    }

    // Recognitions of 4K screens end on a machine of one or two cores, and afterwards the
    // interface thread still paints a large image in an editor: Qt's smooth scaling and
    // painting wait for parts they queue on the shared pool, whose threads a recognition once
    // held while it waited for its own scaled regions.
    void largeScreensFinishOnFewThreads() {
        QFETCH(int, threads);
        QFETCH(int, recognitions);
        QThreadPool& shared = *QThreadPool::globalInstance();
        const int machineThreads = shared.maxThreadCount();
        const auto restore = qScopeGuard([&shared, machineThreads] {
            shared.setMaxThreadCount(machineThreads);
            OCRService::setEngineThreads(OCRService::kDefaultEngineThreads);
        });
        shared.setMaxThreadCount(threads);
        OCRService::setEngineThreads(threads);

        QList<QFuture<OCRResult>> futures;
        for (int i = 0; i < recognitions; ++i)
            futures.append(OCRService::recognizeText(largeScreen(i)));
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(futures.begin(), futures.end(),
                        [](const QFuture<OCRResult>& f) { return f.isFinished(); }),
            240000);
        // Each screen was read (how well is for the reading tests).
        for (const QFuture<OCRResult>& future : futures) {
            const QString read = future.result().text;
            QVERIFY2(read.contains(QStringLiteral("销售额")), qPrintable(read));
        }

        EditorWindowController* editor = EditorWindowController::show(largeScreen(0));
        QVERIFY(editor);
        QWidget* window = editor->window();
        const auto close = qScopeGuard([window] { window->close(); });
        window->resize(1600, 1000);
        const QImage painted = window->grab().toImage();
        QCOMPARE(painted.size(), window->size() * window->devicePixelRatio());
    }

    // A cancelled recognition ends without a result and without holding up the next one.
    void cancelledRecognitionStops() {
        QList<Text> texts;
        for (int row = 0; row < 40; ++row)
            texts.append({QStringLiteral("Row %1 of a long page of text to read").arg(row),
                          QPoint(20, 40 + row * 40)});
        QFuture<OCRResult> future = OCRService::recognizeText(render({1400, 1650}, texts));
        future.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 120000);
        QVERIFY(future.isCanceled());
        QCOMPARE(future.resultCount(), 0);
        const OCRResult next = recognize(render({360, 90}, {{"Hello again", {30, 55}}}));
        QCOMPARE(lineTexts(next), QStringList{"Hello again"});
    }
};

QTEST_MAIN(OCRConcurrencyTest)
#include "tst_ocr_concurrency.moc"
