// Movies written with the real encoders and read back with ffprobe and ffmpeg.
#include "recording/MovieWriter.h"

#include "platform/SystemErrorText.h"
#include "recording/ColourConversion.h"
#include "recording/RecordedContent.h"
#include "support/FullDisk.h"
#include "support/MovieProbe.h"
#include "support/NoiseImage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <sys/stat.h>

// QFETCH and QTest::addColumn carry values through QVariant, so both enums have to be declared as
// metatypes before a data function can use them as column types.
Q_DECLARE_METATYPE(RecordingCodec)
Q_DECLARE_METATYPE(RecordingContainer)

namespace {

// The division truncates to 33,333,333 ns, so thirty ticks come to 999,999,990 ns, 10 ns short of
// a full second. Times are computed as i * frameNs instead of being summed from rounded
// floating-point steps.
constexpr std::int64_t frameNs = 1'000'000'000 / 30;
// Length of one sound block at 48 kHz. It is widened to 64 bits and multiplied before the
// division, so the product cannot overflow an int and only the fraction of a nanosecond is lost.
constexpr std::int64_t blockNs = std::int64_t(SoundMixer::blockFrames) * 1'000'000'000 / 48000;

// RGB32 puts the bytes in memory as B, G, R, X on a little-endian machine, the layout the BGRX
// conversion further down reads directly.
QImage solid(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A 440 Hz tone in both channels.
SoundBlock tone(int index) {
    // The time is taken from the absolute sample number, index * blockFrames + i, so consecutive
    // blocks join without a jump in phase. Each value is pushed twice because the samples are
    // interleaved left and right. The peak of 0.3 is the level later tests look for in the decoded
    // sound.
    SoundBlock block;
    for (int i = 0; i < SoundMixer::blockFrames; ++i) {
        const double t = double(index * SoundMixer::blockFrames + i) / 48000;
        const float value = float(0.3 * std::sin(2 * M_PI * 440 * t));
        block.samples.push_back(value);
        block.samples.push_back(value);
    }
    return block;
}

// One second: 30 frames and the sound that goes with them.
void writeSecond(MovieWriter& writer, QColor colour, QSize frameSize) {
    // A failing QVERIFY returns from this helper alone: the test is marked as failed, but its
    // caller carries on with the next statement.
    for (int i = 0; i < 30; ++i)
        QVERIFY(writer.writeFrame(solid(frameSize, colour), i * frameNs));
    // A block is written whenever it starts before the one-second mark, so the last one may run
    // past it. Durations are therefore compared with a tolerance.
    for (int i = 0; i * blockNs < 1'000'000'000; ++i)
        QVERIFY(writer.writeSound(tone(i), i * blockNs));
}

// A small H.264 movie with a sound track and its first `frames` frames, each of another colour;
// null when that fails.
std::unique_ptr<MovieWriter> movieWithSound(const QString& path, int frames) {
    // QVERIFY cannot be used in a function that returns a value, so failure is reported as a null
    // pointer, which the caller has to check. The writer comes back still open: the caller adds
    // sound, finishes it or cancels it.
    QString error;
    auto writer = MovieWriter::open(
        {path, RecordingContainer::mp4, RecordingCodec::h264, QSize(64, 64), true}, &error);
    if (!writer)
        qWarning() << error;
    // The writer is tested on each pass, so the loop is skipped when opening failed and ends after
    // a refused frame has reset it. The hue is the frame number modulo 360, which keeps
    // neighbouring frames different.
    for (int i = 0; writer && i < frames; ++i) {
        if (!writer->writeFrame(solid(QSize(64, 64), QColor::fromHsv(i % 360, 255, 255)),
                                i * frameNs))
            writer.reset();
    }
    return writer;
}

} // namespace

// Each private slot is a test of its own, and one with a matching _data slot runs once per row.
// The tests share no members, so they can run singly or in any order.
class TestMovieWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A movie cut off before its first fragment (the recorder killed in its first two seconds)
    // is only a header; from the first fragment on it holds something to play.
    void holdsContentFromItsFirstFragment_data() {
        QTest::addColumn<RecordingContainer>("container");
        QTest::newRow("MP4") << RecordingContainer::mp4;
        QTest::newRow("MOV") << RecordingContainer::mov;
    }

    void holdsContentFromItsFirstFragment() {
        QFETCH(RecordingContainer, container);
        QTemporaryDir folder;
        // The name has no suffix, so the container can come only from the settings.
        const QString path = folder.filePath(QStringLiteral("cut"));
        QString error;
        auto writer = MovieWriter::open(
            {path, container, RecordingCodec::h264, QSize(64, 64), false}, &error);
        QVERIFY2(writer, qPrintable(error));
        // Frames 0 to 29 end just before one second, too early for a fragment. The file is
        // examined while the writer is still open, because finishing it would complete the movie
        // and hide what a kill leaves behind.
        for (int i = 0; i < 30; ++i)
            QVERIFY(writer->writeFrame(solid(QSize(64, 64), Qt::blue), i * frameNs));
        QVERIFY(!holdsRecordedContent(path));
        // The time stamps carry on from the first batch. Frame 89 lies at about 2.97 s, past the
        // two seconds within which the first fragment is due.
        for (int i = 30; i < 3 * 30; ++i)
            QVERIFY(writer->writeFrame(solid(QSize(64, 64), Qt::blue), i * frameNs));
        QVERIFY(holdsRecordedContent(path));
    }

    void writesWhatWasAskedFor_data() {
        QTest::addColumn<RecordingCodec>("codec");
        QTest::addColumn<RecordingContainer>("container");
        QTest::addColumn<QString>("codecName");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("formatName");
        QTest::newRow("H.264 in MP4") << RecordingCodec::h264 << RecordingContainer::mp4 << "h264"
                                      << "avc1"
                                      << "mp4";
        // The tag is checked apart from the codec name because HEVC in these containers can also
        // be tagged hev1, which Apple's players do not accept.
        QTest::newRow("HEVC in MP4, tagged hvc1")
            << RecordingCodec::hevc << RecordingContainer::mp4 << "hevc"
            << "hvc1"
            << "mp4";
        QTest::newRow("H.264 in MOV") << RecordingCodec::h264 << RecordingContainer::mov << "h264"
                                      << "avc1"
                                      << "mov";
        QTest::newRow("HEVC in MOV, tagged hvc1")
            << RecordingCodec::hevc << RecordingContainer::mov << "hevc"
            << "hvc1"
            << "mov";
    }

    void writesWhatWasAskedFor() {
        QFETCH(RecordingCodec, codec);
        QFETCH(RecordingContainer, container);
        QFETCH(QString, codecName);
        QFETCH(QString, tag);
        QFETCH(QString, formatName);
        QTemporaryDir folder;
        const QString path = folder.filePath("movie." + formatName);
        QString error;
        auto writer = MovieWriter::open({path, container, codec, QSize(320, 240), true}, &error);
        QVERIFY2(writer, qPrintable(error));
        // codec() tells what is really being encoded, not what was requested. On a machine where
        // HEVC falls back to H.264, the HEVC rows stop here.
        QCOMPARE(writer->codec(), codec);
        writeSecond(*writer, Qt::red, QSize(320, 240));
        QVERIFY2(writer->finish(), qPrintable(writer->error()));

        const auto probe = probeMovie(path);
        QVERIFY(probe && probe->video && probe->audio);
        // ffprobe reports MP4 and MOV as one comma-separated family of names, so the expected name
        // is searched for within the list instead of being compared with all of it.
        QVERIFY(probe->format.value("format_name").toString().contains(formatName));
        const QJsonObject video = *probe->video;
        QCOMPARE(video.value("codec_name").toString(), codecName);
        QCOMPARE(video.value("codec_tag_string").toString(), tag);
        QCOMPARE(video.value("width").toInt(), 320);
        QCOMPARE(video.value("height").toInt(), 240);
        QCOMPARE(video.value("pix_fmt").toString(), QStringLiteral("yuv420p"));
        QCOMPARE(video.value("color_space").toString(), QStringLiteral("bt709"));
        QCOMPARE(video.value("color_primaries").toString(), QStringLiteral("bt709"));
        QCOMPARE(video.value("color_transfer").toString(), QStringLiteral("bt709"));
        if (codec == RecordingCodec::h264)
            QCOMPARE(video.value("profile").toString(), QStringLiteral("High"));
        const QJsonObject audio = *probe->audio;
        QCOMPARE(audio.value("codec_name").toString(), QStringLiteral("aac"));
        QCOMPARE(audio.value("sample_rate").toString(), QStringLiteral("48000"));
        QCOMPARE(audio.value("channels").toInt(), 2);
        // The pictures fill 30 ticks, while the sound may overrun by part of a block and is padded
        // to whole AAC frames; 0.1 s covers both.
        QVERIFY2(std::abs(probe->duration() - 1.0) < 0.1,
                 qPrintable(QString::number(probe->duration())));

        // Null and empty mean different things here: an empty answer is a decode without
        // complaints, whereas a null one must not pass for it and is ruled out first.
        const QByteArray complaints = decodeComplaints(path);
        QVERIFY(!complaints.isNull());
        QVERIFY2(complaints.isEmpty(), complaints.constData());

        // Half a second in, at the centre of the 320x240 picture. Red goes through YUV and a lossy
        // encoder, so each channel may be off by up to 6.
        const auto pixel = decodedPixel(path, 0.5, QPoint(160, 120));
        QVERIFY(pixel);
        QVERIFY2(std::abs(pixel->red() - 255) <= 6 && pixel->green() <= 6 && pixel->blue() <= 6,
                 qPrintable(pixel->name()));
        // Neither the group nor other users may read a recording, whatever it shows.
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
    }

    // Without a usable HEVC encoder the movie is H.264 High, at H.264's bit rate.
    void hevcFallsBackToH264() {
        QTemporaryDir folder;
        const QString path = folder.filePath("movie.mp4");
        QString error;
        // The last setting names an encoder that does not exist, which forces the fallback even on
        // machines with a working HEVC encoder. The fifth turns the sound track off, hence the
        // single stream expected at the end.
        MovieWriter::Settings settings{
            path,  RecordingContainer::mp4, RecordingCodec::hevc, QSize(1280, 720),
            false, "no-such-encoder"};
        auto writer = MovieWriter::open(settings, &error);
        QVERIFY2(writer, qPrintable(error));
        QCOMPARE(writer->codec(), RecordingCodec::h264);
        for (int i = 0; i < 30; ++i)
            QVERIFY(writer->writeFrame(solid(QSize(1280, 720), Qt::blue), i * frameNs));
        QVERIFY(writer->finish());
        const auto probe = probeMovie(path);
        QVERIFY(probe && probe->video);
        QCOMPARE(probe->video->value("codec_name").toString(), QStringLiteral("h264"));
        QCOMPARE(probe->video->value("profile").toString(), QStringLiteral("High"));
        QVERIFY(!probe->audio);
        QCOMPARE(probe->streamCount, 1);
    }

    // Frames of another size are scaled to the movie's; time stamps that do not rise are
    // moved on instead of failing the file; sound that would go back in time is dropped.
    void toleratesUnevenInput() {
        QTemporaryDir folder;
        const QString path = folder.filePath("movie.mp4");
        QString error;
        auto writer = MovieWriter::open(
            {path, RecordingContainer::mp4, RecordingCodec::h264, QSize(200, 100), true}, &error);
        QVERIFY(writer);
        // Two frames share time 0, and the third has both another size and another pixel format.
        // All three must survive: the count at the end is 3, so the repeated time stamp may not
        // cost a frame.
        QVERIFY(writer->writeFrame(solid(QSize(201, 101), Qt::green), 0));
        QVERIFY(writer->writeFrame(solid(QSize(201, 101), Qt::green), 0));
        QVERIFY(writer->writeFrame(
            solid(QSize(100, 50), Qt::green).convertToFormat(QImage::Format_RGB888), frameNs));
        QVERIFY(writer->writeSound(tone(0), 0));
        // This block starts halfway through the one before it, so it would take the sound back in
        // time. The call still has to return true, since dropping sound is not a failure of the
        // movie.
        QVERIFY(writer->writeSound(tone(1), blockNs / 2));
        // A gap of 100,000 ns, or 0.1 ms, after block 0's neighbour would have ended. The next
        // block then starts 0.1 ms before this one ends, the small jitter that real time stamps
        // show.
        QVERIFY(writer->writeSound(tone(2), blockNs + 100'000));
        QVERIFY(writer->writeSound(tone(3), 2 * blockNs));
        QVERIFY2(writer->finish(), qPrintable(writer->error()));
        const auto probe = probeMovie(path);
        QVERIFY(probe && probe->video && probe->audio);
        QCOMPARE(probe->video->value("width").toInt(), 200);
        QCOMPARE(countedVideoFrames(path), 3);
    }

    // A picture converted beforehand is encoded where it lies: the movie shows it, the writer
    // lets go of it once encoded (the capture reuses it), and one of another size is refused
    // without harm to the movie.
    void encodesPicturesHandedInTheMoviesColour() {
        QTemporaryDir folder;
        const QString path = folder.filePath("pictures.mp4");
        QString error;
        auto writer = MovieWriter::open(
            {path, RecordingContainer::mp4, RecordingCodec::h264, QSize(64, 48), false}, &error);
        QVERIFY2(writer, qPrintable(error));
        auto picture = std::make_shared<Yuv420Picture>(QSize(64, 48));
        const QImage blue = solid(QSize(64, 48), Qt::blue);
        convertBgrxToYuv420(blue.constBits(), int(blue.bytesPerLine()), 64, 48, picture->planes());
        // The same picture is handed in 30 times without a copy, so the writer may hold several
        // references to it while encoding.
        for (int i = 0; i < 30; ++i)
            QVERIFY2(writer->writePicture(picture, i * frameNs), qPrintable(writer->error()));
        QVERIFY2(writer->finish(), qPrintable(writer->error()));
        // One reference is left, the test's own. A larger count would mean that the writer still
        // holds the buffer and the capture could not reuse it.
        QCOMPARE(picture.use_count(), 1);

        // This movie is 32x32 and the picture 64x48. Unlike an image given to writeFrame, a
        // converted picture is not scaled; the call fails with an error text and must not keep a
        // reference.
        auto other = MovieWriter::open({folder.filePath("other.mp4"), RecordingContainer::mp4,
                                        RecordingCodec::h264, QSize(32, 32), false},
                                       &error);
        QVERIFY2(other, qPrintable(error));
        QVERIFY(!other->writePicture(picture, 0));
        QVERIFY(!other->error().isEmpty());
        QCOMPARE(picture.use_count(), 1);

        QCOMPARE(countedVideoFrames(path), 30);
        const auto pixel = decodedPixel(path, 0.5, QPoint(32, 24));
        QVERIFY(pixel);
        QVERIFY2(pixel->red() <= 6 && pixel->green() <= 6 && std::abs(pixel->blue() - 255) <= 6,
                 qPrintable(pixel->name()));
    }

    void unfinishedMovieLeavesNoFile() {
        QTemporaryDir folder;
        const QString cancelled = folder.filePath("cancelled.mp4");
        const QString dropped = folder.filePath("dropped.mp4");
        QString error;
        // The writer lives inside the loop body, so the second movie is abandoned by its
        // destructor, without finish() or cancel(). Both files have to be gone once the loop ends.
        for (const QString& path : {cancelled, dropped}) {
            auto writer = MovieWriter::open(
                {path, RecordingContainer::mp4, RecordingCodec::h264, QSize(64, 64), false},
                &error);
            QVERIFY(writer);
            QVERIFY(writer->writeFrame(solid(QSize(64, 64), Qt::red), 0));
            if (path == cancelled)
                writer->cancel();
        }
        QVERIFY(!QFile::exists(cancelled));
        QVERIFY(!QFile::exists(dropped));
    }

    // Sound that starts a second into the movie (its source started late): the track still
    // starts with the movie, silent until then, so players that go by the samples keep it in
    // sync.
    void soundThatStartsLateIsPrecededBySilence() {
        QTemporaryDir folder;
        const QString path = folder.filePath("late.mp4");
        const auto writer = movieWithSound(path, 60);
        QVERIFY(writer);
        // Pictures run for two seconds, but the first block is stamped at one second. The track
        // should therefore last about 2 s, not 1.
        for (int i = 0; i * blockNs < 1'000'000'000; ++i)
            QVERIFY(writer->writeSound(tone(i), 1'000'000'000 + i * blockNs));
        QVERIFY(writer->finish());
        const auto probe = probeMovie(path);
        QVERIFY(probe && probe->audio);
        const double soundSeconds = probe->audio->value("duration").toString().toDouble();
        QVERIFY2(std::abs(soundSeconds - 2) < 0.1, qPrintable(QString::number(soundSeconds)));
        const std::vector<float> sound = decodedSound(path);
        QVERIFY(sound.size() > 90000);
        // Takes 0.9 s out of the given second, leaving 2400 samples (50 ms) off each end so that
        // the switch from silence to tone does not blur the measurement. The 43,200 samples hold
        // exactly 396 periods of 440 Hz.
        const auto second = [&](int index) {
            return std::vector<float>(sound.begin() + 48000 * index + 2400,
                                      sound.begin() + 48000 * index + 45600);
        };
        QVERIFY(toneAmplitude(second(0), 440) < 0.01);
        QVERIFY(std::abs(toneAmplitude(second(1), 440) - 0.3) < 0.03);
    }

    // Pictures on the 30 Hz ticks beside a sound track: the first picture lasts one tick like
    // every other, and the tone that starts with the picture turning white is heard with it.
    void picturesKeepTheirTicksBesideSound_data() {
        QTest::addColumn<RecordingContainer>("container");
        QTest::newRow("MP4") << RecordingContainer::mp4;
        QTest::newRow("MOV") << RecordingContainer::mov;
    }
    void picturesKeepTheirTicksBesideSound() {
        QFETCH(RecordingContainer, container);
        QTemporaryDir folder;
        const QString path = folder.filePath("ticks");
        QString error;
        auto writer =
            MovieWriter::open({path, container, RecordingCodec::h264, QSize(64, 64), true}, &error);
        QVERIFY2(writer, qPrintable(error));
        constexpr int whiteFrom = 15;
        // 48000 / 30 is 1600 samples per tick, so picture 15 corresponds to sample 24,000, half a
        // second in.
        constexpr int toneFrom = 48000 / 30 * whiteFrom;
        for (int i = 0; i < 45; ++i)
            QVERIFY(writer->writeFrame(solid(QSize(64, 64), i < whiteFrom ? Qt::black : Qt::white),
                                       i * frameNs));
        for (int block = 0; block * blockNs < 1'500'000'000; ++block) {
            SoundBlock silenceThenTone = tone(block);
            // Silence is set sample by sample, in both channels, because the start of the tone may
            // fall inside a block. At sample 24,000 the sine has completed 220 whole periods, so
            // it starts from zero.
            for (int i = 0; i < SoundMixer::blockFrames; ++i) {
                if (block * SoundMixer::blockFrames + i < toneFrom)
                    silenceThenTone.samples[2 * std::size_t(i)] =
                        silenceThenTone.samples[2 * std::size_t(i) + 1] = 0;
            }
            QVERIFY(writer->writeSound(silenceThenTone, block * blockNs));
        }
        QVERIFY(writer->finish());

        const QByteArray complaints = decodeComplaints(path);
        QVERIFY(!complaints.isNull());
        QVERIFY2(complaints.isEmpty(), complaints.constData());
        const std::vector<double> times = videoFrameTimes(path);
        QCOMPARE(times.size(), std::size_t(45));
        // Each gap is multiplied by 30 to give ticks and may differ from one tick by 1%. Starting
        // at the second picture also covers how long the first one lasts.
        for (std::size_t i = 1; i < times.size(); ++i)
            QVERIFY2(std::abs((times[i] - times[i - 1]) * 30 - 1) < 0.01,
                     qPrintable(QStringLiteral("picture %1 follows after %2 s")
                                    .arg(i)
                                    .arg(times[i] - times[i - 1], 0, 'f', 6)));
        const std::vector<float> sound = decodedSound(path);
        // 0.15 is half the tone's peak of 0.3. A sine starting from zero gets there after a
        // twelfth of a period, about 9 samples or 0.2 ms, well within the 3 ms allowed below.
        const auto loud = std::find_if(sound.begin(), sound.end(),
                                       [](float sample) { return std::abs(sample) > 0.15f; });
        QVERIFY(loud != sound.end());
        const double heard = double(loud - sound.begin()) / 48000;
        // The tone reaches half its level a few samples after it starts; AAC's pre-echo before
        // so sudden a start stays below it.
        QVERIFY2(std::abs(heard - times[whiteFrom]) < 0.003,
                 qPrintable(QStringLiteral("tone at %1 s, white picture at %2 s")
                                .arg(heard, 0, 'f', 4)
                                .arg(times[whiteFrom], 0, 'f', 4)));
    }

    // A movie with a sound track whose sound never comes (every source stopped) still gets its
    // pictures onto the disk as it goes, so a crash keeps them.
    void picturesAreWrittenWithoutWaitingForSound() {
        QTemporaryDir folder;
        const QString path = folder.filePath("silent.mp4");
        // Eight seconds of pictures, with the sound track declared but no block ever written. A
        // writer that held pictures back until sound arrived would have next to nothing on disk.
        const auto writer = movieWithSound(path, 8 * 30);
        QVERIFY(writer);
        const QString copy = folder.filePath("copy.mp4");
        // Copied while the writer is still open, so the copy holds what had reached the file at
        // that moment, as after a crash. At least 60 of the 240 frames must be there; the rest may
        // still wait in the encoder or an unfinished fragment.
        QVERIFY(QFile::copy(path, copy));
        QVERIFY2(countedVideoFrames(copy) >= 2 * 30,
                 qPrintable(QString::number(countedVideoFrames(copy))));
        writer->cancel();
    }

    void unwritableFolderFailsWithReason() {
        QString error;
        // Nobody, not even root, can create folders under /proc, so opening fails whichever user
        // runs the test. Just the start of the message is compared, as the reason follows it.
        auto writer = MovieWriter::open({"/proc/no-such-folder/movie.mp4", RecordingContainer::mp4,
                                         RecordingCodec::h264, QSize(64, 64), false},
                                        &error);
        QVERIFY(!writer);
        QVERIFY(error.startsWith(QStringLiteral("无法创建影片文件")));
    }

    // A disk that fills up is told in the user's words, as a full disk is everywhere else, not
    // in the C library's English.
    void fullDiskIsToldInTheUsersWords() {
        // Declared before the writer, so it is destroyed after it and the disk is still there
        // while the writer cleans up.
        const FullDisk disk(96 * 1024);
        QVERIFY(disk.isValid());
        QString error;
        auto writer = MovieWriter::open({disk.filePath("movie.mp4"), RecordingContainer::mp4,
                                         RecordingCodec::h264, QSize(320, 240), false},
                                        &error);
        QVERIFY2(writer, qPrintable(error));
        bool failed = false;
        // Noise barely compresses, and a new seed per frame keeps frames from being predicted from
        // each other, so 96 KiB fill up quickly. Output is buffered, so the failure may surface
        // some frames after the disk is full; 900 frames bound the wait.
        for (int i = 0; i < 900 && !failed; ++i)
            failed = !writer->writeFrame(noiseImage(320, 240, quint32(i)), i * frameNs);
        QVERIFY(failed);
        QCOMPARE(writer->error(),
                 QStringLiteral("无法写入影片文件（%1）").arg(systemErrorText(disk.fullError())));
        writer->cancel();
    }
};

// Runs the tests under a QCoreApplication, so no display is needed; QImage works without one.
QTEST_GUILESS_MAIN(TestMovieWriter)
#include "tst_movie_writer.moc"
