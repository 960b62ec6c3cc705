// Copies of a capture made before its privacy masks, on the clipboard of the test X session:
// once the masks are applied they leave the private copy folder, the one the clipboard still
// serves as soon as another program takes the clipboard.
#include "annotation/EditorCanvasView.h"
#include "app/AppSettings.h"
#include "editor/CanvasDragExport.h"
#include "editor/CaptureCopies.h"
#include "editor/window/EditorWindowController.h"
#include "privacy/PrivacyReviewController.h"
#include "privacy/PrivacyReviewView.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

namespace {

// One phone number in the top left corner of the picture.
PrivacyScanner::ScanResult onePhoneNumber(const QImage&) {
    PrivacyScanner::ScanResult result;
    result.findings.append({QUuid::createUuid(), PrivacyFinding::Kind::phone,
                            YUpRect{10, 150, 200, 190}, QStringLiteral("13812345678")});
    return result;
}

QImage capture() {
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));
    for (int x = 0; x < 320; x += 16)
        image.setPixelColor(x, 20, Qt::black);
    return image;
}

// xclip taking the clipboard, as another program does when the user copies there.
struct ForeignClipboard {
    ForeignClipboard() {
        file.open();
        file.write("text of another program");
        file.flush();
        process.start(QStringLiteral("xclip"),
                      {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                       QStringLiteral("clipboard"), QStringLiteral("-i"), file.fileName()});
    }
    ~ForeignClipboard() {
        process.kill();
        process.waitForFinished();
    }
    QTemporaryFile file;
    QProcess process;
};

QByteArray clipboardPngThroughXclip() {
    QProcess reader;
    reader.start(QStringLiteral("xclip"),
                 {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                  QStringLiteral("image/png"), QStringLiteral("-o")});
    // This process answers the request: its events must run while xclip waits.
    if (!QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 10000))
        return {};
    return reader.readAllStandardOutput();
}

bool copyIsThere(const QString& file) {
    return QFileInfo::exists(file) || QFileInfo::exists(QFileInfo(file).absolutePath());
}

} // namespace

class PrivacyCopiesX11Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
        AppSettings::shared().defaults().setValue(QStringLiteral("playCaptureSound"), false);
        EditorWindowServices& services = EditorWindowController::services();
        services.playSound = [] {};
        services.startPrivacyReview = [](EditorCanvasView& canvas,
                                         const std::optional<QRectF>& anchor) {
            PrivacyReviewController::start(canvas, anchor, &onePhoneNumber);
        };
    }

    void cleanup() {
        for (PrivacyReviewController* controller : PrivacyReviewController::openControllers())
            controller->close();
        for (EditorWindowController* editor : EditorWindowController::openEditors())
            editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void unmaskedCopiesLeaveOnceMasksAreApplied() {
        EditorWindowController* editor = EditorWindowController::show(capture());
        QSignalSpy copied(editor, &EditorWindowController::copyFinished);
        const auto copy = [&] {
            const qsizetype before = copied.size();
            editor->copyImage();
            return QTest::qWaitFor([&] { return copied.size() > before; }, 20000) &&
                   copied.constLast().constFirst().toBool();
        };
        // Two copies, the second the one the clipboard serves, and a drag out.
        QVERIFY(copy());
        QVERIFY(copy());
        const auto drag = canvasExportDragMaker(editor->canvas())(editor->document());
        QVERIFY(drag && drag->data);
        QVERIFY(!drag->data->urls().isEmpty());
        CaptureCopies* copies = CaptureCopies::find(editor->canvas());
        QVERIFY(copies);
        QTRY_COMPARE(copies->files().size(), 3);
        const QStringList before = copies->files();
        for (const QString& file : before)
            QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        const QString served = before.at(1);
        const QByteArray unmasked = clipboardPngThroughXclip();
        QVERIFY(!unmasked.isEmpty());

        editor->performOptionsAction(ToolOptionsAction::privacyCheck);
        QTRY_COMPARE(PrivacyReviewController::openControllers().size(), 1);
        PrivacyReviewController* review = PrivacyReviewController::openControllers().constFirst();
        QSet<QUuid> all;
        for (const PrivacyReviewItem& item : review->view()->items())
            all.insert(item.id);
        review->applyChosen(all);

        // The earlier copy and the drag's go at once, with their folders.
        QVERIFY(!copyIsThere(before.at(0)));
        QVERIFY(!copyIsThere(before.at(2)));
        // The served one still pastes what the user copied, until the clipboard changes hands.
        QVERIFY(QFileInfo(served).isFile());
        QCOMPARE(clipboardPngThroughXclip(), unmasked);
        {
            ForeignClipboard other;
            QTRY_VERIFY_WITH_TIMEOUT(!copyIsThere(served), 10000);
        }

        // A copy of the masked picture stays for pasting later, whoever owns the clipboard.
        QVERIFY(copy());
        const QString masked = copies->files().constLast();
        QVERIFY(masked != served);
        {
            ForeignClipboard other;
            QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::clipboard()->ownsClipboard(), 10000);
        }
        QVERIFY(QFileInfo(masked).isFile());
    }
};

QTEST_MAIN(PrivacyCopiesX11Test)
#include "tst_privacy_copies_x11.moc"
