// A stop's last moments of sound: which of a chunk's samples fall before the stop, when every
// source has handed over what it captured before it, and how long the stop waits for that.
#include "recording/SoundDrain.h"

#include <QTest>

#include <vector>

namespace {

constexpr std::int64_t t0 = 5'000'000'000; // an arbitrary steady-clock reading

std::int64_t framesToNs(std::int64_t frames) {
    return frames * 1'000'000'000 / soundSampleRate;
}

const std::vector<float> silence(2 * 4800, 0.0f);

SoundChunk chunk(SoundSourceKind source, int frames, std::int64_t captureTimeNs) {
    return {source, silence.data(), frames, captureTimeNs};
}

class HoldingBack final : public SoundCapture {
public:
    explicit HoldingBack(std::int64_t heldNs)
        : heldNs_(heldNs) {}
    std::int64_t heldBackNs() const override { return heldNs_; }

private:
    std::int64_t heldNs_;
};

} // namespace

class TestSoundDrain : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void framesBeforeTheEnd_data() {
        QTest::addColumn<std::int64_t>("endNs");
        QTest::addColumn<int>("frames");
        QTest::newRow("long before") << t0 - 1'000'000'000 << 0;
        QTest::newRow("at its start") << t0 << 0;
        QTest::newRow("half way") << t0 + framesToNs(2400) << 2400;
        QTest::newRow("at its end") << t0 + framesToNs(4800) << 4800;
        QTest::newRow("long after") << t0 + 3600'000'000'000 << 4800;
        QTest::newRow("no end") << std::numeric_limits<std::int64_t>::max() << 4800;
    }
    void framesBeforeTheEnd() {
        QFETCH(std::int64_t, endNs);
        QFETCH(int, frames);
        const int before =
            SoundDrain::framesCapturedBefore(chunk(SoundSourceKind::microphone, 4800, t0), endNs);
        QVERIFY2(std::abs(before - frames) <= 1, qPrintable(QString::number(before)));
    }

    // At the stop, every source the recording expects must have handed over its sound up to
    // the stop itself; one that is not recorded is not waited for.
    void reachesTheStopOnlyWhenEverySourceHas() {
        const std::chrono::seconds wait(1);
        SoundDrain::SoundArrivals both({true, true}, t0);
        QVERIFY(!both.reached(t0, wait));
        both.note(chunk(SoundSourceKind::systemSound, 4800, t0));
        QVERIFY(!both.reached(t0 + framesToNs(4800), wait));
        both.note(chunk(SoundSourceKind::microphone, 2400, t0));
        QVERIFY(both.reached(t0 + framesToNs(2400), wait));
        QVERIFY(!both.reached(t0 + framesToNs(2401), wait));
        // A chunk placed earlier again (its time was estimated anew) takes nothing back.
        both.note(chunk(SoundSourceKind::microphone, 480, t0));
        QVERIFY(both.reached(t0 + framesToNs(2400), wait));

        SoundDrain::SoundArrivals microphoneOnly({false, true}, t0);
        microphoneOnly.note(chunk(SoundSourceKind::microphone, 4800, t0));
        QVERIFY(microphoneOnly.reached(t0 + framesToNs(4800), wait));
    }

    // A source that has handed over nothing at all is waited for only while its first sound
    // may still come: a stop long after the start does not sit out the wait for a muted or
    // stalled device, while one right after the start still waits for the first words.
    void waitsForASilentSourceOnlyRightAfterTheStart_data() {
        QTest::addColumn<bool>("otherSourceDelivered");
        QTest::addColumn<std::int64_t>("stopAfterNs");
        QTest::addColumn<bool>("reached");
        QTest::newRow("silent, stopped at once") << true << std::int64_t(300'000'000) << false;
        QTest::newRow("silent, stopped after the wait") << true << framesToNs(48000 * 5) << true;
        QTest::newRow("both silent, stopped after the wait")
            << false << framesToNs(48000 * 5) << true;
        QTest::newRow("silent, stopped just before the wait")
            << true << std::int64_t(999'000'000) << false;
    }
    void waitsForASilentSourceOnlyRightAfterTheStart() {
        QFETCH(bool, otherSourceDelivered);
        QFETCH(std::int64_t, stopAfterNs);
        QFETCH(bool, reached);
        SoundDrain::SoundArrivals arrivals({true, true}, t0);
        // The other source has handed over its sound up to the stop and past it.
        if (otherSourceDelivered)
            arrivals.note(
                chunk(SoundSourceKind::systemSound, 4800, t0 + stopAfterNs - framesToNs(2400)));
        QCOMPARE(arrivals.reached(t0 + stopAfterNs, std::chrono::seconds(1)), reached);
    }

    // A source that delivered, then stopped, is still waited for: its sound may be on its way.
    void waitsForASourceThatFellBehind() {
        SoundDrain::SoundArrivals arrivals({true, true}, t0);
        const std::int64_t stopNs = t0 + framesToNs(48000 * 5);
        arrivals.note(chunk(SoundSourceKind::systemSound, 4800, stopNs - framesToNs(2400)));
        arrivals.note(chunk(SoundSourceKind::microphone, 480, t0));
        QVERIFY(!arrivals.reached(stopNs, std::chrono::seconds(1)));
    }

    // A server that gathers seconds of sound before handing any on is waited for that long and
    // a margin more; one that claims to hold it back for ever is not believed.
    void waitsAsLongAsTheServerHoldsSoundBack_data() {
        QTest::addColumn<std::int64_t>("heldNs");
        QTest::addColumn<double>("seconds");
        QTest::newRow("nothing held") << std::int64_t(0) << 1.0;
        QTest::newRow("a fragment") << std::int64_t(20'000'000) << 1.02;
        QTest::newRow("two-second bursts") << std::int64_t(2'020'000'000) << 3.02;
        QTest::newRow("ten seconds") << std::int64_t(10'000'000'000) << 4.0;
        QTest::newRow("nonsense") << std::int64_t(-5) << 1.0;
    }
    void waitsAsLongAsTheServerHoldsSoundBack() {
        QFETCH(std::int64_t, heldNs);
        QFETCH(double, seconds);
        const auto wait = SoundDrain::lastSoundWait(HoldingBack(heldNs));
        QCOMPARE(std::chrono::duration<double>(wait).count(), seconds);
    }
};

QTEST_GUILESS_MAIN(TestSoundDrain)
#include "tst_sound_drain.moc"
