// A program killed while recording, then started again: the movie plays up to its last
// fragment, the WAV's header covers what was written, and the start puts both where the user
// keeps recordings and says so.
#include "platform/FileLock.h"
#include "platform/FileMove.h"
#include "recording/LeftoverRecordings.h"
#include "recording/MovieWriter.h"
#include "recording/RecordingDelivery.h"
#include "recording/WavFile.h"
#include "support/EarlierEvents.h"

#include "support/MovieProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <csignal>
#include <thread>
#include <vector>

namespace {

constexpr std::int64_t frameNs = 1'000'000'000 / 30;
constexpr int wavRate = 48000;
const QList<QColor> secondColours{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};

// The child's side: five seconds of movie (one colour a second) and three seconds of sound,
// then it waits, writers open, to be killed.
int recordUntilKilled(const QString& moviePath, const QString& wavPath) {
    QString error;
    auto writer = MovieWriter::open(
        {moviePath, RecordingContainer::mp4, RecordingCodec::h264, QSize(320, 240), true}, &error);
    auto wav = WavWriter::create(wavPath, wavRate, 1, &error);
    if (!writer || !wav)
        return 2;
    QImage frame(320, 240, QImage::Format_RGB32);
    SoundBlock quiet;
    quiet.samples.assign(std::size_t(SoundMixer::blockFrames * 2), 0.1f);
    constexpr std::int64_t blockNs = std::int64_t(SoundMixer::blockFrames) * 1'000'000'000 / 48000;
    std::int64_t soundNs = 0;
    for (int i = 0; i < 30 * int(secondColours.size()); ++i) {
        frame.fill(secondColours[i / 30]);
        if (!writer->writeFrame(frame, i * frameNs))
            return 3;
        // The sound that goes with the frames, as a recording interleaves them.
        for (; soundNs <= i * frameNs; soundNs += blockNs) {
            if (!writer->writeSound(quiet, soundNs))
                return 3;
        }
    }
    const std::vector<float> tenth(wavRate / 10, 0.25f);
    for (int i = 0; i < 30; ++i)
        wav->write(tenth.data(), qint64(tenth.size()));
    QTextStream(stdout) << "recorded" << Qt::endl;
    for (;;) {
        // A fixed wait, for ever: a recorder that is killed in the middle of its recording.
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

bool fuzzyEqual(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The hidden copies a delivery across file systems writes before the copy gets its name.
QStringList partialCopies(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".*.partial-*")}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestLeftoverRecordings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedRecordingIsPlayableAndRecoveredAtTheNextStart() {
        const QString root = recordingsFolder();
        QVERIFY(QDir().mkpath(root + "/recording-movie") &&
                QDir().mkpath(root + "/recording-sound"));
        const QString movie = root + "/recording-movie/Vistrel 2026-12-16.mp4";
        const QString wav = root + "/recording-sound/Vistrel 2026-12-16.wav";
        // A conversion that the kill cut short: the WAV beside it holds the whole recording.
        QFile partial(root + "/recording-sound/Vistrel 2026-12-16.m4a");
        QVERIFY(partial.open(QIODevice::WriteOnly) && partial.write("ftyp") == 4);
        partial.close();

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--record-until-killed", movie, wav});
        QVERIFY(child.waitForStarted());
        QVERIFY(QTest::qWaitFor(
            [&child] { return child.canReadLine() || child.state() == QProcess::NotRunning; },
            120000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("recorded"));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());

        // As the kill left them, before anything mends them.
        const auto probe = probeMovie(movie);
        QVERIFY2(probe && probe->video, "the killed movie does not open");
        for (int second = 0; second < 4; ++second) {
            const auto colour = decodedPixel(movie, second + 0.5, QPoint(160, 120));
            QVERIFY2(colour, qPrintable(QStringLiteral("no picture at %1.5 s").arg(second)));
            QVERIFY2(fuzzyEqual(*colour, secondColours[second]), qPrintable(colour->name()));
        }
        QString error;
        const auto reader = WavReader::open(wav, &error);
        QVERIFY2(reader, qPrintable(error));
        QVERIFY2(reader->frameCount() >= 2 * wavRate,
                 qPrintable(QString::number(reader->frameCount())));

        QStringList told;
        offerLeftoverRecordings([&told](const QString&, const QString& text) { told << text; });
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 60000);
        // No folder was chosen: both go to Documents, as a delivery would put them.
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString movedMovie = documents + "/Vistrel 2026-12-16.mp4";
        const QString movedWav = documents + "/Vistrel 2026-12-16.wav";
        QVERIFY2(told.first().contains(movedMovie) && told.first().contains(movedWav),
                 qPrintable(told.first()));
        QVERIFY(QFile::exists(movedMovie));
        const auto mended = WavReader::open(movedWav, &error);
        QVERIFY2(mended, qPrintable(error));
        QCOMPARE(mended->frameCount(), qint64(3 * wavRate));
        QCOMPARE(entries(root), QStringList{});
        QVERIFY(!QFile::exists(documents + "/Vistrel 2026-12-16.m4a"));

        // Nothing left: the next start says nothing.
        offerLeftoverRecordings([&told](const QString&, const QString& text) { told << text; });
        QVERIFY(backgroundWorkHasSettled());
        QCOMPARE(told.size(), 1);
    }

    // A recording that ended before its first fragment or sample is only a header: it is
    // removed, not offered as a recovered recording.
    void leftoversHoldingNothingAreRemoved() {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("recording-movie")) &&
                QDir().mkpath(root.filePath("recording-sound")));
        QFile movie(root.filePath("recording-movie/take.mp4"));
        QVERIFY(movie.open(QIODevice::WriteOnly));
        const QByteArray header = QByteArray::fromHex("0000000c66747970") + "isom" +
                                  QByteArray::fromHex("000000086d6f6f76");
        QCOMPARE(movie.write(header), header.size());
        movie.close();
        QString error;
        QVERIFY2(WavWriter::create(root.filePath("recording-sound/take.wav"), wavRate, 1, &error),
                 qPrintable(error));
        const QString target = root.filePath("target");
        QVERIFY(QDir().mkpath(target));

        const auto recovery =
            recoverLeftoverRecordings(leftoverRecordingFolders(root.path()), target, target);
        QCOMPARE(recovery.recovered, QStringList{});
        QCOMPARE(recovery.kept, QStringList{});
        QCOMPARE(describeLeftoverRecovery(recovery), QString());
        QCOMPARE(entries(root.path()), QStringList{"target"});
        QCOMPARE(entries(target), QStringList{});
    }

    // A recording whose save the user cancelled is kept where the user was told it is: the
    // next start names it once, not as an interrupted recording, and moves nothing; once the
    // user has taken it away its folder goes.
    void recordingTheUserDidNotSaveStaysWhereItWas() {
        QTemporaryDir root;
        QTemporaryDir target;
        QVERIFY(QDir().mkpath(root.filePath("recording-cancelled")));
        const QString file = root.filePath("recording-cancelled/take.mp4");
        QFile movie(file);
        QVERIFY(movie.open(QIODevice::WriteOnly) && movie.write("moov") == 4);
        movie.close();
        QStringList toldKept;
        RecordingDelivery::Services cancelling;
        cancelling.askSaveLocation = [](const QString&, const QString&,
                                        const QString&) -> std::optional<QString> { return {}; };
        cancelling.showKeptFile = [&toldKept](const QString& kept) { toldKept << kept; };
        RecordingDelivery delivery(cancelling);
        QCOMPARE(delivery.deliver(
                     {file, "mp4", target.path(), false, RecordingFinishedAction::openPath}),
                 std::nullopt);
        QCOMPARE(toldKept, QStringList{file});

        const auto first = recoverLeftoverRecordings(leftoverRecordingFolders(root.path()),
                                                     target.path(), target.path());
        QCOMPARE(first.recovered, QStringList{});
        QCOMPARE(first.notSaved, QStringList{file});
        QVERIFY(describeLeftoverRecovery(first).contains(file));
        QCOMPARE(leftoverRecoveryHeading(first), QStringLiteral("有录制文件没有保存"));
        QVERIFY(QFile::exists(file));
        QCOMPARE(entries(target.path()), QStringList{});

        const auto second = recoverLeftoverRecordings(leftoverRecordingFolders(root.path()),
                                                      target.path(), target.path());
        QCOMPARE(describeLeftoverRecovery(second), QString());
        QVERIFY(QFile::exists(file));

        QVERIFY(QFile::remove(file));
        const auto taken = recoverLeftoverRecordings(leftoverRecordingFolders(root.path()),
                                                     target.path(), target.path());
        QCOMPARE(describeLeftoverRecovery(taken), QString());
        QCOMPARE(entries(root.path()), QStringList{});
    }

    // A delivery to another file system killed part way leaves its hidden copy in the user's
    // folder; the next start removes it, and leaves alone a copy still being written and the
    // user's own files.
    void copyOfAKilledDeliveryIsRemovedAtTheNextStart() {
        QTemporaryDir source(QStringLiteral("/dev/shm/vistrel-source-XXXXXX"));
        QTemporaryDir videos;
        if (!source.isValid() ||
            QStorageInfo(source.path()).device() == QStorageInfo(videos.path()).device())
            QSKIP("no second file system to deliver across");
        QFile recording(source.filePath("take.mp4"));
        QVERIFY(recording.open(QIODevice::WriteOnly) && recording.resize(512ll * 1024 * 1024));
        recording.close();
        QFile own(videos.filePath("notes.txt"));
        QVERIFY(own.open(QIODevice::WriteOnly) && own.write("mine") == 4);
        own.close();

        // Killed once its copy is there, before the copy has reached the disk and its name.
        QProcess delivery;
        delivery.start(QCoreApplication::applicationFilePath(),
                       {"--move-file", recording.fileName(), videos.filePath("take.mp4")});
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !partialCopies(videos.path()).isEmpty() ||
                       delivery.state() == QProcess::NotRunning;
            },
            120000));
        ::kill(pid_t(delivery.processId()), SIGKILL);
        QVERIFY(delivery.waitForFinished());
        if (QFile::exists(videos.filePath("take.mp4")))
            QSKIP("the delivery finished before it could be killed");
        const QStringList stale = partialCopies(videos.path());
        QCOMPARE(stale.size(), 1);
        QVERIFY(stale.first().startsWith(".take.mp4.partial-"));

        // Another delivery's copy, still being written.
        const QString live = videos.filePath(".other.mp4.partial-Ab12Cd");
        const auto writing = FileLock::tryTake(live);
        QVERIFY(writing);

        removeStalePartialCopies(videos.path());
        QCOMPARE(entries(videos.path()), (QStringList{".other.mp4.partial-Ab12Cd", "notes.txt"}));
        QVERIFY(QFile::exists(recording.fileName()));
    }

    void leftoversThatCannotMoveAreNamed() {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("recording-a")));
        QFile file(root.filePath("recording-a/take.mov"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("moov") == 4);
        file.close();
        QVERIFY(QDir().mkpath(root.filePath("recording-empty")));
        const QStringList folders = leftoverRecordingFolders(root.path());
        QCOMPARE(folders, QStringList{root.filePath("recording-a")});
        QVERIFY(!QFileInfo::exists(root.filePath("recording-empty")));
        const auto recovery =
            recoverLeftoverRecordings(folders, root.filePath("gone"), root.filePath("gone"));
        QVERIFY(recovery.recovered.isEmpty());
        QCOMPARE(recovery.kept.size(), 1);
        QVERIFY(recovery.kept.first().contains(file.fileName()));
        QVERIFY(describeLeftoverRecovery(recovery).contains(file.fileName()));
        QVERIFY(QFile::exists(file.fileName()));
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && qstrcmp(argv[1], "--record-until-killed") == 0)
        return recordUntilKilled(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 4 && qstrcmp(argv[1], "--move-file") == 0)
        return moveFileWithoutReplacing(QString::fromLocal8Bit(argv[2]),
                                        QString::fromLocal8Bit(argv[3]))
                   ? 1
                   : 0;
    QCoreApplication app(argc, argv);
    TestLeftoverRecordings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_leftover_recordings.moc"
