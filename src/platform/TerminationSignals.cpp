/*
 * Watches the signal socket from the event loop, so terminationRequested is emitted from ordinary
 * code, not inside a signal handler.
 */
#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <unistd.h>

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent) {
    if (signals_.descriptor() < 0)
        return;
    auto* notifier = new QSocketNotifier(signals_.descriptor(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPending);
}

void TerminationSignals::readPending() {
    unsigned char number = 0;
    // The socket is non-blocking, so the loop ends once it is empty.
    while (::read(signals_.descriptor(), &number, 1) == 1)
        Q_EMIT terminationRequested(number);
}
