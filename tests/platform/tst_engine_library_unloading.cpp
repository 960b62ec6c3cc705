// This test is built like the program: the engines come from the build's engine libraries,
// loaded by path, and are closed once they have been idle for a (here shortened) while.
#include "annotation/MosaicEngine.h"
#include "annotation/MosaicFilter.h"
#include "imaging/HeifCodec.h"
#include "imaging/HeifEngine.h"
#include "imaging/WebPEncoding.h"
#include "imaging/WebPEngine.h"
#include "ocr/OCREngineLibrary.h"
#include "platform/EngineLibraryUse.h"
#include "platform/SoundCapture.h"
#include "privacy/PhoneNumberDetection.h"
#include "privacy/PrivacyEngine.h"
#include "recording/RecordingEngine.h"
#include "support/TestImages.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Starts a job of one engine, proves it works and hands back what keeps the engine busy
// (its engine, movie or capture); null when it failed, with the reason in `why`.
using Job = std::function<std::shared_ptr<void>(QString* why)>;

// Whether a file whose name holds `name` is mapped.
bool isMapped(const QByteArray& name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// The code (mappings that can run and are never written) of the files whose names hold
// `name`, with how many kB of it are resident: "" when none is.
QString residentCode(const QByteArray& name) {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return QStringLiteral("(no /proc/self/smaps)");
    QStringList resident;
    QByteArray file;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 6 && fields[0].contains('-') && !fields[0].endsWith(':')) {
            const QByteArray path = fields.mid(5).join(' ');
            file = fields[1] == "r-xp" && path.contains(name) ? path : QByteArray();
        } else if (!file.isEmpty() && fields.value(0) == "Rss:" && fields.value(1) != "0") {
            resident.append(QString::fromLocal8Bit(file + ' ' + fields.value(1) + " kB"));
        }
    }
    return resident.join(QStringLiteral(", "));
}

std::shared_ptr<void> readText(QString* why) {
    std::shared_ptr<OCREngine> engine = createOcrEngine(why, TesseractEngine::Models::English);
    if (!engine)
        return nullptr;
    const QImage image =
        textImage({900, 160}, {20, 20, 860, 120}, 48, QStringLiteral("Engine loaded"))
            .convertToFormat(QImage::Format_Grayscale8);
    QStringList words;
    for (const RecognisedWord& word : engine->recognize(image, [] { return false; }))
        words.append(word.text);
    if (words.join(u' ') != QStringLiteral("Engine loaded")) {
        *why = QStringLiteral("read: ") + words.join(u' ');
        return nullptr;
    }
    return engine;
}

std::shared_ptr<void> writeMovie(QString* why) {
    static QTemporaryDir folder;
    MovieWriter::Settings settings;
    settings.path = folder.filePath(QStringLiteral("movie.mp4"));
    settings.size = QSize(96, 64);
    std::shared_ptr<MovieOutput> movie = RecordingEngine::openMovie(settings, why);
    QImage frame(settings.size, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    if (!movie || !movie->writeFrame(frame, 0) || !movie->finish() ||
        QFileInfo(settings.path).size() == 0) {
        *why += QStringLiteral(" (no movie written)");
        return nullptr;
    }
    return movie;
}

// A mosaic holds its engine only while it filters: the use stands for one in progress.
std::shared_ptr<void> filterMosaic(QString* why) {
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkMagenta);
    const std::optional<QImage> pixellated = pixellateImage(image, 8);
    if (!pixellated || pixellated->size() != image.size()) {
        *why = QStringLiteral("not pixellated");
        return nullptr;
    }
    auto busy = std::make_shared<EngineUse<MosaicEngineLibrary>>(useMosaicEngine(why));
    return *busy ? busy : nullptr;
}

// A HEIC written and read back, then the engine held as an export in progress would.
std::shared_ptr<void> writeHeic(QString* why) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const std::optional<QByteArray> heic = encodeHeic(image, 0.8);
    const auto decoded = heic ? decodeHeif(*heic, qint64(1) << 30)
                              : std::variant<QImage, QString>(QStringLiteral("not written"));
    if (const auto* problem = std::get_if<QString>(&decoded)) {
        *why = *problem;
        return nullptr;
    }
    if (std::get<QImage>(decoded).size() != image.size()) {
        *why = QStringLiteral("read back at another size");
        return nullptr;
    }
    auto busy = std::make_shared<EngineUse<HeifEngineLibrary>>(useHeifEngine(why));
    return *busy ? busy : nullptr;
}

std::shared_ptr<void> writeWebP(QString* why) {
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(Qt::darkYellow);
    const std::optional<QByteArray> webp = encodeWebP(image, 0.8);
    if (!webp || !webp->startsWith("RIFF") || webp->mid(8, 4) != "WEBP") {
        *why = QStringLiteral("no WebP written");
        return nullptr;
    }
    auto busy = std::make_shared<EngineUse<WebPEngineLibrary>>(useWebPEngine(why));
    return *busy ? busy : nullptr;
}

std::shared_ptr<void> findPhoneNumber(QString* why) {
    const QList<PrivacyScanner::TextMatch> found =
        PrivacyScanner::detectPhoneNumbers(QStringLiteral("电话 138 1234 5678"));
    if (found.size() != 1) {
        *why = QStringLiteral("%1 numbers found").arg(found.size());
        return nullptr;
    }
    auto busy = std::make_shared<EngineUse<PrivacyEngineLibrary>>(usePrivacyEngine(why));
    return *busy ? busy : nullptr;
}

std::shared_ptr<void> captureSound(QString* why) {
    return startSoundCapture(
        {.systemSound = true}, [](const SoundChunk&) {}, why);
}

} // namespace

class EngineLibraryUnloadingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void idleEngineLibraryIsClosedAndLoadsAgain_data() {
        QTest::addColumn<Job>("job");
        QTest::addColumn<QByteArray>("library");
        // A library it brings that stays: C++ with unique symbols, or marked never to go.
        QTest::addColumn<QByteArray>("staying");
        // First: text recognition's libraries bring libwebp as well, and its pages are theirs.
        QTest::newRow("WebP") << Job(writeWebP) << QByteArray("libvistrel-webp-engine.so")
                              << QByteArray("/libwebp.so");
        QTest::newRow("text recognition") << Job(readText) << QByteArray("libvistrel-ocr-engine.so")
                                          << QByteArray("/libtesseract.so");
        QTest::newRow("movie") << Job(writeMovie) << QByteArray("libvistrel-recording-engine.so")
                               << QByteArray("/libavcodec.so");
        QTest::newRow("sound capture")
            << Job(captureSound) << QByteArray("libvistrel-sound-engine.so")
            << QByteArray("/libpulse.so");
        QTest::newRow("mosaic") << Job(filterMosaic) << QByteArray("libvistrel-mosaic-engine.so")
                                << QByteArray("/libopencv_core.so");
        QTest::newRow("privacy check")
            << Job(findPhoneNumber) << QByteArray("libvistrel-privacy-engine.so")
            << QByteArray("/libphonenumber.so");
        QTest::newRow("HEIC") << Job(writeHeic) << QByteArray("libvistrel-heif-engine.so")
                              << QByteArray("/libheif.so");
    }

    // While its work lives the engine's library stays; once idle it is closed, what it
    // brought that cannot be closed (Tesseract, FFmpeg's encoders, libpulse) holds none of its
    // code resident, and the next job loads it again and works as the first did.
    void idleEngineLibraryIsClosedAndLoadsAgain() {
        QFETCH(Job, job);
        QFETCH(QByteArray, library);
        QFETCH(QByteArray, staying);
        for (int round = 0; round < 2; ++round) {
            QString why;
            std::shared_ptr<void> busy = job(&why);
            QVERIFY2(busy, qPrintable(why));
            QVERIFY(isMapped(library));
            QVERIFY(isMapped(staying));

            busy.reset();
            QTRY_VERIFY_WITH_TIMEOUT(!isMapped(library), 30'000);
            QString resident;
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             resident = residentCode(staying);
                             return resident.isEmpty();
                         },
                         30'000),
                     qPrintable(resident));
        }
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    qputenv("VISTREL_ENGINE_DIR", VISTREL_ENGINE_FOLDER_IN_BUILD);
    setEngineLibraryIdleTime(std::chrono::milliseconds(200));
    EngineLibraryUnloadingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_engine_library_unloading.moc"
