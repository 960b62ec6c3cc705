// The system's sound and the microphone mixed into one stereo stream by capture time.
#include "recording/SoundMixer.h"

#include <QTest>

#include <cmath>
#include <vector>

namespace {

constexpr std::int64_t t0 = 5'000'000'000;            // an arbitrary steady-clock reading
constexpr std::int64_t never = t0 + 3600'000'000'000; // a recording's end beyond every test

std::int64_t framesToNs(std::int64_t frames) {
    return frames * 1'000'000'000 / SoundMixer::sampleRate;
}

// Interleaved stereo: left counts up from `first`, right is its negative, so any shift,
// gap or swap in the output shows.
std::vector<float> ramp(int frames, int first, float scale = 1e-5f) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(float(first + i) * scale);
        samples.push_back(-float(first + i) * scale);
    }
    return samples;
}

std::vector<float> constant(int frames, float value) {
    return std::vector<float>(std::size_t(frames) * 2, value);
}

void append(std::vector<SoundBlock>& to, std::vector<SoundBlock> blocks) {
    for (auto& block : blocks)
        to.push_back(std::move(block));
}

std::vector<float> joined(const std::vector<SoundBlock>& blocks) {
    std::vector<float> all;
    for (const auto& block : blocks)
        all.insert(all.end(), block.samples.begin(), block.samples.end());
    return all;
}

} // namespace

class TestSoundMixer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Chunks that arrive with a few milliseconds of jitter in their stamps still follow on
    // sample for sample, and the blocks' times rise by exactly one block each.
    void oneSourceFollowsOnDespiteJitter_data() {
        QTest::addColumn<std::vector<int>>("jitterMs");
        QTest::newRow("exact") << std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("jitter") << std::vector<int>{0, 3, -2, 4, -4, 1, 0, -3, 2, 5};
    }

    void oneSourceFollowsOnDespiteJitter() {
        QFETCH(std::vector<int>, jitterMs);
        SoundMixer mixer({true, false});
        std::vector<SoundBlock> out;
        const int chunk = 960; // 20 ms
        for (int i = 0; i < int(jitterMs.size()); ++i) {
            const std::int64_t time =
                t0 + framesToNs(i * chunk) + jitterMs[std::size_t(i)] * 1'000'000;
            append(out, mixer.add(0, ramp(chunk, i * chunk).data(), chunk, time));
        }
        QCOMPARE(out.size(), std::size_t(jitterMs.size() * chunk / SoundMixer::blockFrames));
        const std::vector<float> expected = ramp(int(out.size()) * SoundMixer::blockFrames, 0);
        QCOMPARE(joined(out), expected);
        for (std::size_t i = 0; i < out.size(); ++i)
            QCOMPARE(out[i].captureTimeNs,
                     t0 + framesToNs(std::int64_t(i) * SoundMixer::blockFrames));
    }

    // One source delivers steadily in 20 ms chunks, the other in bursts, each as old as it is
    // long (a sound server that hands a device's sound over every two seconds). Every sample of
    // both is mixed in at its place: the output is their sum throughout, with no gap.
    void burstyLateSourceIsWaitedFor_data() {
        QTest::addColumn<int>("burstySource");
        QTest::addColumn<int>("burstMs");
        QTest::addColumn<bool>("firstBurstAhead");
        QTest::newRow("microphone in 2 s bursts") << 1 << 2000 << false;
        QTest::newRow("microphone in 0.5 s bursts") << 1 << 500 << false;
        QTest::newRow("system sound in 2 s bursts") << 0 << 2000 << false;
        // The server gives no latency with the first burst, so it is placed as if captured
        // just now; the next burst is placed right, over the first one's place.
        QTest::newRow("first burst placed ahead, then set back") << 1 << 2000 << true;
    }

    void burstyLateSourceIsWaitedFor() {
        QFETCH(int, burstySource);
        QFETCH(int, burstMs);
        QFETCH(bool, firstBurstAhead);
        const float level[] = {0.25f, 0.5f};
        const int steadySource = 1 - burstySource;
        const int step = 960; // 20 ms
        const int burst = 48 * burstMs;
        const int total = 8 * 48000;
        SoundMixer mixer;
        std::vector<SoundBlock> out;
        for (int now = step; now <= total; now += step) {
            append(out, mixer.add(steadySource, constant(step, level[steadySource]).data(), step,
                                  t0 + framesToNs(now - step)));
            if (now % burst != 0)
                continue;
            const int first = firstBurstAhead && now == burst ? now : now - burst;
            // A burst comes as a few chunks, stamped one after the other.
            for (int part = 0; part < burst; part += 8000) {
                const int frames = std::min(8000, burst - part);
                append(out, mixer.add(burstySource, constant(frames, level[burstySource]).data(),
                                      frames, t0 + framesToNs(first + part)));
            }
        }
        append(out, mixer.flush(never));
        const std::vector<float> samples = joined(out);
        QCOMPARE(samples.size(), std::size_t(2 * total));
        // Where the first burst was misplaced, the bursty source's first stretch is lost.
        const int burstyFrom = firstBurstAhead ? burst : 0;
        for (int frame = 0; frame < total; ++frame) {
            const float expected =
                level[steadySource] + (frame >= burstyFrom ? level[burstySource] : 0);
            if (samples[std::size_t(2 * frame)] != expected ||
                samples[std::size_t(2 * frame + 1)] != expected)
                QFAIL(qPrintable(QStringLiteral("frame %1: %2 instead of %3")
                                     .arg(frame)
                                     .arg(samples[std::size_t(2 * frame)])
                                     .arg(expected)));
        }
    }

    // A continuous source's stamps stray from its sample count (here by far more than a
    // steered clock ever does): the chunks stay back to back, each moved towards its stamp by
    // no more than two of its 960 frames, the last frame repeated or a frame left out, never a
    // gap. A chunk after lost samples is placed by its stamp.
    void stampsOfAContinuousSourceMayStray_data() {
        QTest::addColumn<bool>("followsOn");
        QTest::addColumn<int>("strayMs");
        QTest::addColumn<int>("movedFrames");
        QTest::addColumn<int>("gapFrames");
        QTest::newRow("follows on, stamped later") << true << 300 << 2 * 20 << 0;
        QTest::newRow("follows on, stamped earlier") << true << -300 << -2 * 20 << 0;
        QTest::newRow("samples lost") << false << 300 << 0 << 300 * 48;
    }

    void stampsOfAContinuousSourceMayStray() {
        QFETCH(bool, followsOn);
        QFETCH(int, strayMs);
        QFETCH(int, movedFrames);
        QFETCH(int, gapFrames);
        SoundMixer mixer({true, false});
        std::vector<SoundBlock> out;
        const int chunk = 960;
        const int chunks = 40;
        for (int i = 0; i < chunks; ++i) {
            const std::int64_t stray = i >= chunks / 2 ? std::int64_t(strayMs) * 1'000'000 : 0;
            append(out, mixer.add(0, constant(chunk, 0.5f).data(), chunk,
                                  t0 + framesToNs(i * chunk) + stray,
                                  i > 0 && (followsOn || i != chunks / 2)));
        }
        append(out, mixer.flush(never));
        const std::vector<float> samples = joined(out);
        std::vector<float> expected = constant(chunks * chunk + movedFrames, 0.5f);
        expected.insert(expected.begin() + chunks / 2 * chunk * 2, std::size_t(2 * gapFrames),
                        0.0f);
        expected.resize(samples.size(), 0.0f); // the last block's padding
        QCOMPARE(samples, expected);
    }

    // A sound card's clock runs off the system's; the capture steers the chunks' stamps
    // towards the system's clock while the chunks follow on. Over minutes, the source's sound
    // is placed where the stamps say to within a couple of frames, with no gap in it.
    void followsAStampDriftingFromTheSampleCount_data() {
        QTest::addColumn<int>("ppm");
        QTest::newRow("card slow") << 300;
        QTest::newRow("card fast") << -300;
        QTest::newRow("card exact") << 0;
    }

    void followsAStampDriftingFromTheSampleCount() {
        QFETCH(int, ppm);
        SoundMixer mixer({true, false});
        const int chunk = 960;
        const int chunks = 50 * 120; // two minutes
        std::int64_t placed = 0;     // frames of the source handed out
        bool gap = false;
        std::int64_t lastStamp = t0;
        for (int i = 0; i < chunks; ++i) {
            lastStamp =
                t0 + std::llround(double(framesToNs(std::int64_t(i) * chunk)) * (1 + ppm * 1e-6));
            for (const SoundBlock& block :
                 mixer.add(0, constant(chunk, 0.25f).data(), chunk, lastStamp, i > 0))
                for (std::size_t at = 0; at < block.samples.size(); at += 2) {
                    gap = gap || block.samples[at] != 0.25f;
                    ++placed;
                }
        }
        for (const SoundBlock& block : mixer.flush(never))
            for (std::size_t at = 0; at < block.samples.size(); at += 2)
                placed += block.samples[at] == 0.25f;
        QVERIFY(!gap);
        const std::int64_t stampedEnd =
            std::llround(double(lastStamp - t0) * SoundMixer::sampleRate / 1e9) + chunk;
        QVERIFY2(
            std::llabs(placed - stampedEnd) <= 2,
            qPrintable(
                QStringLiteral("%1 frames placed, stamps say %2").arg(placed).arg(stampedEnd)));
    }

    // Both sources cover the same time: the output is their sum, held in [-1, 1].
    void twoSourcesAreSummedAndClipped() {
        SoundMixer mixer;
        std::vector<SoundBlock> out;
        append(out, mixer.add(0, constant(2048, 0.25f).data(), 2048, t0));
        QVERIFY2(out.empty(), "the microphone has not delivered yet: nothing may be final");
        append(out, mixer.add(1, constant(1024, 0.5f).data(), 1024, t0));
        append(out, mixer.add(1, constant(1024, 0.9f).data(), 1024, t0 + framesToNs(1024)));
        QCOMPARE(out.size(), std::size_t(2));
        QCOMPARE(out[0].samples.front(), 0.75f);
        QCOMPARE(out[0].samples.back(), 0.75f);
        QCOMPARE(out[1].samples.front(), 1.0f);
    }

    // The microphone starts 10 ms later than the system's sound: it lands 480 frames in.
    void sourcesAreAlignedByCaptureTime() {
        SoundMixer mixer;
        std::vector<SoundBlock> out;
        append(out, mixer.add(0, constant(2048, 0.0f).data(), 2048, t0));
        append(out, mixer.add(1, constant(2048, 0.5f).data(), 2048, t0 + 10'000'000));
        const std::vector<float> samples = joined(out);
        QCOMPARE(samples.size(), std::size_t(2 * 2048));
        QCOMPARE(samples[2 * 479], 0.0f);
        QCOMPARE(samples[2 * 480], 0.5f);
    }

    // An expected source that never delivers holds the other back only for a moment.
    void silentExpectedSourceHoldsBackBriefly() {
        SoundMixer mixer({false, true});
        QVERIFY(mixer.add(1, constant(1024, 0.5f).data(), 1024, t0).size() == 1);
        SoundMixer both;
        std::vector<SoundBlock> out;
        for (int i = 0; i < 10; ++i)
            append(out, both.add(1, constant(1024, 0.5f).data(), 1024, t0 + framesToNs(i * 1024)));
        QVERIFY(out.empty());
        const int waitBlocks = int(SoundMixer::waitFrames / 1024) + 2;
        for (int i = 10; i < waitBlocks; ++i)
            append(out, both.add(1, constant(1024, 0.5f).data(), 1024, t0 + framesToNs(i * 1024)));
        QVERIFY(!out.empty());
        QCOMPARE(out.front().captureTimeNs, t0);
    }

    // A source that stopped delivering (a suspended device) holds nothing back for long, and
    // what it delivers late is not mixed into sound already handed out.
    void stalledSourceDoesNotHoldTheOtherBack() {
        SoundMixer mixer;
        std::vector<SoundBlock> out;
        append(out, mixer.add(1, constant(480, 0.1f).data(), 480, t0));
        const int chunk = 960;
        for (int i = 0; i < 250; ++i) // five seconds of the system's sound only
            append(out,
                   mixer.add(0, constant(chunk, 0.2f).data(), chunk, t0 + framesToNs(i * chunk)));
        const std::size_t blocksAlone = out.size();
        QVERIFY(blocksAlone * SoundMixer::blockFrames >=
                std::size_t(5 * 48000 - SoundMixer::waitFrames - 1024));
        // The stalled source wakes up with stale time stamps; nothing already out changes.
        append(out, mixer.add(1, constant(chunk, 0.5f).data(), chunk, t0 + framesToNs(480)));
        append(out, mixer.flush(never));
        QVERIFY(out.size() >= blocksAlone);
        for (const SoundBlock& block : out)
            QCOMPARE(block.samples.size(), std::size_t(2 * SoundMixer::blockFrames));
        for (std::size_t i = 1; i < out.size(); ++i)
            QVERIFY(out[i].captureTimeNs > out[i - 1].captureTimeNs);
    }

    void flushPadsTheLastBlockWithSilence() {
        SoundMixer mixer;
        QVERIFY(mixer.flush(never).empty());
        QVERIFY(mixer.add(0, constant(100, 0.3f).data(), 100, t0).empty());
        const std::vector<SoundBlock> rest = mixer.flush(never);
        QCOMPARE(rest.size(), std::size_t(1));
        QCOMPARE(rest[0].samples[2 * 99], 0.3f);
        QCOMPARE(rest[0].samples[2 * 100], 0.0f);
        QVERIFY(mixer.flush(never).empty());
    }

    // Sound stamped past the recording's end (a source whose time was guessed ahead) does not
    // make the sound track outlast the movie.
    void flushStopsAtTheRecordingsEnd() {
        SoundMixer mixer;
        QVERIFY(mixer.add(0, constant(96000, 0.3f).data(), 96000, t0).empty());
        const std::vector<SoundBlock> rest = mixer.flush(t0 + 1'000'000'000);
        QCOMPARE(rest.size(),
                 std::size_t((48000 + SoundMixer::blockFrames - 1) / SoundMixer::blockFrames));
    }

    void rejectsWhatItCannotPlace() {
        SoundMixer mixer;
        const std::vector<float> samples = constant(2048, 0.1f);
        QVERIFY(mixer.add(2, samples.data(), 2048, t0).empty());
        QVERIFY(mixer.add(-1, samples.data(), 2048, t0).empty());
        QVERIFY(mixer.add(0, nullptr, 2048, t0).empty());
        QVERIFY(mixer.add(0, samples.data(), 0, t0).empty());
        QVERIFY(mixer.flush(never).empty());
    }
};

QTEST_GUILESS_MAIN(TestSoundMixer)
#include "tst_sound_mixer.moc"
