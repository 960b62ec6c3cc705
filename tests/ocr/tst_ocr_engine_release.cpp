// Recognition engines are released once they are idle for the release period; the
// period is set short here, so the test waits for the release, not for 30 s.
#include "ocr/OCRService.h"
#include "support/ResidentMemory.h"

#include <QFont>
#include <QPainter>
#include <QTest>

using namespace std::chrono_literals;

namespace {

QImage textImage(const QString& text) {
    QImage image(900, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(48);
    painter.setFont(font);
    painter.drawText(QRect(20, 20, 860, 120), Qt::AlignVCenter, text);
    return image;
}

} // namespace

class OcrEngineReleaseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Set before any recognition, so every release below follows the short period.
        OCRService::setEngineIdleRelease(200ms);
        QCOMPARE(OCRService::loadedEngineCount(), 0);
        heapBefore_ = heapInUseMb();
    }

    // Each recognition loads what it needs again after the last release, reads as ever, and
    // its engines go once idle.
    void idleEnginesAreReleasedAndComeBack_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("first recognition") << QStringLiteral("Engines loaded");
        QTest::newRow("after a release") << QStringLiteral("Engines again");
    }

    void idleEnginesAreReleasedAndComeBack() {
        QFETCH(QString, text);
        const OCRResult result = OCRService::recognizeText(textImage(text)).result();
        QCOMPARE(result.text.trimmed(), text);
        QVERIFY(OCRService::loadedEngineCount() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(OCRService::loadedEngineCount(), 0, 60'000);
    }

    // Released engines leave nothing of theirs in the heap: their dictionaries, which the
    // recognition library would keep for a next engine, go with the last one (4 MB).
    void releasedEnginesLeaveTheirDictionariesNowhere() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps no glibc heap");
#else
        QCOMPARE(OCRService::loadedEngineCount(), 0);
        const double left = heapInUseMb() - heapBefore_;
        QVERIFY2(left < 1.5, qPrintable(QStringLiteral("%1 MB left in the heap").arg(left)));
#endif
    }

private:
    double heapBefore_ = 0;
};

QTEST_MAIN(OcrEngineReleaseTest)
#include "tst_ocr_engine_release.moc"
