// Recordings made through the recorder process, the `vistrel` command itself, on the real X11
// desktop with the session's PulseAudio server: the files play, the process is there only while
// recording, and a process that dies hands over what it had written.
#include "recording/LeftoverRecordings.h"
#include "recording/RecordedContent.h"
#include "recording/RecordingProcesses.h"
#include "recording/RecordingStart.h"

#include "support/MovieProbe.h"
#include "support/ProgramBusName.h"
#include "support/SettingsFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double waitFor(double seconds) {
    const auto begin = Clock::now();
    // A fixed wait: a stretch of real time is what these recordings are made of, and each is
    // checked against the time that really passed.
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

// The processes this one started and that have not been reaped.
QList<qint64> childProcesses(const QString& of = QStringLiteral("self")) {
    QList<qint64> children;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(of));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/children")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& pid : file.readAll().split(' '))
            if (!pid.trimmed().isEmpty())
                children << pid.trimmed().toLongLong();
    }
    return children;
}

// Gone, or ended and waiting to be reaped.
bool processEnded(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

QString executableOf(qint64 pid) {
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath();
}

// The recorder process the program started, 0 while there is none.
qint64 recorderOf(const QProcess& vistrel, const QString& program) {
    for (const qint64 child : childProcesses(QString::number(vistrel.processId())))
        if (executableOf(child) == program)
            return child;
    return 0;
}

// The movies in the recordings' folders that hold something: a movie written in fragments does
// once its first fragment is out.
QStringList moviesWritten() {
    QStringList written;
    QDirIterator movies(recordingsFolder(), {QStringLiteral("*.mp4")}, QDir::Files,
                        QDirIterator::Subdirectories);
    while (movies.hasNext()) {
        const QString movie = movies.next();
        if (holdsRecordedContent(movie))
            written << movie;
    }
    return written;
}

ScreenRecorder::StartRequest region(const DisplayInfo& display, bool sound) {
    ScreenRecorder::StartRequest request;
    request.display = display;
    request.sourceRect = QRectF(100, 100, 320, 240);
    request.systemAudio = sound;
    request.microphone = sound;
    request.width = 320;
    request.height = 240;
    return request;
}

} // namespace

class TestRecordingProcessX11 : public QObject {
    Q_OBJECT

private:
    // A new recording's file in its own folder, as the controller makes it.
    QString newRecordingPath(const QString& fileName) {
        QString problem;
        const auto folder = makeRecordingFolder(recordingsFolder(), &problem);
        if (!folder)
            qWarning() << problem;
        return folder ? QDir(*folder).filePath(fileName) : QString();
    }

    // Starts the program and a full-screen recording in it, as the command line does: the
    // recorder process's id, 0 when none came.
    qint64 startProgramRecording(QProcess& vistrel) {
        vistrel.setProcessChannelMode(QProcess::ForwardedChannels);
        vistrel.start(program_, {});
        if (!QTest::qWaitFor(programNameOwned, 120000) ||
            QProcess::execute(program_, {QStringLiteral("start-recording")}) != 0)
            return 0;
        qint64 recorder = 0;
        (void)QTest::qWaitFor([&] { return (recorder = recorderOf(vistrel, program_)) != 0; },
                              60000);
        return recorder;
    }

    const QString program_ = QFileInfo(QStringLiteral(VISTREL_BINARY)).canonicalFilePath();
    DisplayInfo display_;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(qEnvironmentVariableIsSet("PULSE_SERVER"));
        const QList<DisplayInfo> displays = createScreenSource()->displays();
        QVERIFY(!displays.isEmpty());
        display_ = displays.front();
        QVERIFY(childProcesses().isEmpty());
    }

    void recordsInItsOwnProcess_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("movie");
        QTest::newRow("movie with sound") << "movie.mp4" << true;
        QTest::newRow("sound alone") << "sound.m4a" << false;
    }
    void recordsInItsOwnProcess() {
        QFETCH(QString, fileName);
        QFETCH(bool, movie);
        const QString path = newRecordingPath(fileName);
        QVERIFY(!path.isEmpty());
        std::unique_ptr<ScreenRecording> screen;
        std::unique_ptr<SoundRecording> sound;
        const auto begin = Clock::now();
        if (movie) {
            screen = makeScreenRecordingProcess(program_, path, RecordingCodec::h264,
                                                RecordingContainer::mp4);
            QCOMPARE(screen->start(region(display_, true)), std::nullopt);
            QVERIFY(screen->recordsSound());
        } else {
            sound = makeSoundRecordingProcess(program_, path, RecordingAudioFormat::m4a);
            QCOMPARE(sound->start(), std::nullopt);
        }
        // The recording runs in the `vistrel` command, not in this process.
        const QList<qint64> children = childProcesses();
        QCOMPARE(children.size(), 1);
        QCOMPARE(executableOf(children.front()), program_);

        waitFor(2.5);
        QString file;
        std::optional<QString> failure;
        if (movie) {
            const auto finished = screen->stop();
            file = finished.file;
            failure = finished.failure;
        } else {
            const auto finished = sound->stop();
            file = finished.file;
            failure = finished.failure;
        }
        const double recorded = std::chrono::duration<double>(Clock::now() - begin).count();
        QCOMPARE(failure, std::nullopt);
        QCOMPARE(file, path);
        QVERIFY(childProcesses().isEmpty());

        const auto probe = probeMovie(path);
        QVERIFY(probe && probe->audio);
        // Half the time waited: a loaded machine starts the frames late, a file cut short is
        // far shorter.
        QVERIFY2(probe->duration() > 1.25 && probe->duration() <= recorded + 0.3,
                 qPrintable(QString::number(probe->duration())));
        QCOMPARE(probe->video.has_value(), movie);
        if (movie) {
            QCOMPARE(probe->video->value("width").toInt(), 320);
            QCOMPARE(probe->video->value("height").toInt(), 240);
        }
    }

    // Paused time is left out of the movie, as in the process of the program.
    void pauseAndResumeReachTheProcess() {
        const QString path = newRecordingPath(QStringLiteral("paused.mp4"));
        auto screen = makeScreenRecordingProcess(program_, path, RecordingCodec::h264,
                                                 RecordingContainer::mp4);
        QCOMPARE(screen->start(region(display_, false)), std::nullopt);
        double recorded = waitFor(1.5);
        screen->pause();
        const double paused = waitFor(2);
        screen->resume();
        recorded += waitFor(1.5);
        const auto finished = screen->stop();
        QCOMPARE(finished.failure, std::nullopt);
        const auto probe = probeMovie(finished.file);
        QVERIFY(probe && probe->video);
        // The pause and the resume reach the process a little late on a loaded machine; a lost
        // pause adds the whole paused time, a lost resume takes away the time after it.
        QVERIFY2(probe->duration() > recorded - 1.5 / 2 &&
                     probe->duration() < recorded + paused / 2,
                 qPrintable(QString::number(probe->duration())));
    }

    // A process that dies mid-recording is reported at once, and the stop hands over what it
    // had written (a movie in fragments plays up to the last one), with the failure.
    void killedProcessKeepsWhatWasWritten() {
        const QString path = newRecordingPath(QStringLiteral("killed.mp4"));
        auto screen = makeScreenRecordingProcess(program_, path, RecordingCodec::h264,
                                                 RecordingContainer::mp4);
        std::atomic<int> errors = 0;
        screen->onError = [&errors](const QString&) { ++errors; };
        QCOMPARE(screen->start(region(display_, false)), std::nullopt);
        const QList<qint64> children = childProcesses();
        QCOMPARE(children.size(), 1);
        waitFor(3);
        ::kill(pid_t(children.front()), SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(errors.load(), 1, 30000);

        const auto finished = screen->stop();
        QVERIFY(finished.failure.has_value());
        QCOMPARE(finished.file, path);
        QVERIFY(childProcesses().isEmpty());
        const auto probe = probeMovie(path);
        QVERIFY(probe && probe->video);
        QVERIFY2(probe->duration() >= 0.5, qPrintable(QString::number(probe->duration())));
        QCOMPARE(errors.load(), 1);
    }

    // A recording dropped without a stop (the program quitting) still finishes its file, and
    // no process outlives it.
    void droppedRecordingFinishesItsFile() {
        const QString path = newRecordingPath(QStringLiteral("dropped.mp4"));
        auto screen = makeScreenRecordingProcess(program_, path, RecordingCodec::h264,
                                                 RecordingContainer::mp4);
        QCOMPARE(screen->start(region(display_, false)), std::nullopt);
        waitFor(1.5);
        screen.reset();
        QVERIFY(childProcesses().isEmpty());
        const auto probe = probeMovie(path);
        QVERIFY(probe && probe->video);
        // A file left unfinished holds no fragment before the second key frame, 2 s in.
        QVERIFY2(probe->duration() > 0.5, qPrintable(QString::number(probe->duration())));
    }

    // A start the process refuses (here a file that already exists) comes back as a failure,
    // and the process is gone.
    void refusedStartIsAFailure() {
        const QString path = newRecordingPath(QStringLiteral("taken.mp4"));
        QFile taken(path);
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();
        auto screen = makeScreenRecordingProcess(program_, path, RecordingCodec::h264,
                                                 RecordingContainer::mp4);
        QVERIFY(screen->start(region(display_, false)).has_value());
        QVERIFY(childProcesses().isEmpty());
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    // The process words its failures in the interface language the user chose, as the
    // program does.
    void failuresSpeakTheInterfaceLanguage() {
        QVERIFY(writeSettingsFile(R"({"AppleLanguages":["en"]})"));
        const QString path = newRecordingPath(QStringLiteral("offscreen.mp4"));
        auto screen = makeScreenRecordingProcess(program_, path, RecordingCodec::h264,
                                                 RecordingContainer::mp4);
        ScreenRecorder::StartRequest offScreen = region(display_, false);
        offScreen.sourceRect = QRectF(20000, 20000, 320, 240);
        const auto failure = screen->start(offScreen);
        QVERIFY(writeSettingsFile("{}"));
        QVERIFY(failure.has_value());
        QCOMPARE(*failure, QStringLiteral("The captured area is not on any screen."));
    }

    // The program killed mid-recording takes its recorder process with it: the recorder finishes
    // its file, which stays for the recovery of leftover recordings at the next start.
    void killedProgramLeavesNoRecorder() {
        QProcess vistrel;
        const qint64 recorder = startProgramRecording(vistrel);
        QVERIFY(recorder != 0);
        QTRY_VERIFY_WITH_TIMEOUT(!moviesWritten().isEmpty(), 60000);

        ::kill(pid_t(vistrel.processId()), SIGKILL);
        QVERIFY(vistrel.waitForFinished(60000));
        QTRY_VERIFY_WITH_TIMEOUT(processEnded(recorder), 60000);
        const auto probe = probeMovie(moviesWritten().constFirst());
        QVERIFY(probe && probe->video);
        QVERIFY2(probe->duration() > 0, qPrintable(QString::number(probe->duration())));
    }

    // The program killed mid-recording and started again at once: its recorder is still
    // finishing the movie (its last fragment and index take seconds). The start's recovery
    // leaves the folder alone while the recorder holds its lock, and moves the movie, whole, to
    // the video folder on another file system once the recorder has ended.
    void restartAtOnceWaitsForTheRecorderToFinish() {
        QTemporaryDir videos(QStringLiteral("/dev/shm/vistrel-videos-XXXXXX"));
        QVERIFY(videos.isValid());
        QVERIFY(writeSettingsFile(
            QStringLiteral(R"({"videoSaveDirectoryBookmark":"%1"})").arg(videos.path()).toUtf8()));
        const QStringList before = moviesWritten();
        QProcess vistrel;
        const qint64 recorder = startProgramRecording(vistrel);
        QVERIFY(recorder != 0);
        QString movie;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QStringList written = moviesWritten();
                for (const QString& candidate : written)
                    if (!before.contains(candidate))
                        movie = candidate;
                return !movie.isEmpty();
            }(),
            60000);
        waitFor(2);

        ::kill(pid_t(vistrel.processId()), SIGKILL);
        QVERIFY(vistrel.waitForFinished(60000));
        QProcess restarted;
        restarted.setProcessChannelMode(QProcess::ForwardedChannels);
        restarted.start(program_, {});
        const QString recovered = QDir(videos.path()).filePath(QFileInfo(movie).fileName());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(recovered), 120000);
        // Moved only once the recorder had let go: its end, the fragments' index, is there. The
        // recorder lets go of its lock when the movie is whole and may still be on its way out.
        QTRY_VERIFY_WITH_TIMEOUT(processEnded(recorder), 60000);
        QFile file(recovered);
        QVERIFY(file.open(QIODevice::ReadOnly) && file.seek(file.size() - 12));
        QVERIFY2(file.read(4) == "mfro", "the movie's end is missing");
        QVERIFY(!QFileInfo::exists(movie));

        restarted.terminate();
        QVERIFY(restarted.waitForFinished(60000));
        QVERIFY(writeSettingsFile("{}"));
    }

    // Run by hand, the recorder mode writes nothing outside a recording's private folder.
    void commandRefusesOtherPaths() {
        QTemporaryDir elsewhere;
        const QString path = elsewhere.filePath(QStringLiteral("movie.mp4"));
        QProcess process;
        process.start(program_, {QStringLiteral("--recording-process"), QStringLiteral("screen"),
                                 path, QStringLiteral("h264"), QStringLiteral("mp4")});
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestRecordingProcessX11)
#include "tst_recording_process_x11.moc"
