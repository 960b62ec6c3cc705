// This test is built like the program: the text recognition engine is not linked in but loaded
// from its library on first use.
#include "capture/ScreenCaptureService.h"
#include "ocr/OCRError.h"
#include "ocr/OCRService.h"
#include "ocr/translation/LanguageDetection.h"
#include "support/TestImages.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

QImage engineLoadedImage() {
    return textImage({900, 160}, {20, 20, 860, 120}, 48, QStringLiteral("Engine loaded"));
}

// Run as a child with the engine folder set: prints what the engine reads in a test image.
constexpr const char* readArgument = "--read-with-engine";

int readWithEngine() {
    const QFuture<OCRResult> future = OCRService::recognizeText(engineLoadedImage());
    try {
        std::printf("%s\n", future.result().text.toUtf8().constData());
    } catch (const OCRError& error) {
        std::printf("error: %s\n", error.message().toUtf8().constData());
        return 1;
    }
    return 0;
}

} // namespace

class OcrEngineLoadingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Without its library a recognition fails with a message naming the packages to install,
    // the language detector finds nothing, and capture goes on as ever.
    void missingEngineLibraryFailsOnlyItsJob() {
        const QTemporaryDir empty;
        qputenv("VISTREL_ENGINE_DIR", QFile::encodeName(empty.path()));
        QFuture<OCRResult> recognition = OCRService::recognizeText(engineLoadedImage());
        QString message;
        try {
            recognition.waitForFinished();
        } catch (const OCRError& error) {
            message = error.message();
        }
        QVERIFY2(message.contains(u"libtesseract5"), qPrintable(message));
        QVERIFY(!detectSourceLanguage(QStringLiteral("The quick brown fox jumps over the dog")));
        // Asked again, the answer is the same, not a crash or a success.
        QVERIFY_THROWS_EXCEPTION(OCRError, OCRService::recognizeText(engineLoadedImage()).result());

        const ScreenCaptureService capture;
        const CaptureResult<QImage> screenshot =
            capture.captureScreen(*QGuiApplication::primaryScreen()).result();
        QVERIFY(screenshot.hasValue());
        QCOMPARE(screenshot.value().size(), QGuiApplication::primaryScreen()->geometry().size());
    }

    // The engine library of the build, loaded by path, reads text as the linked one does.
    void engineLibraryIsLoadedByPath() {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VISTREL_ENGINE_DIR"),
                           QStringLiteral(VISTREL_ENGINE_FOLDER_IN_BUILD));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(readArgument)});
        QVERIFY(child.waitForFinished(120'000));
        const QByteArray output = child.readAllStandardOutput();
        QVERIFY2(child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("Engine loaded"), output.constData());
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], readArgument) == 0)
        return readWithEngine();
    OcrEngineLoadingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ocr_engine_loading.moc"
