/*
 * Runs AudioRecorder against a fake microphone and checks the files it leaves on disk. A test
 * starts the recorder, which hands its chunk handler to FakeMicrophone; speak() then pushes
 * timestamped tone blocks through that handler, and stop() turns the WAV written meanwhile into
 * the requested format. Since blocks are pushed faster than real time, a test waits for the clock
 * to reach the last timestamp before it stops. The cases cover success, a failed conversion, a
 * full disk, sound from before the start and a microphone that is refused.
 */
#include "recording/AudioRecorder.h"
#include "recording/SoundDrain.h"

#include "platform/SystemErrorText.h"
#include "recording/WavFile.h"

#include "support/FullDisk.h"
#include "support/MovieProbe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <atomic>
#include <cmath>

namespace {

// Stands in for the sound server: the test pushes microphone blocks through the handler, each
// captured right after the one before, from the moment the capture started.
struct FakeMicrophone {
    SoundCapture::ChunkHandler handler;
    bool available = true;
    SoundCapture::Request request;
    std::int64_t nextCaptureNs = 0;

    // The returned function keeps a pointer to this microphone, so the microphone is declared
    // before the recorder and outlives it. The capture object it returns produces nothing itself;
    // sound comes only from speak().
    AudioRecorder::StartSound starter() {
        return [this](const SoundCapture::Request& asked, SoundCapture::ChunkHandler chunks,
                      QString* error) -> std::unique_ptr<SoundCapture> {
            request = asked;
            if (!available) {
                *error = QStringLiteral("no source");
                return nullptr;
            }
            handler = std::move(chunks);
            // Timestamps start on the same steady clock that waitUntilSpoken() reads, so the two
            // can be compared.
            nextCaptureNs = SoundDrain::steadyNowNs();
            return std::make_unique<SoundCapture>();
        };
    }

    // Needs a successful start first, which sets the handler. Samples are interleaved stereo with
    // the same 440 Hz tone on both sides, and the buffer lives only until this call returns, so
    // the handler must copy what it keeps.
    void speak(int frames) {
        std::vector<float> samples(size_t(frames) * 2);
        for (int i = 0; i < frames; ++i)
            samples[size_t(2 * i)] = samples[size_t(2 * i + 1)] =
                0.3f * float(std::sin(2 * M_PI * 440 * i / 48000.0));
        handler(SoundChunk{SoundSourceKind::microphone, samples.data(), frames, nextCaptureNs});
        // The next block begins where this one ends: 960 frames at 48 kHz move the time on by
        // 20,000,000 ns, or 20 ms.
        nextCaptureNs += std::int64_t(frames) * 1'000'000'000 / 48000;
    }

    // A real microphone speaks in real time: the stop comes after what it said.
    void waitUntilSpoken() const {
        // A failed QVERIFY here leaves only this helper, and the calling test runs on, already
        // marked as failed. The default timeout of five seconds also limits how much a test can
        // speak before waiting; the longest here is three.
        QVERIFY(QTest::qWaitFor([this] { return SoundDrain::steadyNowNs() >= nextCaptureNs; }));
    }
};

} // namespace

class AudioRecorderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsAndConverts_data() {
        QTest::addColumn<RecordingAudioFormat>("format");
        QTest::addColumn<QString>("codec");
        QTest::newRow("m4a") << RecordingAudioFormat::m4a << "aac";
        QTest::newRow("mp3") << RecordingAudioFormat::mp3 << "mp3";
    }
    void recordsAndConverts() {
        QFETCH(RecordingAudioFormat, format);
        QFETCH(QString, codec);
        QTemporaryDir folder;
        const QString target =
            folder.filePath(format == RecordingAudioFormat::mp3 ? "x.mp3" : "x.m4a");
        FakeMicrophone microphone;
        AudioRecorder recorder(target, format, microphone.starter());
        QCOMPARE(recorder.start(), std::nullopt);
        QVERIFY(microphone.request.microphone && !microphone.request.systemSound);
        // While recording, the sound goes into a WAV beside the target, with the target's base
        // name.
        QVERIFY(QFile::exists(folder.filePath("x.wav")));
        // 50 blocks of 960 frames are 48,000 frames. The loop finishes almost at once, which
        // leaves the last timestamp about a second in the future.
        for (int i = 0; i < 50; ++i)
            microphone.speak(960); // one second
        microphone.waitUntilSpoken();

        const auto finished = recorder.stop();
        QCOMPARE(finished.failure, std::nullopt);
        QCOMPARE(finished.file, target);
        // The WAV is removed once the conversion has succeeded; the next test shows that it stays
        // when the conversion fails.
        QVERIFY(!QFile::exists(folder.filePath("x.wav")));
        const auto probe = probeMovie(target);
        QVERIFY(probe && probe->audio);
        QCOMPARE(probe->audio->value("codec_name").toString(), codec);
        // The microphone delivered two channels, and the finished file has one.
        QCOMPARE(probe->audio->value("channels").toInt(), 1);
        // AAC and MP3 store sound in fixed-size frames and may pad the ends, so the length is
        // compared loosely.
        QVERIFY(std::abs(probe->duration() - 1.0) < 0.1);
        const QByteArray complaints = decodeComplaints(target);
        // A null array is also empty, so without this check a null result would pass the next line
        // as if there were no complaints.
        QVERIFY(!complaints.isNull());
        QVERIFY2(complaints.isEmpty(), complaints.constData());

        // One recorder records once.
        const auto again = recorder.stop();
        QCOMPARE(again.failure, QStringLiteral("录音没有生成文件。"));
        QVERIFY(again.file.isEmpty());
    }

    void failedConversionKeepsTheRecording() {
        QTemporaryDir folder;
        const QString target = folder.filePath("x.mp3");
        FakeMicrophone microphone;
        AudioRecorder recorder(target, RecordingAudioFormat::mp3, microphone.starter());
        QCOMPARE(recorder.start(), std::nullopt);
        microphone.speak(4800);
        microphone.waitUntilSpoken();
        // A folder in the MP3's place: the encoder cannot create its file.
        QVERIFY(QDir(folder.path()).mkdir("x.mp3"));

        const auto finished = recorder.stop();
        QCOMPARE(finished.failure, QStringLiteral("无法写入 MP3 文件。"));
        // On failure the result names the WAV instead of the target, so the caller still has the
        // sound to keep.
        QCOMPARE(finished.file, folder.filePath("x.wav"));
        const auto probe = probeMovie(finished.file);
        QVERIFY(probe && probe->audio);
        QCOMPARE(probe->audio->value("sample_rate").toString().toInt(), 48000);
        // 4,800 frames at 48 kHz are 0.1 s. The WAV has no encoder padding, so the tolerance can
        // be tighter than for the converted files.
        QVERIFY(std::abs(probe->duration() - 0.1) < 0.02);
    }

    // A full disk breaks the recording off at the first failed write, as a screen recording
    // does: it is reported at once and once, nothing more is written or converted, and the WAV
    // keeps what came before the failure with a header that says so.
    void fullDiskBreaksOffAndKeepsAPlayableWav_data() {
        QTest::addColumn<RecordingAudioFormat>("format");
        QTest::newRow("m4a") << RecordingAudioFormat::m4a;
        QTest::newRow("mp3") << RecordingAudioFormat::mp3;
    }
    void fullDiskBreaksOffAndKeepsAPlayableWav() {
        QFETCH(RecordingAudioFormat, format);
        // Two thirds of a second of 48 kHz 16-bit mono.
        const FullDisk disk(64 * 1024);
        QVERIFY(disk.isValid());
        const QString target =
            disk.filePath(format == RecordingAudioFormat::mp3 ? "x.mp3" : "x.m4a");
        FakeMicrophone microphone;
        AudioRecorder recorder(target, format, microphone.starter());
        // Atomic so that the callback may run on another thread. The reason is stored before the
        // count goes up, so once the count reads 1 the reason is complete.
        std::atomic<int> breaks = 0;
        QString reason;
        recorder.onError = [&](const QString& description) {
            reason = description;
            ++breaks;
        };
        QCOMPARE(recorder.start(), std::nullopt);
        for (int i = 0; i < 150; ++i)
            microphone.speak(960); // three seconds
        microphone.waitUntilSpoken();
        QTRY_COMPARE(breaks.load(), 1);
        QVERIFY2(reason.contains(systemErrorText(disk.fullError())), qPrintable(reason));

        const auto finished = recorder.stop();
        // Checked again because stop() must not report the same failure a second time through
        // onError; it returns it in its result instead.
        QCOMPARE(breaks.load(), 1);
        QCOMPARE(finished.failure, reason);
        const QString wav = disk.filePath("x.wav");
        QCOMPARE(finished.file, wav);
        QVERIFY(!QFile::exists(target));
        QFile file(wav);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(44);
        // Reads a little-endian 32-bit size from the 44-byte header. Offset 40 holds the length of
        // the sound data and offset 4 the length of everything after the first eight bytes: a file
        // of 60,044 bytes must state 60,000 and 60,036.
        const auto stated = [&](int at) {
            return qFromLittleEndian<quint32>(header.constData() + at);
        };
        QCOMPARE(qint64(stated(40)), file.size() - 44);
        QCOMPARE(qint64(stated(4)), file.size() - 8);
        QString why;
        const auto reader = WavReader::open(wav, &why);
        QVERIFY2(reader, qPrintable(why));
        // More than 24,000 frames, half a second, must have survived; that is 48,000 of the disk's
        // 65,536 bytes.
        QVERIFY(reader->frameCount() > 48000 / 2);
    }

    // The server hands over sound it gathered before the recording started (a device's buffer):
    // the file starts where the user pressed start.
    void soundFromBeforeTheStartIsLeftOut() {
        QTemporaryDir folder;
        FakeMicrophone microphone;
        AudioRecorder recorder(folder.filePath("x.m4a"), RecordingAudioFormat::m4a,
                               microphone.starter());
        QCOMPARE(recorder.start(), std::nullopt);
        // The one-second block now spans from 0.5 s before the start to 0.5 s after it, so only
        // its second half belongs in the file. That is why 0.5 s is expected below rather than 1.
        microphone.nextCaptureNs -= 500'000'000;
        microphone.speak(48000);
        microphone.waitUntilSpoken();
        const auto finished = recorder.stop();
        QCOMPARE(finished.failure, std::nullopt);
        const auto probe = probeMovie(finished.file);
        QVERIFY(probe && probe->audio);
        QVERIFY2(std::abs(probe->duration() - 0.5) < 0.1,
                 qPrintable(QString::number(probe->duration())));
    }

    void refusedMicrophone() {
        QTemporaryDir folder;
        FakeMicrophone microphone;
        microphone.available = false;
        AudioRecorder recorder(folder.filePath("x.m4a"), RecordingAudioFormat::m4a,
                               microphone.starter());
        QCOMPARE(recorder.start(), QStringLiteral("无法开始录音，请检查麦克风权限。"));
        // A refused start must leave no WAV behind, not even an empty one.
        QVERIFY(QDir(folder.path()).isEmpty());
        // Stopping after a failed start is allowed and gives the same failure as a second stop.
        QCOMPARE(recorder.stop().failure, QStringLiteral("录音没有生成文件。"));
    }
};

// Creates a QCoreApplication, which gives the waits an event loop without needing a display.
QTEST_GUILESS_MAIN(AudioRecorderTest)
#include "tst_audio_recorder.moc"
