/*
 * Writes short sine tones to WAV files in temporary folders, converts them to MP3 or M4A, and
 * probes the results for codec, channels, rate and length. The failure cases check the returned
 * error and, for unusable input, that no output file is left. An encoder reports success as an
 * empty optional, so a returned value is always the error. The executable plays two parts:
 * normally it runs the tests, but one test starts it again as a child process that does a single
 * M4A conversion.
 */
#include "recording/AacFileEncoder.h"
#include "recording/MP3Encoder.h"
#include "recording/WavFile.h"

#include "support/MovieProbe.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// A 440 Hz tone, the same on every channel.
std::vector<qint16> tone(int sampleRate, int channels, int frames) {
    std::vector<qint16> samples(size_t(frames) * size_t(channels));
    for (int f = 0; f < frames; ++f) {
        // The peak of 8000 is about a quarter of the 16-bit range, so the cast can't overflow.
        const auto value = qint16(8000 * std::sin(2 * M_PI * 440 * f / double(sampleRate)));
        // Samples are interleaved: in stereo, frame 3 fills indices 6 and 7.
        for (int c = 0; c < channels; ++c)
            samples[size_t(f * channels + c)] = value;
    }
    return samples;
}

} // namespace

class SoundEncodersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows last 1 s, 2 s, about 0.17 s and nothing at all.
    void mp3FromWav_data() {
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("frames");
        QTest::newRow("mono 44.1 kHz, the recorder's own") << 44100 << 1 << 44100;
        QTest::newRow("stereo 48 kHz") << 48000 << 2 << 96000;
        QTest::newRow("exactly one block") << 48000 << 1 << 8192;
        QTest::newRow("empty") << 48000 << 1 << 0;
    }
    void mp3FromWav() {
        QFETCH(int, sampleRate);
        QFETCH(int, channels);
        QFETCH(int, frames);
        QTemporaryDir folder;
        const QString wav = folder.filePath("x.wav");
        const QString mp3 = folder.filePath("x.mp3");
        QVERIFY(writeWavFile(wav, sampleRate, channels, tone(sampleRate, channels, frames)));
        // An older file at the target is replaced.
        QFile old(mp3);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("stale") == 5);
        // Closing writes the buffered bytes out, so the encoder really meets an existing file.
        old.close();

        QCOMPARE(MP3Encoder::encode(wav, mp3, 192), std::nullopt);
        QVERIFY(QFile::exists(wav));
        QFile file(mp3);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(400);
        // No tag frame: the file starts with a sync word and holds no empty Info frame.
        QVERIFY(!head.contains("Info") && !head.contains("Xing"));
        // This must come before the sync check, which indexes the first two bytes, and before the
        // probe, which needs a stream.
        if (frames == 0)
            return; // only what the flush returns; ffprobe finds no stream in it
        // An MPEG audio frame opens with eleven set bits: all of the first byte and the top three
        // of the second. The casts matter where char is signed, since 0xFF would then compare as
        // -1.
        QVERIFY(quint8(head[0]) == 0xFF && (quint8(head[1]) & 0xE0) == 0xE0);
        const auto probe = probeMovie(mp3);
        QVERIFY(probe && probe->audio);
        QCOMPARE(probe->audio->value("codec_name").toString(), QStringLiteral("mp3"));
        QCOMPARE(probe->audio->value("channels").toInt(), channels);
        QCOMPARE(probe->audio->value("sample_rate").toString().toInt(), sampleRate);
        // The encoder is given kilobits per second, the probe answers in bits.
        QCOMPARE(probe->audio->value("bit_rate").toString().toInt(), 192000);
        // MP3 holds whole frames of 1152 samples at these rates (24 ms at 48 kHz), plus encoder
        // delay, so the length can't match exactly.
        QVERIFY(std::abs(probe->duration() - double(frames) / sampleRate) < 0.1);
    }

    // A channel count above zero asks for a well-formed WAV file of that shape; zero means the
    // content is written as it stands, except for the word "missing", which creates no file.
    void mp3RefusesInputItCannotEncode_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("channels");
        QTest::newRow("three channels") << QByteArray() << 3;
        // The explicit length keeps the zero bytes: without it the array would end at the first
        // one, after five bytes.
        QTest::newRow("not a WAVE file") << QByteArray("RIFF\x04\0\0\0JUNK", 12) << 0;
        QTest::newRow("missing") << QByteArray("missing") << 0;
    }
    void mp3RefusesInputItCannotEncode() {
        QFETCH(QByteArray, content);
        QFETCH(int, channels);
        QTemporaryDir folder;
        const QString wav = folder.filePath("x.wav");
        const QString mp3 = folder.filePath("x.mp3");
        if (channels > 0) {
            QVERIFY(writeWavFile(wav, 48000, channels, tone(48000, channels, 4800)));
        } else if (content != "missing") {
            QFile file(wav);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        }
        const auto error = MP3Encoder::encode(wav, mp3, 192);
        QCOMPARE(error, MP3Encoder::EncoderError{MP3Encoder::EncoderError::Kind::unreadable});
        // The text is compared whole, so rewording the message means changing it here too.
        QCOMPARE(error->description(), QStringLiteral("无法读取录音数据，MP3 编码未完成。"));
        QVERIFY(!QFile::exists(mp3));
    }

    void mp3ReportsAnUnwritableTarget() {
        QTemporaryDir folder;
        const QString wav = folder.filePath("x.wav");
        QVERIFY(writeWavFile(wav, 44100, 1, tone(44100, 1, 4410)));
        // The folders in this path are never created, so the input is readable and only the output
        // can fail.
        const auto error = MP3Encoder::encode(wav, folder.filePath("no/such/x.mp3"), 192);
        QCOMPARE(error, MP3Encoder::EncoderError{MP3Encoder::EncoderError::Kind::writeFailed});
        QVERIFY(QFile::exists(wav));
    }

    void m4aFromTheRecordersWav() {
        QTemporaryDir folder;
        const QString wav = folder.filePath("x.wav");
        const QString m4a = folder.filePath("x.m4a");
        QVERIFY(writeWavFile(wav, 48000, 1, tone(48000, 1, 72000)));
        QCOMPARE(encodeM4a(wav, m4a), std::nullopt);
        const auto probe = probeMovie(m4a);
        QVERIFY(probe && probe->audio);
        QCOMPARE(probe->audio->value("codec_name").toString(), QStringLiteral("aac"));
        QCOMPARE(probe->audio->value("channels").toInt(), 1);
        QCOMPARE(probe->audio->value("sample_rate").toString().toInt(), 48000);
        // 72000 frames at 48000 per second make 1.5 s.
        QVERIFY(std::abs(probe->duration() - 1.5) < 0.1);
    }

    // A recording's conversion leaves standard error to real problems: the AAC encoder's
    // statistics are not printed. Run in a process of its own, where no other encoder has been
    // opened before.
    void m4aConversionIsQuiet() {
        QTemporaryDir folder;
        const QString wav = folder.filePath("x.wav");
        QVERIFY(writeWavFile(wav, 48000, 1, tone(48000, 1, 48000)));
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {"--encode-m4a", wav, folder.filePath("x.m4a")});
        // Gives up after two minutes; the exit code and output are read only once the child has
        // ended.
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardError(), QByteArray());
        QVERIFY(QFile::exists(folder.filePath("x.m4a")));
    }

    void m4aFailureLeavesNothing() {
        QTemporaryDir folder;
        const QString m4a = folder.filePath("x.m4a");
        const auto error = encodeM4a(folder.filePath("missing.wav"), m4a);
        // Only the opening of the message is compared, leaving the detail after it free to vary.
        QVERIFY(error && error->startsWith(QStringLiteral("无法生成 M4A 文件")));
        QVERIFY(!QFile::exists(m4a));
    }
};

int main(int argc, char** argv) {
    // Four arguments are the program, the flag and two paths. This is handled before the test run
    // starts, so no test output mixes with the child's, and an error becomes exit code 1.
    if (argc == 4 && qstrcmp(argv[1], "--encode-m4a") == 0)
        return encodeM4a(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])) ? 1 : 0;
    QCoreApplication app(argc, argv);
    SoundEncodersTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_sound_encoders.moc"
