// Waits for the one answer of an operation that answers through a callback, the event loop
// running meanwhile.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <optional>

// Nothing when no answer came in time.
template <typename Result, typename Start>
[[nodiscard]] std::optional<Result> awaitAnswer(Start start, int timeoutMs = 20'000) {
    std::optional<Result> result;
    start([&](const Result& answer) { result = answer; });
    QDeadlineTimer deadline(timeoutMs);
    while (!result && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return result;
}
