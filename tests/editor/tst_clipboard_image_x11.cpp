// The clipboard road in the test X session: an image put on the clipboard by another program
// opens in the editor window, and Done puts the edited picture back.
#include "annotation/CanvasFixture.h"
#include "annotation/EditorCanvasView.h"
#include "app/AppSettings.h"
#include "editor/FlattenedImage.h"
#include "editor/window/ClipboardImage.h"
#include "editor/window/EditorWindowController.h"
#include "support/TestImages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

namespace {

// xclip holding the clipboard in the foreground until it is stopped or another owner takes it.
struct ForeignClipboard {
    // Returns before xclip has taken the clipboard, since the process starts asynchronously. A
    // test has to poll the clipboard until the data shows up before it relies on it.
    ForeignClipboard(const QByteArray& data, const QString& type) {
        file.open();
        file.write(data);
        // xclip opens the file by name, so the bytes have to leave this object's buffer before the
        // process starts.
        file.flush();
        process.start(QStringLiteral("xclip"),
                      {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                       QStringLiteral("clipboard"), QStringLiteral("-t"), type,
                       QStringLiteral("-i"), file.fileName()});
    }
    // Waiting after the kill reaps the process, so a QProcess is not destroyed while its program
    // still runs.
    ~ForeignClipboard() {
        process.kill();
        process.waitForFinished();
    }
    // Declared before the process and so destroyed after it: the file stays on disk for as long as
    // xclip may read it.
    QTemporaryFile file;
    QProcess process;
};

// Reads the clipboard through another program while this one keeps answering it.
QByteArray clipboardThroughXclip(const QString& type) {
    // When this application owns the clipboard, xclip's request is answered from this process's
    // event loop. A blocking waitForFinished would leave both sides waiting, so qWaitFor keeps
    // events running for up to 10 seconds. Its result is dropped: if xclip fails to start or
    // prints nothing, the caller gets an empty array and its own check fails.
    QProcess reader;
    reader.start(QStringLiteral("xclip"),
                 {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                  type, QStringLiteral("-o")});
    (void)QTest::qWaitFor([&reader] { return reader.state() == QProcess::NotRunning; }, 10000);
    return reader.readAllStandardOutput();
}

// Serves as the condition to poll after a ForeignClipboard is started; a clipboard with no data
// object counts as not offering the type.
bool clipboardOffers(const QString& type) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasFormat(type);
}

} // namespace

class ClipboardImageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void readsTheFirstReadableImage_data();
    void readsTheFirstReadableImage();
    void imageFromAnotherProgramOpensAndDoneCopiesTheEdit();
    void textOnlyOpensNothing();
};

// Runs once before the first test and writes to the shared settings, so the value holds for every
// test here.
void ClipboardImageTest::initTestCase() {
    AppSettings::shared().defaults().setValue(QStringLiteral("playCaptureSound"), false);
}

// Runs after each test and each data row, also when a check failed halfway, so an editor left open
// cannot be counted by the next test.
void ClipboardImageTest::cleanup() {
    for (EditorWindowController* editor : EditorWindowController::openEditors())
        editor->close();
    // Deferred deletions normally wait for control to return to an event loop. Naming the event
    // type with a null receiver carries them out now, for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Types and payloads are parallel lists, paired by index. An invalid expected size marks a row
// that must fail, and then the problem text is what gets compared.
void ClipboardImageTest::readsTheFirstReadableImage_data() {
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QList<QByteArray>>("payloads");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<QString>("problem");
    const QImage image = quadrantImage(64, 48);
    const QImage other = quadrantImage(32, 16);
    // 64 MiB, or 67,108,864 bytes, so the limit plays no part in the rows that use it.
    const qint64 plenty = qint64(64) * 1024 * 1024;
    QTest::newRow("png") << QStringList{"image/png"} << QList<QByteArray>{encoded(image, "PNG")}
                         << plenty << QSize(64, 48) << QString();
    QTest::newRow("tiff alone") << QStringList{"image/tiff"}
                                << QList<QByteArray>{encoded(image, "TIFF")} << plenty
                                << QSize(64, 48) << QString();
    // The BMP comes first and has another size, 32 by 16, so a result of 64 by 48 shows that PNG
    // was chosen over the order of the formats.
    QTest::newRow("png before bmp")
        << QStringList{"image/bmp", "image/png"}
        << QList<QByteArray>{encoded(other, "BMP"), encoded(image, "PNG")} << plenty
        << QSize(64, 48) << QString();
    // The payload begins like a PNG but cannot be decoded. The two images differ in size, so 32 by
    // 16 can only come from the TIFF.
    QTest::newRow("a broken png falls back to tiff")
        << QStringList{"image/png", "image/tiff"}
        << QList<QByteArray>{QByteArray("\x89PNG not really"), encoded(other, "TIFF")} << plenty
        << QSize(32, 16) << QString();
    QTest::newRow("jpeg from a browser")
        << QStringList{"image/jpeg"} << QList<QByteArray>{encoded(image, "JPEG")} << plenty
        << QSize(64, 48) << QString();
    QTest::newRow("text only") << QStringList{"text/plain"} << QList<QByteArray>{"hello"} << plenty
                               << QSize() << QStringLiteral("剪贴板里没有可识别的图片。");
    // 64 by 48 is 3072 pixels, so even at one byte per pixel the decoded image is past the 1000
    // bytes allowed.
    QTest::newRow("beyond the allocation bound")
        << QStringList{"image/png"} << QList<QByteArray>{encoded(image, "PNG")} << qint64(1000)
        << QSize() << QStringLiteral("图片太大，无法打开。");
    // Both formats fail for different reasons, and the message must be the one for the broken PNG,
    // not the size message of the TIFF.
    QTest::newRow("broken, then too large: the first reason")
        << QStringList{"image/png", "image/tiff"}
        << QList<QByteArray>{QByteArray("\x89PNG not really"), encoded(image, "TIFF")}
        << qint64(1000) << QSize() << QStringLiteral("无法读取这个图片。");
}

void ClipboardImageTest::readsTheFirstReadableImage() {
    QFETCH(QStringList, types);
    QFETCH(QList<QByteArray>, payloads);
    QFETCH(qint64, maxBytes);
    QFETCH(QSize, expected);
    QFETCH(QString, problem);
    QMimeData data;
    for (qsizetype i = 0; i < types.size(); ++i)
        data.setData(types.at(i), payloads.at(i));
    const auto read = readClipboardImage(&data, maxBytes);
    if (const auto* image = std::get_if<QImage>(&read))
        QCOMPARE(image->size(), expected);
    else
        QCOMPARE(std::get<QString>(read), problem);
    // Ties the kind of result to the row: an error with an empty text would match the empty
    // problem of a row that expects an image, and only this check would catch it.
    QCOMPARE(std::holds_alternative<QImage>(read), expected.isValid());
}

void ClipboardImageTest::imageFromAnotherProgramOpensAndDoneCopiesTheEdit() {
    // QImage comparison also looks at the pixel format, so every picture in this test is brought
    // to RGB32 before it is compared.
    const QImage original = quadrantImage(120, 80).convertToFormat(QImage::Format_RGB32);
    ForeignClipboard foreign(encoded(original, "PNG"), QStringLiteral("image/png"));
    QTRY_VERIFY_WITH_TIMEOUT(clipboardOffers(QStringLiteral("image/png")), 10000);

    QVERIFY(openClipboardImageInEditor());
    QCOMPARE(EditorWindowController::openEditors().size(), 1);
    EditorWindowController* editor = EditorWindowController::openEditors().constFirst();
    QCOMPARE(editor->document().originalImage().convertToFormat(QImage::Format_RGB32), original);

    const Annotation mark =
        editor->canvas().makeAnnotation(Annotation::Kind::rectangle, {10, 10}, {70, 50});
    editor->document().setAnnotations({mark});
    // Rendered before done() because the editor closes there, and its pointer must not be used
    // afterwards.
    const QImage edited =
        renderFlattenedImage(editor->document())->convertToFormat(QImage::Format_RGB32);
    // Without a visible change, pasting back the untouched original would pass the comparison at
    // the end.
    QVERIFY(edited != original);

    editor->done();
    QTRY_VERIFY(EditorWindowController::openEditors().isEmpty());
    QImage pasted;
    QVERIFY(pasted.loadFromData(clipboardThroughXclip(QStringLiteral("image/png")), "PNG"));
    QCOMPARE(pasted.convertToFormat(QImage::Format_RGB32), edited);
    // File managers get the temporary copy too.
    QVERIFY(clipboardThroughXclip(QStringLiteral("text/uri-list")).startsWith("file://"));
}

void ClipboardImageTest::textOnlyOpensNothing() {
    ForeignClipboard foreign("just words", QStringLiteral("UTF8_STRING"));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->text() == u"just words", 10000);
    QStringList messages;
    // The services are shared by all editors, so the replaced callback has to be put back. It
    // captures the local message list by reference and must not outlive this function.
    EditorWindowServices& services = EditorWindowController::services();
    const auto showToast = services.showToast;
    services.showToast = [&](const QString& message, const std::optional<QRectF>&) {
        messages.append(message);
    };
    // The result is kept instead of checked at once: a failing QVERIFY returns immediately and
    // would skip restoring the callback.
    const bool opened = openClipboardImageInEditor();
    services.showToast = showToast;
    QVERIFY(!opened);
    QVERIFY(EditorWindowController::openEditors().isEmpty());
    QCOMPARE(messages, QStringList{QStringLiteral("剪贴板里没有可识别的图片。")});
}

QTEST_MAIN(ClipboardImageTest)
#include "tst_clipboard_image_x11.moc"
