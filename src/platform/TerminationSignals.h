// Ending the program cleanly when the session or a terminal asks it to stop (SIGTERM, SIGINT,
// SIGHUP): the request is turned into a quit of the event loop, so the normal shutdown runs.
#pragma once

#include "platform/StopSignals.h"

#include <QObject>

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; only one instance may exist at a time.
    explicit TerminationSignals(QObject* parent = nullptr);

Q_SIGNALS:
    // On the main thread, once per signal received.
    void terminationRequested(int signalNumber);

private:
    void readPending();

    StopSignals signals_;
};
