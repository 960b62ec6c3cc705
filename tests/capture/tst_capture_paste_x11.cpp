// Return in the capture overlay with the real clipboard, in the test X session: another program
// pasting at once waits for the PNG being made and gets exactly the selected pixels.
#include "CaptureFixture.h"

#include "output/ImagePasteboard.h"
#include "support/ClipboardPaste.h"
#include "support/NoiseImage.h"

#include <QClipboard>

using namespace CaptureFixture;

class CapturePasteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aPasteRightAfterReturnGetsTheSelection_data() {
        QTest::addColumn<QRectF>("selection");
        QTest::newRow("a corner") << QRectF(0, 0, 120, 80);
        // Noise larger than one X request: it goes over in parts.
        QTest::newRow("most of the screen") << QRectF(100, 50, 3000, 2000);
    }
    void aPasteRightAfterReturnGetsTheSelection() {
        QFETCH(QRectF, selection);
        Capture capture(
            [](CaptureServices& services) { services.copyImage = &copyImageAsPngInBackground; });
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier words"));
        const QSize points = capture.screenPoints();
        const QImage screenshot = noiseImage(points.width(), points.height(), 5);
        capture.controller->startSelectionCapture();
        QTRY_COMPARE(capture.screenshots.size(), 1);
        capture.screenshots.last().release(screenshot);
        QTRY_VERIFY(capture.controller->selectionOverlay() != nullptr);

        capture.choose(SelectionAction::Kind::check, selection);
        ClipboardPaste paste(QStringLiteral("image/png"));
        QCOMPARE(QImage::fromData(paste.answer(), "PNG").convertToFormat(QImage::Format_RGB32),
                 screenshot.copy(selection.toRect()));
        QTRY_COMPARE(capture.historyPngs.size(), 1);
    }
};

QTEST_MAIN(CapturePasteTest)
#include "tst_capture_paste_x11.moc"
