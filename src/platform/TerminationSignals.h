// Ending the program cleanly when the session or a terminal asks it to stop (SIGTERM, SIGINT,
// SIGHUP): the request is turned into a quit of the event loop, so the normal shutdown runs.
#pragma once

#include <QObject>

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; only one instance may exist at a time.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

Q_SIGNALS:
    // On the main thread, once per signal received.
    void terminationRequested(int signalNumber);

private:
    void readPending();

    // A connected pair: the handler writes the signal's number into the first, the event
    // loop reads it from the second.
    int writeSocket_ = -1;
    int readSocket_ = -1;
};
