// Another program pasting right after a copy, in the test X session: it waits for the image being
// made and gets all of it, never the clipboard's earlier contents nor a part.
#include "annotation/CanvasFixture.h"
#include "annotation/EditorCanvasView.h"
#include "app/AppSettings.h"
#include "editor/FlattenedImage.h"
#include "editor/window/EditorWindowController.h"
#include "output/ImagePasteboard.h"
#include "output/PngPasteboardItem.h"
#include "platform/ClipboardFormats.h"
#include "support/ClipboardPaste.h"
#include "support/NoiseImage.h"
#include "support/TestImages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QPromise>
#include <QTemporaryFile>
#include <QTest>

namespace {

// xclip owning the clipboard with some text until it is stopped or another owner takes it.
struct ForeignText {
    ForeignText() {
        file.open();
        file.write("earlier words");
        file.flush();
        process.start(QStringLiteral("xclip"),
                      {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                       QStringLiteral("clipboard"), QStringLiteral("-i"), file.fileName()});
    }
    ~ForeignText() {
        process.kill();
        process.waitForFinished();
    }
    QTemporaryFile file;
    QProcess process;
};

// A picture whose PNG is larger than one X request, so that it goes over in parts: noise at
// the top, calm rows below.
QImage partlyNoisyImage(QSize size) {
    QImage image = noiseImage(size.width(), size.height() / 4, 23);
    QImage whole(size, QImage::Format_RGB32);
    whole.fill(QColor(200, 220, 240));
    QPainter painter(&whole);
    painter.drawImage(0, 0, image);
    painter.fillRect(QRect(size.width() / 3, size.height() / 2, size.width() / 3, 40), Qt::red);
    return whole;
}

// Beyond the program's own limit for images from outside: this one is ours.
QImage decodedPng(const QByteArray& png) {
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(0);
    const QImage decoded = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    QImageReader::setAllocationLimit(limit);
    return decoded;
}

} // namespace

class PasteAfterCopyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        AppSettings::shared().defaults().setValue(QStringLiteral("playCaptureSound"), false);
    }
    void cleanup() {
        for (EditorWindowController* editor : EditorWindowController::openEditors())
            editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Ctrl+C takes the clipboard before the edit is flattened: a paste asked for at once gets
    // the edited picture, whole, even one of 8000 x 6000 that goes over in many parts.
    void aPasteRightAfterCtrlCGetsTheWholeEdit_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(640, 400);
        QTest::newRow("8000 x 6000") << QSize(8000, 6000);
    }
    void aPasteRightAfterCtrlCGetsTheWholeEdit() {
        QFETCH(QSize, size);
        const ForeignText earlier;
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->text() == u"earlier words", 10000);
        EditorWindowController* editor = EditorWindowController::show(partlyNoisyImage(size));
        QVERIFY(editor);
        const Annotation mark = editor->canvas().makeAnnotation(
            Annotation::Kind::rectangle, {10, 10}, {size.width() / 2.0, size.height() / 2.0});
        editor->document().setAnnotations({mark});
        const QImage edited =
            renderFlattenedImage(editor->document())->convertToFormat(QImage::Format_RGB32);

        editor->copyImage();
        ClipboardPaste paste(QStringLiteral("image/png"));
        QCOMPARE(decodedPng(paste.answer()), edited);
    }

    // The PNG is handed out as soon as it is made, while the file beside it is still being
    // written; a program asking for the file waits for it.
    void thePngGoesOutBeforeItsFileIsWritten() {
        QPromise<std::optional<QByteArray>> png;
        QPromise<std::optional<PasteboardImage>> file;
        png.start();
        file.start();
        auto* item = new PngPasteboardItem(png.future(), file.future());
        offerOnlyOwnFormats(*item);
        QGuiApplication::clipboard()->setMimeData(item);

        ClipboardPaste files(QStringLiteral("text/uri-list"));
        ClipboardPaste image(QStringLiteral("image/png"));
        const QByteArray made = encoded(quadrantImage(64, 48), "PNG");
        png.addResult(std::optional(made));
        png.finish();
        QCOMPARE(image.answer(), made);
        QVERIFY(files.isWaiting());

        QTemporaryFile copy;
        QVERIFY(copy.open());
        copy.write(made);
        copy.flush();
        const QUrl url = QUrl::fromLocalFile(copy.fileName());
        file.addResult(std::optional(PasteboardImage{made, PasteboardFile{url, nullptr}}));
        file.finish();
        QCOMPARE(files.answer().trimmed(), url.toEncoded());
    }
};

QTEST_MAIN(PasteAfterCopyTest)
#include "tst_paste_after_copy_x11.moc"
