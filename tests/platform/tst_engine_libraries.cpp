// This test is built like the program: the privacy check's, the image encoders', the mosaic's,
// the sound capture's and the recorder's engines are not linked in but loaded from their
// libraries on first use.
#include "annotation/MosaicEngine.h"
#include "annotation/MosaicFilter.h"
#include "capture/ScreenCaptureService.h"
#include "imaging/HeifCodec.h"
#include "imaging/ImageEncoding.h"
#include "imaging/ImageExportError.h"
#include "platform/SoundCapture.h"
#include "privacy/FaceDetection.h"
#include "privacy/PhoneNumberDetection.h"
#include "privacy/PrivacyScanner.h"
#include "recording/RecordingEngine.h"
#include "recording/WavFile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Run as a child with the build's engine folder: uses every engine and prints what it got.
constexpr const char* useArgument = "--use-engines";

// The engines' own libraries, as the loader maps them.
const QList<QByteArray> engineLibraries{
    "libheif.so",        "libwebp.so",    "libopencv_imgproc.so", "libopencv_objdetect.so",
    "libphonenumber.so", "libavcodec.so", "libswscale.so",        "libmp3lame.so",
    "libpulse.so"};

// Names come back in the order of engineLibraries, not in the order they are mapped, so a caller
// can compare the joined list with one fixed string. An unreadable maps file gives a placeholder
// rather than an empty list, so a check that nothing is mapped fails instead of passing unproved.
QStringList mappedEngineLibraries() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    const QByteArray mapped = maps.readAll();
    QStringList found;
    // The match is a plain substring of the whole text, so a file with a version after ".so", such
    // as libheif.so.1, still counts.
    for (const QByteArray& library : engineLibraries)
        if (mapped.contains(library))
            found.append(QString::fromLatin1(library));
    return found;
}

// The size is repeated in movieIn() and in the "heic 96x64" line the parent test expects, so all
// three change together. The single flat colour is also why the face count expected there is 0.
QImage sample() {
    QImage image(96, 64, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    return image;
}

// A tenth of a second of a quiet tone: what a sound recording leaves for the encoders.
QString writeSoundRecording(const QString& folder) {
    const QString path = folder + QStringLiteral("/sound.wav");
    QString error;
    const auto wav = WavWriter::create(path, 48000, 1, &error);
    if (!wav)
        return {};
    // 4800 samples at 48000 a second on one channel last 0.1 s.
    const std::vector<float> samples(4800, 0.25F);
    // The path is returned only when both the write and the close succeed; an empty string tells
    // the caller that there is no recording.
    return wav->write(samples.data(), qint64(samples.size())) && wav->close() ? path : QString();
}

// The path depends on the folder alone, so callers call this again to find the file they had
// written.
MovieWriter::Settings movieIn(const QString& folder) {
    MovieWriter::Settings settings;
    settings.path = folder + QStringLiteral("/movie.mp4");
    settings.size = QSize(96, 64);
    return settings;
}

// Each job prints its line only when it succeeded, and the exit code is 0 either way: a failed job
// shows up in the parent test as a missing line.
int useEngines() {
    // This must be read before the first job, since any job may map its library. With nothing
    // mapped the line ends in the space after the colon, which the parent compares exactly.
    const QStringList atStart = mappedEngineLibraries();
    std::printf("mapped at start: %s\n", qPrintable(atStart.join(u' ')));

    const std::optional<QByteArray> heic = encodeImage(sample(), SaveFormat::heic, 0.8);
    // A failed encoding becomes the text alternative of the decoder's result, so the check below
    // finds no image and prints nothing.
    const auto decoded = heic ? decodeHeif(*heic, qint64(1) << 28) : QString();
    if (const QImage* image = std::get_if<QImage>(&decoded))
        std::printf("heic %dx%d\n", image->width(), image->height());
    const std::optional<QByteArray> webp = encodeImage(sample(), SaveFormat::webp, 0.8);
    if (webp && webp->startsWith("RIFF"))
        std::printf("webp\n");
    if (const auto mosaic = pixellateImage(sample(), 8);
        mosaic && mosaic->size() == sample().size())
        std::printf("mosaic\n");
    QList<QRect> faces;
    QString error;
    // The line is printed for a count of zero too: it shows that the detector ran, not that it
    // found a face.
    if (PrivacyScanner::detectFaces(sample(), PrivacyScanner::defaultCascadeFolder(), faces, error))
        std::printf("faces %lld\n", qlonglong(faces.size()));
    const auto phones = PrivacyScanner::detectPhoneNumbers(QStringLiteral("电话 13812345678"));
    if (phones.size() == 1)
        std::printf("phone %s\n", qPrintable(phones.first().value));
    const QTemporaryDir folder;
    const auto movie = RecordingEngine::openMovie(movieIn(folder.path()), &error);
    // finish() comes before the size is read, so the file is measured once the writer has
    // completed it.
    if (movie && movie->writeFrame(sample(), 0) && movie->finish() &&
        QFileInfo(movieIn(folder.path()).path).size() > 0)
        std::printf("movie\n");
    const QString wav = writeSoundRecording(folder.path());
    // Both encoders return a failure text, or nothing on success, hence the negations. The one
    // "sound" line needs both conversions to work.
    if (!RecordingEngine::encodeMp3(wav, folder.filePath(QStringLiteral("sound.mp3")), 128) &&
        !RecordingEngine::encodeM4a(wav, folder.filePath(QStringLiteral("sound.m4a"))))
        std::printf("sound\n");
    // The capture is a temporary, gone as soon as it has been tested, and its chunks are ignored:
    // this shows that a capture starts, not that sound arrives.
    if (startSoundCapture(
            {.systemSound = true}, [](const SoundChunk&) {}, &error))
        std::printf("sound capture\n");
    std::printf("mapped after: %s\n", qPrintable(mappedEngineLibraries().join(u' ')));
    return 0;
}

} // namespace

// The two tests need opposite engine folders, and an answer once given lasts as long as the
// process. The missing libraries are therefore tried in this process and the real ones in a child.
class EngineLibrariesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Without its library each job fails with a message naming the package to install, the
    // next ask gives the same answer, and capture goes on as ever.
    void missingEngineLibraryFailsOnlyItsJob_data() {
        QTest::addColumn<std::function<QString()>>("job");
        QTest::addColumn<QString>("package");
        // Each job returns the message a user would get, or a word such as "encoded" if it
        // unexpectedly worked. That word names no package, so the row fails and shows what
        // happened.
        const auto exportFailure = [](SaveFormat format) {
            return [format] {
                if (encodeImage(sample(), format, 0.8))
                    return QStringLiteral("encoded");
                return ImageExportError::forFailedEncoding(format).localizedDescription();
            };
        };
        QTest::newRow("heic export") << std::function<QString()>(exportFailure(SaveFormat::heic))
                                     << QStringLiteral("libheif1");
        QTest::newRow("webp export") << std::function<QString()>(exportFailure(SaveFormat::webp))
                                     << QStringLiteral("libwebp7");
        QTest::newRow("heic open") << std::function<QString()>([] {
            // The length is given because the data starts with zero bytes, at which a plain string
            // would end: 4 bytes and the 8 letters make 12. The literal is split because the "f"
            // would otherwise be read as a further digit of the hex escape.
            const auto decoded = decodeHeif(QByteArray("\0\0\0\x18"
                                                       "ftypheic",
                                                       12),
                                            1 << 20);
            return std::holds_alternative<QString>(decoded) ? std::get<QString>(decoded)
                                                            : QStringLiteral("decoded");
        }) << QStringLiteral("libheif1");
        // The region is left unfiltered: drawn as it is, never failing the editor.
        QTest::newRow("mosaic") << std::function<QString()>([] {
            if (pixellateImage(sample(), 8) || blurImage(sample(), 8))
                return QStringLiteral("filtered");
            QString error;
            // The filters return no reason when they fail, so the engine is asked for directly to
            // get its message.
            return useMosaicEngine(&error) ? QStringLiteral("loaded") : error;
        }) << QStringLiteral("libopencv-imgproc406");
        QTest::newRow("sound capture") << std::function<QString()>([] {
            QString error;
            if (startSoundCapture(
                    {.systemSound = true}, [](const SoundChunk&) {}, &error))
                return QStringLiteral("started");
            return error;
        }) << QStringLiteral("libpulse0");
        QTest::newRow("privacy faces") << std::function<QString()>([] {
            const PrivacyScanner::ScanResult result =
                PrivacyScanner::scan(sample(), PrivacyScanner::systemDetectors());
            return result.faceError;
        }) << QStringLiteral("libopencv-objdetect406");
        // The text check finds phone numbers with the same library: without it, the text is
        // reported as not checked rather than as holding nothing.
        QTest::newRow("privacy text") << std::function<QString()>([] {
            const PrivacyScanner::Detectors linesOnly{
                [](const QImage&, QList<QRect>&, QString&) { return true; },
                [](const QImage&, QList<RecognisedLine>& lines, QString&) {
                    lines.append(RecognisedLine{});
                    return true;
                }};
            return PrivacyScanner::scan(sample(), linesOnly).textError;
        }) << QStringLiteral("libphonenumber8");
        // A screen recording cannot start; a sound recording keeps its WAV, unconverted.
        QTest::newRow("movie") << std::function<QString()>([] {
            const QTemporaryDir folder;
            QString error;
            if (RecordingEngine::openMovie(movieIn(folder.path()), &error))
                return QStringLiteral("opened");
            // A file left behind is reported in place of the error, so the row fails even when the
            // message names the right package.
            return QFile::exists(movieIn(folder.path()).path) ? QStringLiteral("file left") : error;
        }) << QStringLiteral("libavcodec59");
        const auto soundFailure = [](bool mp3) {
            return [mp3] {
                const QTemporaryDir folder;
                const QString wav = writeSoundRecording(folder.path());
                const QString output = folder.filePath(QStringLiteral("sound"));
                const std::optional<QString> failure =
                    mp3 ? RecordingEngine::encodeMp3(wav, output, 128)
                        : RecordingEngine::encodeM4a(wav, output);
                // The files are checked before the message: the WAV must survive and no partial
                // output may remain. A recording that could not be written ends here too, as its
                // path is empty.
                if (!QFile::exists(wav) || QFile::exists(output))
                    return QStringLiteral("recording lost or output left");
                return failure.value_or(QStringLiteral("converted"));
            };
        };
        QTest::newRow("mp3") << std::function<QString()>(soundFailure(true))
                             << QStringLiteral("libmp3lame0");
        QTest::newRow("m4a") << std::function<QString()>(soundFailure(false))
                             << QStringLiteral("libavformat59");
    }

    void missingEngineLibraryFailsOnlyItsJob() {
        QFETCH(std::function<QString()>, job);
        QFETCH(QString, package);
        // The second round shows that a remembered failure still carries its message.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const QString message = job();
            QVERIFY2(message.contains(package), qPrintable(message));
        }
        // Without this, a library that was linked in after all could go unnoticed.
        QVERIFY2(mappedEngineLibraries().isEmpty(), qPrintable(mappedEngineLibraries().join(u' ')));

        const ScreenCaptureService capture;
        // The primary screen is dereferenced unchecked, so the platform the test runs on must
        // offer one.
        const CaptureResult<QImage> screenshot =
            capture.captureScreen(*QGuiApplication::primaryScreen()).result();
        QVERIFY(screenshot.hasValue());
    }

    // The build's engine libraries, loaded by path on first use and not before, do the work
    // the linked-in code does.
    void engineLibrariesAreLoadedOnFirstUse() {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // main() has pointed this variable at an empty folder, and the copied environment carries
        // that value, so it has to be replaced for the child.
        environment.insert(QStringLiteral("VISTREL_ENGINE_DIR"),
                           QStringLiteral(VISTREL_ENGINE_FOLDER_IN_BUILD));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(useArgument)});
        // This is false both when the child cannot be started and when it takes longer than two
        // minutes.
        QVERIFY(child.waitForFinished(120'000));
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(child.exitCode() == 0, qPrintable(output));
        const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), QStringLiteral("mapped at start: "));
        // The list is searched for whole lines, so "sound capture" cannot pass for "sound".
        QVERIFY2(lines.contains(QStringLiteral("heic 96x64")), qPrintable(output));
        QVERIFY2(lines.contains(QStringLiteral("webp")), qPrintable(output));
        QVERIFY2(lines.contains(QStringLiteral("mosaic")), qPrintable(output));
        QVERIFY2(lines.contains(QStringLiteral("sound capture")), qPrintable(output));
        QVERIFY2(lines.contains(QStringLiteral("faces 0")), qPrintable(output));
        QVERIFY2(lines.contains(QStringLiteral("phone 13812345678")), qPrintable(output));
        QVERIFY2(lines.contains(QStringLiteral("movie")), qPrintable(output));
        QVERIFY2(lines.contains(QStringLiteral("sound")), qPrintable(output));
        // The names must follow the order of engineLibraries; a library added there has to be
        // added here as well.
        QVERIFY2(lines.contains(QStringLiteral("mapped after: libheif.so libwebp.so "
                                               "libopencv_imgproc.so libopencv_objdetect.so "
                                               "libphonenumber.so libavcodec.so libswscale.so "
                                               "libmp3lame.so libpulse.so")),
                 qPrintable(output));
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    // The child leaves before the variable is set below, and so keeps the folder its parent passed
    // on.
    if (argc > 1 && qstrcmp(argv[1], useArgument) == 0)
        return useEngines();
    // Before any job: each engine's answer is kept for the life of the process.
    const QTemporaryDir empty;
    // The folder stays empty and exists until main() returns, so no lookup in it during the tests
    // can find an engine.
    qputenv("VISTREL_ENGINE_DIR", QFile::encodeName(empty.path()));
    EngineLibrariesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_engine_libraries.moc"
