/*
 * Copies images to the clipboard and checks what arrives from two sides: xclip, a separate
 * process, reads the formats as another program would, while Qt's own clipboard object gives the
 * file URL. The tests need an X display and xclip installed. Each one starts with the private
 * cache folder removed, so temporary files from an earlier test cannot satisfy a later one.
 */
#include "editor/DragTempFiles.h"
#include "editor/ImagePasteboard.h"

#include "editor/SampleImages.h"
#include "platform/PrivateFiles.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

namespace {

// Another X client reads the clipboard while this process keeps answering as its owner.
QByteArray readWithXclip(const QString& target) {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), target, QStringLiteral("-o")});
    if (!xclip.waitForStarted())
        return {};
    // qWaitFor keeps the event loop turning, which this process needs to answer xclip's request. A
    // blocking wait would leave both sides waiting for each other.
    const bool finished =
        QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000);
    // A timeout, a failed start and a refused target all come back as empty bytes, so callers
    // cannot tell them apart.
    return finished && xclip.exitCode() == 0 ? xclip.readAllStandardOutput() : QByteArray();
}

QClipboard& clipboard() {
    return *QGuiApplication::clipboard();
}

} // namespace

class ImagePasteboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before each test function and each data row. Removing a symbolic link takes
    // away the link alone, not the folder it points to.
    void init() {
        if (QFileInfo(dragTempFolder()).isSymLink())
            QFile::remove(dragTempFolder());
        QDir(privateCacheFolder()).removeRecursively();
    }

    void otherProgramsSeeTheImageAndItsFile() {
        const QImage image = sampleImage({120, 80});
        QVERIFY(copyImageToPasteboard(image));

        // TARGETS is the X selection's list of the formats on offer, which xclip prints one to a
        // line.
        const QStringList targets =
            QString::fromLatin1(readWithXclip(QStringLiteral("TARGETS"))).split(u'\n');
        QVERIFY2(targets.contains(QStringLiteral("image/png")), qPrintable(targets.join(' ')));
        QVERIFY2(targets.contains(QStringLiteral("text/uri-list")), qPrintable(targets.join(' ')));
        QVERIFY(targets.contains(QStringLiteral("x-special/gnome-copied-files")));
        // Nothing a text field would paste: the file's path is no text of the user's.
        for (const char* text : {"text/plain", "UTF8_STRING", "STRING", "TEXT", "text/x-moz-url"})
            QVERIFY2(!targets.contains(QLatin1String(text)), qPrintable(targets.join(' ')));

        const QByteArray png = readWithXclip(QStringLiteral("image/png"));
        // The decoder may choose another pixel format than the sample's, so the image is converted
        // before comparing.
        QCOMPARE(QImage::fromData(png, "PNG").convertToFormat(image.format()), image);

        const QList<QUrl> urls = clipboard().mimeData()->urls();
        QCOMPARE(urls.size(), 1);
        const QString fileName = urls.first().fileName();
        QVERIFY2(fileName.startsWith(QStringLiteral("Vistrel-")) &&
                     fileName.endsWith(QStringLiteral(".png")),
                 qPrintable(fileName));
        QFile file(urls.first().toLocalFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), png);
        // The format is the word copy, a line break and the encoded URL, with no line break at the
        // end.
        QCOMPARE(readWithXclip(QStringLiteral("x-special/gnome-copied-files")),
                 "copy\n" + urls.first().toEncoded());
    }

    void textConversionsAreRefused_data() {
        QTest::addColumn<QString>("target");
        for (const char* target : {"text/plain", "UTF8_STRING", "STRING", "TEXT", "text/x-moz-url"})
            QTest::newRow(target) << QString::fromLatin1(target);
    }

    void textConversionsAreRefused() {
        QFETCH(QString, target);
        QVERIFY(copyImageToPasteboard(sampleImage({40, 30})));
        // Empty bytes could also mean that xclip failed, so the image/png read that follows shows
        // the clipboard was reachable.
        QCOMPARE(readWithXclip(target), QByteArray());
        // The clipboard keeps answering what it holds after a refusal.
        QVERIFY(!readWithXclip(QStringLiteral("image/png")).isEmpty());
    }

    // A text copy is no file item: it keeps every text conversion.
    void textCopiesStillPasteAsText() {
        // The image goes first, so the text has to replace an owner that refuses text targets.
        QVERIFY(copyImageToPasteboard(sampleImage({40, 30})));
        clipboard().setText(QStringLiteral("words"));
        QCOMPARE(readWithXclip(QStringLiteral("UTF8_STRING")), QByteArray("words"));
    }

    void theTemporaryCopyKeepsTheGivenName() {
        QVERIFY(copyImageToPasteboard(clipboard(), sampleImage({40, 30}),
                                      QStringLiteral("Vistrel-2026-01-02-030405.png")));
        // value(0) gives an empty URL for an empty list, so a missing file fails the comparison
        // instead of reading out of range.
        QCOMPARE(clipboard().mimeData()->urls().value(0).fileName(),
                 QStringLiteral("Vistrel-2026-01-02-030405.png"));
    }

    void withoutAPrivateFolderOnlyTheFileIsLeftOut() {
        const QString elsewhere = QDir::homePath() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        // The parent folder must exist before the link can be made, as init() removed it. An empty
        // optional is the expected answer for success.
        QCOMPARE(ensurePrivateFolder(privateCacheFolder()), std::nullopt);
        // With a link standing where the temporary folder belongs, the copy must still offer the
        // PNG but no URL, and must write nothing through the link.
        QVERIFY(QFile::link(elsewhere, dragTempFolder()));

        QVERIFY(copyImageToPasteboard(sampleImage({40, 30})));
        const QMimeData* data = clipboard().mimeData();
        QVERIFY(data->hasFormat(QStringLiteral("image/png")));
        QVERIFY(!data->hasUrls());
        QVERIFY(QDir(elsewhere).isEmpty());
    }

    void anImageThatCannotBeEncodedLeavesTheClipboardAlone() {
        clipboard().setText(QStringLiteral("before"));
        // A null image cannot be encoded. The earlier text survives only if the clipboard is left
        // untouched until the encoding has succeeded.
        QVERIFY(!copyImageToPasteboard(QImage()));
        QCOMPARE(clipboard().text(), QStringLiteral("before"));
    }

    // The bytes handed back are the very ones other programs read, so the capture history can
    // keep them without encoding again.
    void theBytesHandedBackAreTheOnesOffered() {
        const QImage image = sampleImage({64, 48});
        // Returns the encoded PNG, or an empty optional when there is nothing to encode, as with
        // the null image below.
        const auto png = copyImageAsPng(clipboard(), image);
        QVERIFY(png.has_value());
        QCOMPARE(readWithXclip(QStringLiteral("image/png")), *png);
        QVERIFY(!copyImageAsPng(clipboard(), QImage()).has_value());
    }
};

QTEST_MAIN(ImagePasteboardTest)
#include "tst_image_pasteboard.moc"
