// A sound stream's chunks timed by their sample count, steered towards the server's latency
// readings: twenty minutes of a simulated sound card whose crystal is off, in a moment.
#include "platform/SoundClock.h"

#include <QTest>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int sampleRate = 48000;
constexpr int chunkFrames = 960; // 20 ms, as the server hands them over
constexpr std::int64_t chunkNs = 20'000'000;
constexpr std::int64_t t0 = 7'000'000'000; // an arbitrary steady-clock reading
constexpr std::int64_t ms = 1'000'000;

// A device whose `chunkFrames` samples take 20 ms × (1 + ppm/10⁶) of the system's time, read
// with the jitter of a busy machine (up to `jitterMs` either way, irregular but repeatable),
// and, from `swingFromS` for three seconds, a reading `swingMs` off as while a sink settles.
struct Device {
    int ppm = 0;
    int jitterMs = 0;
    int swingMs = 0;
    int swingFromS = 0;

    [[nodiscard]] std::int64_t capturedNs(std::int64_t chunk) const {
        return t0 + std::llround(double(chunk * chunkNs) * (1 + ppm * 1e-6));
    }
    [[nodiscard]] std::int64_t readingNs(std::int64_t chunk) const {
        const double wobble = std::sin(double(chunk) * 1.7) * std::cos(double(chunk) * 0.31);
        const std::int64_t atNs = capturedNs(chunk) - t0;
        const bool swinging = atNs >= swingFromS * 1000 * ms && atNs < (swingFromS + 3) * 1000 * ms;
        return capturedNs(chunk) + std::llround(wobble * double(jitterMs * ms)) +
               (swinging ? swingMs * ms : 0);
    }
};

} // namespace

Q_DECLARE_METATYPE(Device)
Q_DECLARE_METATYPE(SoundClock::Reading)

class TestSoundClock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Twenty minutes: the chunks stay where the device really captured them, well inside a
    // frame of the picture (33 ms), however far its crystal is off; every chunk follows on,
    // and each is moved off the count by no more than the steering's share of its length, so
    // no jump is ever heard. A device that keeps time exactly is never steered.
    void staysWithTheSystemClock_data() {
        QTest::addColumn<Device>("device");
        QTest::addColumn<std::int64_t>("mostOffNs");
        QTest::newRow("exact, steady readings") << Device{0, 0, 0, 0} << std::int64_t(0);
        QTest::newRow("100 ppm slow") << Device{100, 3, 0, 0} << 4 * ms;
        QTest::newRow("100 ppm fast") << Device{-100, 3, 0, 0} << 4 * ms;
        QTest::newRow("500 ppm slow") << Device{500, 3, 0, 0} << 6 * ms;
        QTest::newRow("sink settling") << Device{50, 3, 600, 30} << 6 * ms;
    }

    void staysWithTheSystemClock() {
        QFETCH(Device, device);
        QFETCH(std::int64_t, mostOffNs);
        SoundClock clock;
        const std::int64_t chunks = 20 * 60 * 50;
        const std::int64_t mostStepNs = chunkNs * SoundClock::steerPartsPerMillion / 1'000'000;
        std::int64_t worstOffNs = 0;
        std::int64_t worstStepNs = 0;
        std::int64_t previousNs = 0;
        for (std::int64_t chunk = 0; chunk < chunks; ++chunk) {
            const SoundClock::Placement placement =
                clock.place(chunkFrames, sampleRate, {device.readingNs(chunk), true, true});
            if (chunk > 0) {
                QVERIFY2(placement.followsOn, qPrintable(QString::number(chunk)));
                worstStepNs = std::max<std::int64_t>(
                    worstStepNs, std::llabs(placement.captureNs - previousNs - chunkNs));
            }
            worstOffNs = std::max<std::int64_t>(
                worstOffNs, std::llabs(placement.captureNs - device.capturedNs(chunk)));
            previousNs = placement.captureNs;
        }
        QVERIFY2(worstOffNs <= mostOffNs,
                 qPrintable(QStringLiteral("%1 µs off").arg(worstOffNs / 1000)));
        QVERIFY(worstStepNs <= mostStepNs);
        if (mostOffNs == 0)
            QCOMPARE(worstStepNs, 0);
    }

    // Samples lost without a word from the server (the readings jump by more than a second),
    // a gap the server reports, and a count begun from a guess: each starts the count afresh
    // from the reading, and that chunk does not follow on.
    void startsAfreshWhenTheCountCannotBeTrusted_data() {
        QTest::addColumn<SoundClock::Reading>("second");
        QTest::addColumn<bool>("firstTimed");
        QTest::newRow("lost unreported")
            << SoundClock::Reading{t0 + chunkNs + 1500 * ms, true, true} << true;
        QTest::newRow("lost and reported")
            << SoundClock::Reading{t0 + chunkNs + 5 * ms, true, false} << true;
        QTest::newRow("first was a guess")
            << SoundClock::Reading{t0 + chunkNs + 40 * ms, true, true} << false;
    }

    void startsAfreshWhenTheCountCannotBeTrusted() {
        QFETCH(SoundClock::Reading, second);
        QFETCH(bool, firstTimed);
        SoundClock clock;
        QVERIFY(!clock.started());
        const auto first = clock.place(chunkFrames, sampleRate, {t0, firstTimed, true});
        QVERIFY(clock.started());
        QCOMPARE(first.captureNs, t0);
        QVERIFY(!first.followsOn);
        const auto afresh = clock.place(chunkFrames, sampleRate, second);
        QVERIFY(!afresh.followsOn);
        QCOMPARE(afresh.captureNs, second.estimateNs);
    }
};

QTEST_GUILESS_MAIN(TestSoundClock)
#include "tst_sound_clock.moc"
