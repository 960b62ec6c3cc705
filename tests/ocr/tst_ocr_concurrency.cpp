// Recognitions that run beside each other or are cancelled: each ends, whatever the number of
// threads the shared pool has.
#include "RenderedText.h"

#include <QScopeGuard>
#include <QThreadPool>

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
