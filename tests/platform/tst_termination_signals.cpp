#include "platform/TerminationSignals.h"

#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <csignal>

class TerminationSignalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachSignalAsksToQuit_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void eachSignalAsksToQuit() {
        QFETCH(int, signalNumber);
        TerminationSignals termination;
        QSignalSpy requested(&termination, &TerminationSignals::terminationRequested);
        QCOMPARE(std::raise(signalNumber), 0);
        QTRY_COMPARE(requested.size(), 1);
        QCOMPARE(requested.first().first().toInt(), signalNumber);
    }

    // Signals keep arriving while the event loop is busy, until the socket is full and the
    // handler's write fails: the code they interrupt must still see its own errno.
    void theHandlerLeavesErrnoAlone() {
        TerminationSignals termination;
        for (int i = 0; i < 20'000; ++i) {
            errno = ENOTTY;
            std::raise(SIGTERM);
            QVERIFY2(errno == ENOTTY,
                     qPrintable(QStringLiteral("signal %1: errno %2").arg(i).arg(errno)));
        }
    }
};

QTEST_GUILESS_MAIN(TerminationSignalsTest)
#include "tst_termination_signals.moc"
