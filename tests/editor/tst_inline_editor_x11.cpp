// The in-place editor on a real X server whose interface is scaled by 2: an unedited capture
// comes out as the screenshot's own pixels under the selection, and the canvas shows them one
// device pixel to one.
#include "InlineEditorFixture.h"
#include "editor/FlattenedImage.h"
#include "platform/ScreenSource.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace InlineFixture;

class InlineEditorX11Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unEditedCaptureIsTheScreenshotsPixels_data() {
        QTest::addColumn<QRectF>("selection"); // points from the screen's top-left corner
        QTest::newRow("whole points") << QRectF(120, 80, 300, 200);
        QTest::newRow("half points") << QRectF(123.5, 77, 301, 203.5);
    }
    void unEditedCaptureIsTheScreenshotsPixels() {
        QFETCH(QRectF, selection);
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        QCOMPARE(screen->devicePixelRatio(), 2.0);
        const QRect points = screen->geometry();

        // Something worth comparing on the screen: noise in every device pixel.
        const QImage noiseImageShown = noiseImage(points.width() * 2, points.height() * 2, 11);
        QPixmap noise = QPixmap::fromImage(noiseImageShown);
        noise.setDevicePixelRatio(2);
        QLabel backdrop;
        backdrop.setWindowFlag(Qt::FramelessWindowHint);
        backdrop.setPixmap(noise);
        backdrop.setGeometry(points);
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));

        const auto source = createScreenSource();
        // On the screen, not only mapped: a corner of it reads back as drawn.
        const QRect corner(0, 0, 64, 64);
        const QImage cornerDrawn =
            noiseImageShown.copy(corner).convertToFormat(QImage::Format_RGB32);
        QTRY_VERIFY(source->grab(corner.translated(points.topLeft() * 2))
                        .image.convertToFormat(QImage::Format_RGB32) == cornerDrawn);
        const QList<DisplayInfo> displays = source->displays();
        QVERIFY(!displays.isEmpty());
        const ScreenGrab grab = source->grab(displays.constFirst().geometry);
        QVERIFY2(grab.error.isEmpty(), qPrintable(grab.error));
        const QImage screenshot = grab.image.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(screenshot.size(), points.size() * 2);
        backdrop.hide();

        QWidget host;
        host.setWindowFlag(Qt::FramelessWindowHint);
        host.setGeometry(points);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        InlineEditorRequest request;
        request.host = &host;
        request.fullImage = screenshot;
        request.screen = QRectF(points);
        request.selection = selection.translated(points.topLeft());
        request.initialTool = EditorCanvasTool::select;
        QPointer<InlineCaptureEditorController> editor =
            openInlineCaptureEditor(std::move(request), InlineEditorServices::defaults());
        QVERIFY(editor);

        const QRect pixels(qFloor(selection.left() * 2), qFloor(selection.top() * 2),
                           qCeil(selection.right() * 2) - qFloor(selection.left() * 2),
                           qCeil(selection.bottom() * 2) - qFloor(selection.top() * 2));
        const auto flat = renderFlattenedImage(editor->document());
        QVERIFY(flat);
        QCOMPARE(flat->convertToFormat(QImage::Format_RGB32), screenshot.copy(pixels));

        // On screen, the canvas draws those pixels at the screen's own sharpness (a widget
        // lies on whole points, so only a selection on whole points lines up pixel for pixel).
        if (selection != selection.toRect()) {
            delete editor;
            return;
        }
        QImage shown = editor->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        shown.setDevicePixelRatio(1);
        const QImage whole = screenshot.copy(pixels);
        const QRect inside(4, 4, std::min(shown.width(), whole.width()) - 8,
                           std::min(shown.height(), whole.height()) - 8);
        QCOMPARE(shown.copy(inside), whole.copy(inside));
        delete editor;
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    InlineEditorX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_inline_editor_x11.moc"
