// Recordings of the real X11 desktop with the session's PulseAudio server (a null sink with a
// tone playing as the system's sound, a sine source as the microphone), read back by ffprobe.
#include "recording/AudioRecorder.h"
#include "recording/ScreenRecorder.h"

#include "support/MovieProbe.h"

#include <QCursor>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

const QRect redArea(200, 200, 400, 300);
// The amplitude of the session's sine sink input and sine source.
constexpr double toneLevel = 0.5;

using Clock = std::chrono::steady_clock;

// Sleeps, and answers how long it really took: on a loaded machine a sleep can overrun by
// more than the tolerance of the checks below, and the movie must match real time.
double waitFor(double seconds) {
    const auto begin = Clock::now();
    // A fixed wait: a stretch of real time is what these recordings are made of.
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

// A region inside the red window, of a fractional size that rounds to 200 x 150.
ScreenRecorder::StartRequest redRegion(const DisplayInfo& display, bool sound) {
    ScreenRecorder::StartRequest request;
    request.display = display;
    request.sourceRect = QRectF(redArea.x() + 50, redArea.y() + 50, 201.4, 151);
    request.systemAudio = sound;
    request.microphone = sound;
    request.width = 201.4;
    request.height = 151;
    return request;
}

QString failureText(const std::variant<QString, RecorderError>& result) {
    const auto* error = std::get_if<RecorderError>(&result);
    return error ? error->description() : QString();
}

bool near(double actual, double expected, double tolerance) {
    return std::abs(actual - expected) <= tolerance;
}

// How far a tone's level read back from a movie may stray: AAC at 128 kbit/s keeps each of
// two tones within several hundredths of its level.
constexpr double soundTolerance = 0.08;

// The tone's level in each tenth of a second (a whole number of periods at 440 and 660 Hz),
// so that a gap or a stretch at another level shows rather than averaging out.
std::vector<double> toneLevels(const std::vector<float>& samples, double frequency) {
    constexpr std::size_t window = 4800;
    std::vector<double> levels;
    for (std::size_t from = 0; from + window <= samples.size(); from += window)
        levels.push_back(
            toneAmplitude(std::vector<float>(samples.begin() + std::ptrdiff_t(from),
                                             samples.begin() + std::ptrdiff_t(from + window)),
                          frequency));
    return levels;
}

QString shownLevels(const std::vector<double>& levels) {
    QStringList texts;
    for (const double level : levels)
        texts << QString::number(level, 'f', 2);
    return texts.join(' ');
}

bool fullLevel(double level) {
    return near(level, toneLevel, soundTolerance);
}

} // namespace

class TestScreenRecorderX11 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        redWindow_.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        redWindow_.setStyleSheet("background: #ff0000");
        redWindow_.setGeometry(redArea);
        redWindow_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&redWindow_));
        QCursor::setPos(3000, 1800); // away from every recorded region
        QTRY_COMPARE(QCursor::pos(), QPoint(3000, 1800));
        const auto source = createScreenSource();
        // On the screen, not only mapped.
        QTRY_COMPARE(
            source->grab(redArea).image.pixelColor(redArea.width() / 2, redArea.height() / 2),
            QColor(Qt::red));
        const QList<DisplayInfo> displays = source->displays();
        QVERIFY(!displays.isEmpty());
        display_ = displays.front();
        QVERIFY(qEnvironmentVariableIsSet("PULSE_SERVER"));
    }

    void recordsVideoAndMixedSound() {
        QTemporaryDir folder;
        const QString path = folder.filePath("movie.mp4");
        ScreenRecorder recorder(path, RecordingCodec::h264, RecordingContainer::mp4);
        QVERIFY(!recorder.start(redRegion(display_, true)));
        QVERIFY(recorder.hasSound());
        const double recorded = waitFor(3);
        const auto result = recorder.stop();
        QVERIFY2(std::holds_alternative<QString>(result), qPrintable(failureText(result)));

        const auto probe = probeMovie(path);
        QVERIFY(probe && probe->video && probe->audio);
        QVERIFY2(near(probe->duration(), recorded, 0.3),
                 qPrintable(QString::number(probe->duration())));
        QCOMPARE(probe->video->value("codec_name").toString(), QStringLiteral("h264"));
        QCOMPARE(probe->video->value("profile").toString(), QStringLiteral("High"));
        QCOMPARE(probe->video->value("width").toInt(), 200);
        QCOMPARE(probe->video->value("height").toInt(), 150);
        QCOMPARE(probe->audio->value("codec_name").toString(), QStringLiteral("aac"));
        QCOMPARE(probe->audio->value("sample_rate").toString(), QStringLiteral("48000"));
        QCOMPARE(probe->audio->value("channels").toInt(), 2);
        const double soundSeconds = probe->audio->value("duration").toString().toDouble();
        QVERIFY2(near(soundSeconds, recorded, 0.3), qPrintable(QString::number(soundSeconds)));

        // The session plays a 440 Hz tone at half of full scale into its null sink, and its
        // 660 Hz test microphone delivers at the same level in bursts two seconds late. The
        // system's sound is heard at its full level in every tenth of a second. So is the
        // microphone, but for a rare tenth that the session's sine source itself leaves short
        // on a loaded machine.
        const std::vector<float> sound = decodedSound(path);
        QVERIFY(sound.size() > 48000 * 2);
        const std::vector<float> middle(sound.begin() + 24000, sound.end() - 24000);
        const std::vector<double> system = toneLevels(middle, 440);
        const std::vector<double> microphone = toneLevels(middle, 660);
        // The null sink's monitor starts delivering up to a second and a half late when the
        // machine runs many X sessions at once (main's build showed 1.2 s): the sound is asked
        // for with no gap from where it first comes at its full level.
        const auto systemFrom = std::find_if(system.begin(), system.end(), fullLevel);
        QVERIFY2(systemFrom - system.begin() <= 15 && system.end() - systemFrom >= 5 &&
                     std::all_of(systemFrom, system.end(), fullLevel),
                 qPrintable(shownLevels(system)));
        const auto heard = std::count_if(microphone.begin(), microphone.end(), fullLevel);
        QVERIFY2(!microphone.empty() && fullLevel(microphone.front()) &&
                     heard >= std::ptrdiff_t(microphone.size()) - 1 -
                                  std::ptrdiff_t(microphone.size()) / 10,
                 qPrintable(shownLevels(microphone)));
        QVERIFY(toneAmplitude(middle, 1000) < 0.02);

        const auto pixel = decodedPixel(path, 1.5, QPoint(100, 74));
        QVERIFY(pixel);
        QVERIFY2(near(pixel->red(), 255, 6) && pixel->green() <= 6 && pixel->blue() <= 6,
                 qPrintable(pixel->name()));
        QCOMPARE(recorder.droppedFrames() * 10 <= recorder.capturedFrames(), true);
    }

    // The session's test microphone hands its sound over in bursts of two seconds, each as
    // old as it is long, so at a stop up to two seconds captured before it are still to come.
    // The stop falls most of a second after a burst: the file still has the microphone's tone
    // at its full level up to its end, and ends where the recording was stopped.
    void lastWordsReachTheFile_data() {
        QTest::addColumn<bool>("movie");
        QTest::newRow("movie") << true;
        QTest::newRow("sound recording") << false;
    }
    void lastWordsReachTheFile() {
        QFETCH(bool, movie);
        QTemporaryDir folder;
        const QString path = folder.filePath(movie ? "movie.mp4" : "sound.m4a");
        double recorded = 0;
        if (movie) {
            ScreenRecorder recorder(path, RecordingCodec::h264, RecordingContainer::mp4);
            QVERIFY(!recorder.start(redRegion(display_, true)));
            QVERIFY(recorder.hasSound());
            recorded = waitFor(2.8);
            const auto result = recorder.stop();
            QVERIFY2(std::holds_alternative<QString>(result), qPrintable(failureText(result)));
        } else {
            // The sound recording starts before its stream connects: the time that takes on a
            // loaded machine counts.
            const auto begin = Clock::now();
            AudioRecorder recorder(path, RecordingAudioFormat::m4a);
            QCOMPARE(recorder.start(), std::nullopt);
            waitFor(2.8);
            recorded = std::chrono::duration<double>(Clock::now() - begin).count();
            const auto finished = recorder.stop();
            QCOMPARE(finished.failure, std::nullopt);
            QCOMPARE(finished.file, path);
        }
        const std::vector<float> sound = decodedSound(path);
        const double seconds = double(sound.size()) / 48000;
        QVERIFY2(near(seconds, recorded, 0.3), qPrintable(QString::number(seconds)));
        // The last half second but its final tenth, where the encoder's padding may fade it.
        QVERIFY(sound.size() > 48000);
        const std::vector<double> ending =
            toneLevels(std::vector<float>(sound.end() - 28800, sound.end() - 4800), 660);
        QVERIFY2(std::all_of(ending.begin(), ending.end(), fullLevel),
                 qPrintable(shownLevels(ending)));
    }

    // Each frame is stamped with the 30 Hz tick it was grabbed on, also after a pause: the movie
    // has a constant rate, and decoders and editors take it without a complaint.
    void framesLieOnTheirTicks_data() {
        QTest::addColumn<RecordingCodec>("codec");
        QTest::addColumn<RecordingContainer>("container");
        QTest::addColumn<bool>("paused");
        QTest::newRow("H.264 in MP4") << RecordingCodec::h264 << RecordingContainer::mp4 << false;
        QTest::newRow("HEVC in MOV, paused")
            << RecordingCodec::hevc << RecordingContainer::mov << true;
    }
    void framesLieOnTheirTicks() {
        QFETCH(RecordingCodec, codec);
        QFETCH(RecordingContainer, container);
        QFETCH(bool, paused);
        QTemporaryDir folder;
        const QString path =
            folder.filePath(container == RecordingContainer::mov ? "movie.mov" : "movie.mp4");
        ScreenRecorder recorder(path, codec, container);
        QVERIFY(!recorder.start(redRegion(display_, true)));
        waitFor(1.5);
        if (paused) {
            recorder.pause();
            waitFor(0.7);
            recorder.resume();
            waitFor(1);
        }
        const auto result = recorder.stop();
        QVERIFY2(std::holds_alternative<QString>(result), qPrintable(failureText(result)));

        const QByteArray complaints = decodeComplaints(path);
        QVERIFY(!complaints.isNull());
        QVERIFY2(complaints.isEmpty(), complaints.constData());
        const auto probe = probeMovie(path);
        QVERIFY(probe && probe->video);
        QCOMPARE(probe->video->value("r_frame_rate").toString(), QStringLiteral("30/1"));
        const std::vector<double> stamps = videoFrameTimes(path);
        QVERIFY(stamps.size() > 30);
        // In display order, each frame lies a whole number of thirtieths after the one before
        // (more than one where a tick was dropped), from the first frame on.
        for (std::size_t i = 1; i < stamps.size(); ++i) {
            const double ticks = (stamps[i] - stamps[i - 1]) * 30;
            QVERIFY2(ticks > 0.99 && std::abs(ticks - std::round(ticks)) < 0.01,
                     qPrintable(QString::number(stamps[i] - stamps[i - 1], 'f', 6)));
        }
    }

    void pausedStretchIsCutOut() {
        QTemporaryDir folder;
        const QString path = folder.filePath("movie.mov");
        ScreenRecorder recorder(path, RecordingCodec::h264, RecordingContainer::mov);
        QVERIFY(!recorder.start(redRegion(display_, true)));
        double recorded = waitFor(1);
        recorder.pause();
        QCOMPARE(recorder.status(), ScreenRecorder::Status::paused);
        waitFor(2);
        recorder.resume();
        QCOMPARE(recorder.status(), ScreenRecorder::Status::running);
        recorded += waitFor(1);
        QVERIFY(std::holds_alternative<QString>(recorder.stop()));
        const auto probe = probeMovie(path);
        QVERIFY(probe && probe->video && probe->audio);
        QVERIFY2(near(probe->duration(), recorded, 0.3),
                 qPrintable(QString::number(probe->duration())));
        // The pictures run from the start to the time recorded without the pause, and none
        // is followed by a hole where the pause was. How many there are is left alone: a
        // busy machine drops frames, which leaves the times as they are.
        const std::vector<double> stamps = videoFrameTimes(path);
        QVERIFY(stamps.size() > 2);
        QVERIFY2(stamps.front() < 0.3, qPrintable(QString::number(stamps.front())));
        QVERIFY2(near(stamps.back() + 1.0 / 30, recorded, 0.5),
                 qPrintable(QString::number(stamps.back())));
        double longestGap = 0;
        for (std::size_t i = 1; i < stamps.size(); ++i)
            longestGap = std::max(longestGap, stamps[i] - stamps[i - 1]);
        QVERIFY2(longestGap < 1, qPrintable(QString::number(longestGap)));
        // The sound is cut at the same place: as long as the pictures.
        const double soundSeconds = double(decodedSound(path).size()) / 48000;
        QVERIFY2(near(soundSeconds, recorded, 0.3), qPrintable(QString::number(soundSeconds)));
    }

    // The pointer is drawn into the frames: over the red window, the recorded pixels under
    // the arrow's body are not red.
    void cursorIsDrawnIn() {
        QTemporaryDir folder;
        const QString path = folder.filePath("movie.mp4");
        const QPoint tip = redArea.topLeft() + QPoint(100, 100);
        QCursor::setPos(tip);
        QTRY_COMPARE(QCursor::pos(), tip);
        ScreenRecorder recorder(path, RecordingCodec::h264, RecordingContainer::mp4);
        ScreenRecorder::StartRequest request;
        request.display = display_;
        request.sourceRect = QRectF(redArea);
        request.width = redArea.width();
        request.height = redArea.height();
        QVERIFY(!recorder.start(request));
        waitFor(1);
        QVERIFY(std::holds_alternative<QString>(recorder.stop()));
        QCursor::setPos(3000, 1800);
        int differing = 0;
        for (int offset = 2; offset <= 10; offset += 2) {
            const auto pixel = decodedPixel(path, 0.5, QPoint(100 + 2, 100 + offset));
            QVERIFY(pixel);
            differing += pixel->red() < 200 || pixel->green() > 60;
        }
        QVERIFY2(differing >= 2, "no trace of the pointer in the recording");
    }

    // Without a sound server, or with one that takes the connection and never answers, the
    // start goes on without sound once the connection is given up, and the movie is silent.
    void withoutSoundServerTheMovieIsSilent_data() {
        QTest::addColumn<bool>("hung");
        QTest::newRow("no server") << false;
        QTest::newRow("hung server") << true;
    }
    // A start asks the server twice, for the microphone and then for the streams: a server
    // that let the first question time out is not waited for again.
    void hungSoundServerIsWaitedForOnce() {
        const QByteArray server = qgetenv("PULSE_SERVER");
        QTemporaryDir folder;
        const QString socket = folder.filePath("sound-server");
        QLocalServer hungServer;
        QVERIFY2(hungServer.listen(socket), qPrintable(hungServer.errorString()));
        qputenv("PULSE_SERVER", QFile::encodeName(socket).prepend("unix:"));
        const bool microphone = microphoneAvailable();
        ScreenRecorder recorder(folder.filePath("movie.mp4"), RecordingCodec::h264,
                                RecordingContainer::mp4);
        const auto started = recorder.start(redRegion(display_, true));
        qputenv("PULSE_SERVER", server);
        QVERIFY(!microphone);
        QVERIFY(!started);
        QVERIFY(!recorder.hasSound());
        (void)recorder.stop();
        int connections = 0;
        while (hungServer.waitForNewConnection(0) && hungServer.nextPendingConnection())
            ++connections;
        QCOMPARE(connections, 1);
    }

    void withoutSoundServerTheMovieIsSilent() {
        QFETCH(bool, hung);
        const QByteArray server = qgetenv("PULSE_SERVER");
        QTemporaryDir folder;
        const QString socket = folder.filePath("sound-server");
        // Never serviced: connections wait in its backlog, accepted by the system, unanswered.
        QLocalServer hungServer;
        if (hung)
            QVERIFY2(hungServer.listen(socket), qPrintable(hungServer.errorString()));
        qputenv("PULSE_SERVER", QFile::encodeName(socket).prepend("unix:"));
        const QString path = folder.filePath("movie.mp4");
        ScreenRecorder recorder(path, RecordingCodec::h264, RecordingContainer::mp4);
        const auto started = recorder.start(redRegion(display_, true));
        qputenv("PULSE_SERVER", server);
        QVERIFY(!started);
        QVERIFY(!recorder.hasSound());
        waitFor(1);
        QVERIFY(std::holds_alternative<QString>(recorder.stop()));
        const auto probe = probeMovie(path);
        QVERIFY(probe && probe->video);
        QVERIFY(!probe->audio);
        QCOMPARE(probe->streamCount, 1);
    }

private:
    QWidget redWindow_;
    DisplayInfo display_;
};

QTEST_MAIN(TestScreenRecorderX11)
#include "tst_screen_recorder_x11.moc"
