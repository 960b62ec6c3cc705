// The paused stretches cut out of the timeline, driven by scripts of synthetic events:
//   "f:T" a frame captured at T ms lasting 100 ms, "s:T" a sound block at T ms lasting 20 ms,
//   "p" pause, "r" resume.
// Each frame and sound block expects its file time in ms, or "-" when it is dropped.
#include "recording/PauseTimeline.h"

#include <QTest>

namespace {

// The timeline counts in nanoseconds, a million to the millisecond. Scripts stay in milliseconds
// and are scaled on the way in and back on the way out.
constexpr std::int64_t ms = 1'000'000;

} // namespace

class TestPauseTimeline : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void script_data() {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no pause: file time is capture time")
            << QStringList{"f:1000", "s:1010", "f:1100"} << QStringList{"1000", "1010", "1100"};
        // The last frame ends at 9900 + 100 = 10000, which becomes the anchor. The first frame
        // after the resume lands there, so 15000 - 10000 = 5000 ms are cut from it and from what
        // follows: 15100 becomes 10100.
        QTest::newRow("the gap closes where the last frame before the pause ended")
            << QStringList{"f:9800", "f:9900", "p", "r", "f:15000", "f:15100"}
            << QStringList{"9800", "9900", "10000", "10100"};
        // The first cut is 6000 - 1100 = 4900 ms. The frame at 6000 ends at 6100, so the second
        // cut adds 10000 - 6100 = 3900 ms, and the sound at 10050 loses 8800 ms in all.
        QTest::newRow("two pauses add up")
            << QStringList{"f:1000", "p", "r", "f:6000", "p", "r", "f:10000", "s:10050"}
            << QStringList{"1000", "1100", "1200", "1250"};
        // The anchor is 1100. A frame captured exactly there is still dropped and leaves the
        // timeline waiting, so the frame at 3000 is the one that closes the gap.
        QTest::newRow("frames at or before the anchor after a resume are dropped")
            << QStringList{"f:1000", "p", "r", "f:1050", "f:1100", "f:3000"}
            << QStringList{"1000", "-", "-", "1100"};
        QTest::newRow("pause before the first frame subtracts nothing")
            << QStringList{"p", "f:500", "s:600", "r", "f:5000", "s:5010"}
            << QStringList{"-", "-", "5000", "5010"};
        QTest::newRow("sound between resume and the next frame is dropped")
            << QStringList{"f:1000", "p", "s:1500", "r", "s:3000", "f:4000", "s:4010"}
            << QStringList{"1000", "-", "-", "1100", "1110"};
        // The capture time decides, not the moment of the call: 1050 lies before the anchor at
        // 1100, so the block belongs to the recorded stretch.
        QTest::newRow("sound captured before a pause but handed on during it is kept")
            << QStringList{"f:1000", "s:1000", "p", "s:1050", "r", "f:3000", "s:3010"}
            << QStringList{"1000", "1000", "1050", "1100", "1110"};
        // The frame at 3000 has already fixed the cut from 1100 to 3000. A late block from 2000
        // falls inside it, while one from 3000 sits at its far edge and is kept.
        QTest::newRow("sound captured in the pause but handed on after it is cut")
            << QStringList{"f:1000", "p", "r", "f:3000", "s:2000", "s:3000"}
            << QStringList{"1000", "1100", "-", "1100"};
        QTest::newRow("sound before the first frame is not written")
            << QStringList{"s:900", "f:1000", "s:990", "s:1000"}
            << QStringList{"-", "1000", "-", "1000"};
        // The sound at 1090 fills the file up to 1110, past the anchor at 1100. With 900 ms cut,
        // 2005 would land at 1105 and overlap it; 2010 lands exactly at 1110 and fits.
        QTest::newRow("sound never goes back in time after a resume")
            << QStringList{"f:1000", "s:1090", "p", "r", "f:2000", "s:2005", "s:2010"}
            << QStringList{"1000", "1090", "1100", "-", "1110"};
        QTest::newRow("sound that overlaps the sound already written is dropped")
            << QStringList{"f:0", "s:0", "s:10", "s:20"} << QStringList{"0", "0", "-", "20"};
        QTest::newRow("a second pause and a resume without a pause change nothing")
            << QStringList{"f:1000", "r", "f:2000", "p", "p", "r", "r", "f:5000"}
            << QStringList{"1000", "2000", "2100"};
    }

    void script() {
        QFETCH(QStringList, events);
        QFETCH(QStringList, expected);
        PauseTimeline timeline;
        QStringList actual;
        for (const QString& event : events) {
            // For "p" and "r" there is no second section, so the time is 0 and goes unused.
            const std::int64_t time = event.section(':', 1).toLongLong() * ms;
            std::optional<std::int64_t> fileTime;
            if (event == "p") {
                timeline.pause();
                continue;
            }
            if (event == "r") {
                timeline.resume();
                continue;
            }
            if (event.startsWith('f'))
                fileTime = timeline.adjustFrame(time, 100 * ms);
            else
                fileTime = timeline.adjustSound(time, 20 * ms);
            actual << (fileTime ? QString::number(*fileTime / ms) : QStringLiteral("-"));
        }
        QCOMPARE(actual, expected);
    }

    // A pause and resume before any frame must leave no gap waiting to be closed, or the first
    // frame would have no anchor to be measured from. The session starts at that frame's own
    // capture time.
    void firstFrameOpensTheTimeline() {
        PauseTimeline timeline;
        QVERIFY(!timeline.hasStarted());
        timeline.pause();
        timeline.resume();
        QVERIFY(!timeline.isAwaitingResume());
        QCOMPARE(timeline.adjustFrame(7000 * ms, 0), 7000 * ms);
        QVERIFY(timeline.hasStarted());
        QCOMPARE(timeline.sessionStart(), 7000 * ms);
    }

    void pauseAnchorWithoutDurationIsTheFrameItself() {
        PauseTimeline timeline;
        QVERIFY(timeline.adjustFrame(1000 * ms, 0));
        timeline.pause();
        timeline.resume();
        // With a duration of 0 the anchor is the frame's start, so the next frame gets the same
        // file time of 1000 and the whole 2000 ms between the two captures counts as pause.
        QCOMPARE(timeline.adjustFrame(3000 * ms, 33 * ms), 1000 * ms);
        QCOMPARE(timeline.accumulatedPause(), 2000 * ms);
    }
};

QTEST_GUILESS_MAIN(TestPauseTimeline)
#include "tst_pause_timeline.moc"
