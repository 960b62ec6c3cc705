#include "capture/CountdownView.h"
#include "capture/DelayCountdownController.h"
#include "support/EarlierEvents.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// What the callbacks saw, and whether the badge was still up when they ran.
struct Outcome {
    int completions = 0;
    int cancels = 0;
    bool badgeShownAtCallback = false;
};

} // namespace

class DelayCountdownTest : public QObject {
    Q_OBJECT

    static void start(DelayCountdownController& countdown, int seconds, Outcome& outcome) {
        countdown.start(
            seconds, QGuiApplication::primaryScreen(), QStringLiteral("秒后开始录制 · 点击取消"),
            [&] {
                ++outcome.cancels;
                outcome.badgeShownAtCallback = countdown.isRunning();
            },
            [&] {
                ++outcome.completions;
                outcome.badgeShownAtCallback = countdown.isRunning();
            });
    }

private Q_SLOTS:
    void zeroOrNegativeCompletesAtOnce_data() {
        QTest::addColumn<int>("seconds");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -4;
    }
    void zeroOrNegativeCompletesAtOnce() {
        QFETCH(int, seconds);
        DelayCountdownController countdown(10ms);
        Outcome outcome;
        start(countdown, seconds, outcome);
        QCOMPARE(outcome.completions, 1);
        QVERIFY(!countdown.isRunning());
        // Nothing was stored: a cancel afterwards runs no handler.
        countdown.cancel();
        QCOMPARE(outcome.cancels, 0);
    }

    void countsDownThenCompletesAfterHiding() {
        // Ticks far apart beside the watch's, so a loaded machine's late turn of the event loop
        // cannot let two ticks pass between two looks.
        DelayCountdownController countdown(250ms);
        Outcome outcome;
        start(countdown, 3, outcome);
        QVERIFY(countdown.isRunning());
        QCOMPARE(countdown.view()->remaining(), 3);
        QCOMPARE(countdown.view()->hint(), QStringLiteral("秒后开始录制 · 点击取消"));
        // The first figure is taken before the event loop runs: on a loaded machine the first
        // tick can be due before the watch's first look.
        QList<int> shown{countdown.view()->remaining()};
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (countdown.view() &&
                (shown.isEmpty() || shown.last() != countdown.view()->remaining()))
                shown << countdown.view()->remaining();
        });
        watch.start(2);
        QTRY_COMPARE(outcome.completions, 1);
        QCOMPARE(shown, (QList<int>{3, 2, 1}));
        QVERIFY(!outcome.badgeShownAtCallback);
        QCOMPARE(outcome.cancels, 0);
        countdown.cancel();
        QCOMPARE(outcome.cancels, 0);
    }

    void badgeGeometryAndFocus() {
        DelayCountdownController countdown(1h);
        Outcome outcome;
        start(countdown, 5, outcome);
        QWidget* panel = countdown.view()->window();
        QCOMPARE(panel->size(), QSize(200, 110));
        QVERIFY(panel->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(panel->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        // No compositor here: the transparent corners would be black, so they are cut away.
        QVERIFY(!panel->mask().contains(QPoint(3, 3)));
        QVERIFY(!panel->mask().contains(QPoint(196, 106)));
        QVERIFY(panel->mask().contains(QPoint(100, 55)));
        QVERIFY(panel->mask().contains(QPoint(100, 3)));
        QCOMPARE(countdownBadgeGeometry(QRect(0, 0, 1440, 900)), QRect(620, 48, 200, 110));
        QCOMPARE(countdownBadgeGeometry(QRect(1440, 0, 1920, 1080)),
                 QRect(1440 + 860, 48, 200, 110));
    }

    void clickCancelsWithoutCompleting() {
        DelayCountdownController countdown(30ms);
        Outcome outcome;
        start(countdown, 2, outcome);
        QTest::mouseClick(countdown.view(), Qt::LeftButton, {}, QPoint(100, 50));
        QCOMPARE(outcome.cancels, 1);
        QVERIFY(!outcome.badgeShownAtCallback);
        QVERIFY(!countdown.isRunning());
        // Past the time both of its seconds would have taken.
        QVERIFY(earlierTimersHaveFired(2 * 30ms));
        QCOMPARE(outcome.completions, 0);
    }

    void restartCancelsTheRunningOne() {
        DelayCountdownController countdown(20ms);
        Outcome first;
        Outcome second;
        start(countdown, 2, first);
        start(countdown, 1, second);
        QCOMPARE(first.cancels, 1);
        QTRY_COMPARE(second.completions, 1);
        QVERIFY(earlierTimersHaveFired(2 * 20ms));
        QCOMPARE(first.completions, 0);
        QCOMPARE(second.cancels, 0);
    }
};

QTEST_MAIN(DelayCountdownTest)
#include "tst_delay_countdown.moc"
