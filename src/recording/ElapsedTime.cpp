/*
 * Measures from the start to now, or to the start of a pause still running, and takes off the
 * pauses already ended, so the count stands still while paused.
 */
#include "recording/ElapsedTime.h"

ElapsedTime::ElapsedTime(Clock clock)
    : clock_(std::move(clock))
    , startedAt_(clock_()) {}

void ElapsedTime::restart() {
    startedAt_ = clock_();
    pausedAt_.reset();
    totalPaused_ = {};
}

void ElapsedTime::setPaused(bool paused) {
    if (paused) {
        // Pausing twice keeps the first moment; otherwise the time between the calls would count
        // as running.
        if (!pausedAt_)
            pausedAt_ = clock_();
    } else if (pausedAt_) {
        totalPaused_ += clock_() - *pausedAt_;
        pausedAt_.reset();
    }
}

qint64 ElapsedTime::seconds() const {
    const auto until = pausedAt_.value_or(clock_());
    // Started at 10 s and paused from 20 to 25 s, it gives 30 - 10 - 5 = 15 at 30 s.
    const auto elapsed = until - startedAt_ - totalPaused_;
    return std::max<qint64>(0, std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
}

QString elapsedText(qint64 seconds) {
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
