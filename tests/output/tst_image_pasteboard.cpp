#include "imaging/ImageEncoding.h"
#include "output/DragTempFiles.h"
#include "output/ImagePasteboard.h"

#include "imaging/SampleImages.h"
#include "platform/PrivateFiles.h"
#include "support/ClipboardPaste.h"
#include "support/NoiseImage.h"
#include "support/ResidentMemory.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QPromise>
#include <QRegularExpression>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Another X client reads the clipboard while this process keeps answering as its owner.
QByteArray readWithXclip(const QString& target) {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), target, QStringLiteral("-o")});
    if (!xclip.waitForStarted())
        return {};
    const bool finished =
        QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000);
    return finished && xclip.exitCode() == 0 ? xclip.readAllStandardOutput() : QByteArray();
}

QClipboard& clipboard() {
    return *QGuiApplication::clipboard();
}

// Sees other programs' requests for one target of this program's clipboard as they arrive,
// before the clipboard code answers or holds them (the filter installed last goes first).
class RequestWatch : public QAbstractNativeEventFilter {
public:
    explicit RequestWatch(const QString& target) {
        auto* connection =
            qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const QByteArray name = target.toLatin1();
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
        target_ = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~RequestWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    RequestWatch(const RequestWatch&) = delete;
    RequestWatch& operator=(const RequestWatch&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // Sent by another client, not a request this program handed back to itself.
        if (type == "xcb_generic_event_t" && event->response_type == XCB_SELECTION_REQUEST &&
            reinterpret_cast<const xcb_selection_request_event_t*>(event)->target == target_)
            ++seen;
        return false;
    }

    int seen = 0;

private:
    xcb_atom_t target_ = XCB_ATOM_NONE;
};

} // namespace

class ImagePasteboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        if (QFileInfo(dragTempFolder()).isSymLink())
            QFile::remove(dragTempFolder());
        QDir(privateCacheFolder()).removeRecursively();
    }

    void otherProgramsSeeTheImageAndItsFile() {
        const QImage image = sampleImage({120, 80});
        QVERIFY(copyImageToPasteboard(image));

        const QStringList targets =
            QString::fromLatin1(readWithXclip(QStringLiteral("TARGETS"))).split(u'\n');
        QVERIFY2(targets.contains(QStringLiteral("image/png")), qPrintable(targets.join(' ')));
        QVERIFY2(targets.contains(QStringLiteral("text/uri-list")), qPrintable(targets.join(' ')));
        QVERIFY(targets.contains(QStringLiteral("x-special/gnome-copied-files")));
        // Nothing a text field would paste: the file's path is no text of the user's.
        for (const char* text : {"text/plain", "UTF8_STRING", "STRING", "TEXT", "text/x-moz-url"})
            QVERIFY2(!targets.contains(QLatin1String(text)), qPrintable(targets.join(' ')));

        const QByteArray png = readWithXclip(QStringLiteral("image/png"));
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
        QCOMPARE(readWithXclip(target), QByteArray());
        // The clipboard keeps answering what it holds after a refusal.
        QVERIFY(!readWithXclip(QStringLiteral("image/png")).isEmpty());
    }

    // A text copy is no file item: it keeps every text conversion.
    void textCopiesStillPasteAsText() {
        QVERIFY(copyImageToPasteboard(sampleImage({40, 30})));
        clipboard().setText(QStringLiteral("words"));
        QCOMPARE(readWithXclip(QStringLiteral("UTF8_STRING")), QByteArray("words"));
    }

    void theTemporaryCopyKeepsTheGivenName() {
        QVERIFY(copyImageToPasteboard(clipboard(), sampleImage({40, 30}),
                                      QStringLiteral("Vistrel-2026-01-02-030405.png")));
        QCOMPARE(clipboard().mimeData()->urls().value(0).fileName(),
                 QStringLiteral("Vistrel-2026-01-02-030405.png"));
    }

    void withoutAPrivateFolderOnlyTheFileIsLeftOut() {
        const QString elsewhere = QDir::homePath() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        QCOMPARE(ensurePrivateFolder(privateCacheFolder()), std::nullopt);
        QVERIFY(QFile::link(elsewhere, dragTempFolder()));

        QVERIFY(copyImageToPasteboard(sampleImage({40, 30})));
        const QMimeData* data = clipboard().mimeData();
        QVERIFY(data->hasFormat(QStringLiteral("image/png")));
        QVERIFY(!data->hasUrls());
        QVERIFY(QDir(elsewhere).isEmpty());
    }

    void anImageThatCannotBeEncodedLeavesTheClipboardAlone() {
        clipboard().setText(QStringLiteral("before"));
        QVERIFY(!copyImageToPasteboard(QImage()));
        QCOMPARE(clipboard().text(), QStringLiteral("before"));
    }

    // The clipboard is taken before the PNG is made; a program that asks meanwhile waits and
    // gets the item's data once made, or a refusal when nothing could be made, which also
    // takes the item off the clipboard.
    void requestsBeforeTheImageIsMadeAreAnsweredOnceItIs_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("made");
        for (const char* target : {"image/png", "text/uri-list", "x-special/gnome-copied-files"})
            QTest::newRow(target) << QString::fromLatin1(target) << true;
        QTest::newRow("nothing made") << QStringLiteral("image/png") << false;
    }
    void requestsBeforeTheImageIsMadeAreAnsweredOnceItIs() {
        QFETCH(QString, target);
        QFETCH(bool, made);
        clipboard().setText(QStringLiteral("before"));
        QPromise<std::optional<QByteArray>> making;
        making.start();
        const QFuture<std::optional<ClipboardCopy>> offered =
            offerPngLater(clipboard(), making.future(), QStringLiteral("copy.png"));
        QVERIFY(clipboard().ownsClipboard());
        const QStringList targets =
            QString::fromLatin1(readWithXclip(QStringLiteral("TARGETS"))).split(u'\n');
        for (const QString& format : imageMimeFormats())
            QVERIFY2(targets.contains(format), qPrintable(targets.join(' ')));

        RequestWatch watch(target);
        ClipboardPaste reader(target);
        QTRY_VERIFY_WITH_TIMEOUT(watch.seen > 0, 10000);
        QVERIFY(reader.isWaiting());
        const QByteArray png = encodeImage(sampleImage({40, 30}), SaveFormat::png, 1.0).value();
        making.addResult(made ? std::optional(png) : std::nullopt);
        making.finish();

        const QByteArray answer = reader.answer();
        QTRY_VERIFY(offered.isFinished());
        QCOMPARE(offered.result().has_value(), made);
        QCOMPARE(clipboard().ownsClipboard(), made);
        if (!made) {
            QCOMPARE(answer, QByteArray());
            return;
        }
        const QUrl file = clipboard().mimeData()->urls().value(0);
        QCOMPARE(file.fileName(), QStringLiteral("copy.png"));
        QCOMPARE(offered.result()->png, png);
        QCOMPARE(offered.result()->file, file.toLocalFile());
        QCOMPARE(answer, imageMimeData(png, file)->data(target));
    }

    // The real copy: the clipboard is taken before it returns, and what other programs and this
    // one read is the whole PNG the future hands back, its file beside it.
    void aCopyInTheBackgroundPastesTheWholeImage() {
        const QImage image = sampleImage({1200, 800});
        clipboard().setText(QStringLiteral("before"));
        const auto copied = copyImageAsPngInBackground(image, QStringLiteral("Vistrel-a.png"));
        QVERIFY(clipboard().mimeData()->hasFormat(QStringLiteral("image/png")));
        const QByteArray png = readWithXclip(QStringLiteral("image/png"));
        QCOMPARE(QImage::fromData(png, "PNG").convertToFormat(image.format()), image);
        QTRY_VERIFY(copied.isFinished());
        QCOMPARE(copied.result(), std::optional(png));
        const QList<QUrl> urls = clipboard().mimeData()->urls();
        QCOMPARE(urls.value(0).fileName(), QStringLiteral("Vistrel-a.png"));
        QFile file(urls.value(0).toLocalFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), png);

        // A reader in this program asking at once waits for the PNG as well.
        const auto again = copyImageAsPngInBackground(image, QStringLiteral("Vistrel-b.png"));
        const QByteArray read = clipboard().mimeData()->data(QStringLiteral("image/png"));
        QTRY_VERIFY(again.isFinished());
        QCOMPARE(std::optional(read), again.result());

        QVERIFY(!copyImageAsPngInBackground(QImage(), QString()).result().has_value());
        QVERIFY(clipboard().ownsClipboard());
    }

    // The clipboard's quicker PNG is still exact: a noisy picture (deflated by runs) beside
    // flat interface rows (deflated with the full search), across the encoder's bands.
    void aNoisyCopyPastesItsExactPixels() {
        QImage image = noiseImage(1600, 1200, 11);
        for (int y = 0; y < 300; ++y)
            std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width(),
                        qRgb(240, 240, 240));
        const auto copied = copyImageAsPngInBackground(image, QStringLiteral("Vistrel-n.png"));
        const QByteArray png = readWithXclip(QStringLiteral("image/png"));
        QCOMPARE(QImage::fromData(png, "PNG").convertToFormat(image.format()), image);
        QTRY_VERIFY(copied.isFinished());
        QCOMPARE(copied.result(), std::optional(png));
    }

    // The bytes handed back are the very ones other programs read, so the capture history can
    // keep them without encoding again.
    void theBytesHandedBackAreTheOnesOffered() {
        const QImage image = sampleImage({64, 48});
        const auto png = copyImageAsPng(clipboard(), image);
        QVERIFY(png.has_value());
        QCOMPARE(readWithXclip(QStringLiteral("image/png")), *png);
        QVERIFY(!copyImageAsPng(clipboard(), QImage()).has_value());
    }

    // The clipboard's PNG stays on disk, in the copy it names anyway, while this program owns
    // the clipboard: what other programs paste is read back from there. Counted in the heap's
    // blocks in use: the encoder's threads leave free memory of their own behind, which is not
    // what this is about.
    void theCopyIsNotKeptInMemoryWhileTheClipboardIsOurs() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps no glibc heap");
#else
        const double before = heapInUseMb();
        QByteArray copied;
        double pngMb = 0;
        {
            // Noise, so the PNG is about as large as the pixels (17 MB).
            const auto png = copyImageAsPng(clipboard(), noiseImage(3000, 2000, 7));
            QVERIFY(png.has_value());
            copied = QCryptographicHash::hash(*png, QCryptographicHash::Sha256);
            pngMb = double(png->size()) / (1024 * 1024);
        }
        QVERIFY(clipboard().ownsClipboard());
        const double held = heapInUseMb() - before;
        QVERIFY2(held < 0.1 * pngMb,
                 qPrintable(QStringLiteral("%1 MB held for a %2 MB PNG").arg(held).arg(pngMb)));
        QCOMPARE(QCryptographicHash::hash(readWithXclip(QStringLiteral("image/png")),
                                          QCryptographicHash::Sha256),
                 copied);
#endif
    }

    // A copy whose file went away or changed offers no image, rather than an empty or a wrong
    // one, and says so in the log; its file targets stay.
    void aCopyWhoseFileIsGoneOffersNoImage_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("listed");
        QTest::newRow("removed") << QStringLiteral("remove") << false;
        QTest::newRow("cut short") << QStringLiteral("shorten") << false;
        QTest::newRow("rewritten at its size") << QStringLiteral("rewrite") << true;
        QTest::newRow("rewritten, its times put back") << QStringLiteral("disguise") << true;
    }
    void aCopyWhoseFileIsGoneOffersNoImage() {
        QFETCH(QString, change);
        QFETCH(bool, listed);
        QVERIFY(copyImageToPasteboard(sampleImage({120, 80})));
        const QString path = clipboard().mimeData()->urls().value(0).toLocalFile();
        QFile file(path);
        const qint64 size = file.size();
        if (change == u"remove") {
            QVERIFY(file.remove());
        } else {
            struct stat written {};
            QVERIFY(::stat(QFile::encodeName(path).constData(), &written) == 0);
            QVERIFY(file.open(QIODevice::ReadWrite));
            if (change == u"shorten")
                QVERIFY(file.resize(size / 2));
            else
                QVERIFY(file.seek(size / 2) && file.write("xxxx") == 4);
            file.close();
            if (change == u"disguise") {
                const timespec times[2] = {written.st_atim, written.st_mtim};
                QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
            }
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("offers no image")));

        const QStringList targets =
            QString::fromLatin1(readWithXclip(QStringLiteral("TARGETS"))).split(u'\n');
        QCOMPARE(targets.contains(QStringLiteral("image/png")), listed);
        QVERIFY(targets.contains(QStringLiteral("text/uri-list")));
        QCOMPARE(readWithXclip(QStringLiteral("image/png")), QByteArray());
        QCOMPARE(clipboard().mimeData()->data(QStringLiteral("image/png")), QByteArray());
    }

    // The day's pruning of temporary copies leaves the one the clipboard reads from, however
    // old, and takes it once a newer copy has replaced it.
    void theCopyOnTheClipboardOutlivesItsDay() {
        const QImage image = sampleImage({120, 80});
        QVERIFY(copyImageToPasteboard(image));
        const QString path = clipboard().mimeData()->urls().value(0).toLocalFile();
        const QString copyFolder = QFileInfo(path).absolutePath();
        const auto ageAndPrune = [&] {
            const auto seconds =
                static_cast<time_t>(QDateTime::currentSecsSinceEpoch() - 48 * 3600);
            const timespec times[2] = {{seconds, 0}, {seconds, 0}};
            for (const QString& entry : {path, copyFolder})
                QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(entry).constData(), times, 0) == 0);
            pruneDragTempFolder(dragTempFolder());
        };
        ageAndPrune();
        const QByteArray png = readWithXclip(QStringLiteral("image/png"));
        QCOMPARE(QImage::fromData(png, "PNG").convertToFormat(image.format()), image);

        QVERIFY(copyImageToPasteboard(sampleImage({20, 20}), QStringLiteral("other.png")));
        ageAndPrune();
        QVERIFY(!QFileInfo::exists(copyFolder));
    }
};

QTEST_MAIN(ImagePasteboardTest)
#include "tst_image_pasteboard.moc"
