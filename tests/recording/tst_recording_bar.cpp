/*
 * Checks the time shown while recording and the small bar that shows it. A hand-moved clock is
 * passed to the elapsed time and to the bar, so minutes pass without waiting and the expected
 * texts are exact. The buttons are tested as mere callbacks: a click tells the owner, and the bar
 * changes only when the owner calls back with setPaused or close. The remaining tests cover the
 * glyphs as drawn, the window's focus behaviour and its place on the screen.
 */
#include "recording/ElapsedTime.h"
#include "recording/RecordingBarController.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {

// A monotonic clock the test moves by hand.
struct ManualClock {
    std::chrono::steady_clock::time_point now{std::chrono::hours(1000)};
    // The function holds a pointer to this clock, so the clock must outlive whatever uses it and
    // must not be moved; the tests declare it first for that reason.
    ElapsedTime::Clock function() {
        return [this] { return now; };
    }
};

} // namespace

class RecordingBarTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void elapsedText_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << "00:00";
        QTest::newRow("75 s") << qint64(75) << "01:15";
        QTest::newRow("just under an hour") << qint64(3599) << "59:59";
        // Minutes run on past 59 instead of turning into hours: 6000 / 60 = 100.
        QTest::newRow("100 minutes") << qint64(6000) << "100:00";
    }
    void elapsedText() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        // The leading :: is needed because the test method of the same name hides the free
        // function.
        QCOMPARE(::elapsedText(seconds), text);
    }

    void pausesDoNotCount() {
        ManualClock clock;
        ElapsedTime elapsed(clock.function());
        clock.now += 10s;
        elapsed.setPaused(true);
        clock.now += 30s;
        QCOMPARE(elapsed.seconds(), 10);
        // The pause runs from 10 s to 45 s. If this call moved its start to 40 s, only 5 s would
        // be taken off and the time after the resume would read 40 instead of 10.
        elapsed.setPaused(true); // a second pause press keeps the first start of the pause
        clock.now += 5s;
        elapsed.setPaused(false);
        QCOMPARE(elapsed.seconds(), 10);
        clock.now += 1s;
        QCOMPARE(elapsed.seconds(), 11);
        elapsed.restart();
        QCOMPARE(elapsed.seconds(), 0);
    }

    void barShowsTheTimeWithoutPauses() {
        ManualClock clock;
        RecordingBarController bar(clock.function());
        bar.show(QGuiApplication::primaryScreen(), true);
        QCOMPARE(bar.timeText(), QStringLiteral("00:00"));
        clock.now += 75s;
        // The text is refreshed by hand after each move of the clock, so the test doesn't depend
        // on a timer firing.
        bar.updateTime();
        QCOMPARE(bar.timeText(), QStringLiteral("01:15"));

        int pauses = 0;
        bar.onPause = [&] { ++pauses; };
        bar.pauseButton()->click();
        QCOMPARE(pauses, 1);
        // The click alone leaves the tooltip as it was; it switches only once setPaused confirms
        // the pause.
        QCOMPARE(bar.pauseButton()->toolTip(), QStringLiteral("暂停"));
        bar.setPaused(true);
        QCOMPARE(bar.pauseButton()->toolTip(), QStringLiteral("继续"));
        clock.now += 30s;
        bar.updateTime();
        QCOMPARE(bar.timeText(), QStringLiteral("01:15"));
        bar.setPaused(false);
        clock.now += 1s;
        bar.updateTime();
        QCOMPARE(bar.timeText(), QStringLiteral("01:16"));

        // Showing again starts from zero.
        bar.show(QGuiApplication::primaryScreen(), false);
        QCOMPARE(bar.timeText(), QStringLiteral("00:00"));
    }

    // The pause and play glyphs stand out from the bar's dark background without a hover.
    void pauseGlyphIsVisible_data() {
        QTest::addColumn<bool>("paused");
        QTest::newRow("pause") << false;
        QTest::newRow("play") << true;
    }
    void pauseGlyphIsVisible() {
        QFETCH(bool, paused);
        RecordingBarController bar;
        bar.show(QGuiApplication::primaryScreen(), false);
        bar.setPaused(paused);
        QWidget* panel = bar.pauseButton()->window();
        QTRY_VERIFY(panel->isVisible());
        const QImage image = panel->grab(bar.pauseButton()->geometry()).toImage();
        // The brightest pixel is what counts, since the glyph covers only a small part of the
        // button and an average would be pulled down by the dark background. Gray runs from 0 to
        // 255, and 200 is the least that passes.
        int brightest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                brightest = std::max(brightest, qGray(image.pixel(x, y)));
        }
        QVERIFY2(brightest >= 200, qPrintable(QString::number(brightest)));
    }

    void stopOnlyCallsBack() {
        RecordingBarController bar;
        bar.show(QGuiApplication::primaryScreen(), false);
        int stops = 0;
        bar.onStop = [&] { ++stops; };
        bar.stopButton()->click();
        QCOMPARE(stops, 1);
        // The panel is still there after the click, so closing it is up to whoever handles onStop.
        // The two window checks below keep the bar from taking the focus from the window being
        // recorded.
        QVERIFY(bar.panel() && bar.panel()->isVisible());
        QVERIFY(bar.panel()->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        QVERIFY(bar.panel()->testAttribute(Qt::WA_ShowWithoutActivating));
        bar.close();
        // After closing, the panel is null and the time text empty, so both can be asked for
        // without a bar on screen.
        QVERIFY(!bar.panel());
        QVERIFY(bar.timeText().isEmpty());
    }

    void geometry_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<QRect>("expected");
        // The bar is centred across the available area, 48 below its top: (1440 - 208) / 2 = 616.
        // With a microphone it is 24 wider, and so starts 12 further left, at 604.
        QTest::newRow("without microphone")
            << QRect(0, 0, 1440, 900) << false << QRect(616, 48, 208, 44);
        QTest::newRow("with microphone")
            << QRect(0, 0, 1440, 900) << true << QRect(604, 48, 232, 44);
        // The area's own origin has to be added: 1440 + (1920 - 208) / 2 across and 30 + 48 = 78
        // down.
        QTest::newRow("second screen below a panel")
            << QRect(1440, 30, 1920, 1050) << false << QRect(1440 + 856, 78, 208, 44);
    }
    void geometry() {
        QFETCH(QRect, available);
        QFETCH(bool, microphone);
        QFETCH(QRect, expected);
        QCOMPARE(recordingBarGeometry(available, microphone), expected);
    }
};

// Widgets need a full QApplication, which this macro creates when the widgets module is in use;
// the guiless variant would not do.
QTEST_MAIN(RecordingBarTest)
#include "tst_recording_bar.moc"
