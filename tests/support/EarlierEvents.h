// Events that prove a moment has passed, for checks that something did not happen: the calls
// queued before, the work in the thread pool, the timers started before.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <memory>

// Whether every call queued before this one has run: the main thread's posted events are
// delivered in the order they were posted, so a call of our own queued last runs after them.
[[nodiscard]] inline bool earlierQueuedCallsHaveRun() {
    const auto reached = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [reached] { *reached = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&reached] { return *reached; });
}

// Whether the work handed to the thread pool (the shared one unless given) has ended and what it
// queued back on the main thread has run (a continuation on a context object is queued as the work
// ends). What ran on the main thread may have handed more work to the pool: asked again until the
// pool stays idle.
[[nodiscard]] inline bool backgroundWorkHasSettled(QThreadPool& pool, int timeoutMs = 60'000) {
    const QDeadlineTimer deadline(timeoutMs);
    do {
        if (!pool.waitForDone(int(deadline.remainingTime())) || !earlierQueuedCallsHaveRun())
            return false;
    } while (pool.activeThreadCount() > 0 && !deadline.hasExpired());
    return pool.activeThreadCount() == 0;
}
[[nodiscard]] inline bool backgroundWorkHasSettled() {
    return backgroundWorkHasSettled(*QThreadPool::globalInstance());
}

// Whether a timer of `interval` started before this call has fired: timers fire in the order
// their times run out, and one of ours, started now for twice as long (more than a coarse
// timer's slack), has fired.
[[nodiscard]] inline bool earlierTimersHaveFired(std::chrono::milliseconds interval) {
    const auto fired = std::make_shared<bool>(false);
    QTimer::singleShot(2 * interval + std::chrono::milliseconds(1), Qt::PreciseTimer,
                       QCoreApplication::instance(), [fired] { *fired = true; });
    return QTest::qWaitFor([&fired] { return *fired; }, int(2 * interval.count()) + 60'000);
}
