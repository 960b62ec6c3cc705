#include "shell/BusNames.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

const QString program = QStringLiteral(VISTREL_BINARY);
// The program runs under the sanitizers: starting it takes a while.
constexpr int startTimeout = 30'000;

QDBusConnectionInterface* sessionBus() {
    return QDBusConnection::sessionBus().interface();
}

bool nameOwned() {
    return sessionBus()->isServiceRegistered(bus::serviceName);
}

// A started program whose output is collected as it comes.
struct Running {
    Running() {
        process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&process, &QProcess::readyRead, [this] { output += process.readAll(); });
    }
    ~Running() {
        process.terminate();
        process.waitForFinished(startTimeout);
    }
    QProcess process;
    QByteArray output;
};

struct Finished {
    int exitCode = -1;
    QByteArray output;
};

Finished runToEnd(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(startTimeout) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAll()};
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the test session has no bus");
        QVERIFY(!nameOwned());
    }

    void laterStartsHandOverToTheFirst() {
        Running first;
        first.process.start(program, {});
        QTRY_VERIFY_WITH_TIMEOUT(nameOwned(), startTimeout);
        QCOMPARE(sessionBus()->servicePid(bus::serviceName).value(),
                 uint(first.process.processId()));

        const Finished area = runToEnd({QStringLiteral("capture-area")});
        QVERIFY2(area.exitCode == 0, area.output.constData());
        QTRY_VERIFY_WITH_TIMEOUT(first.output.contains("asked for area or window capture"), 5000);

        const Finished plain = runToEnd({});
        QVERIFY2(plain.exitCode == 0, plain.output.constData());

        QCOMPARE(first.process.state(), QProcess::Running);
        QCOMPARE(sessionBus()->servicePid(bus::serviceName).value(),
                 uint(first.process.processId()));
    }

    void aGlobalHotKeyReachesItsAction() {
        Running first;
        first.process.start(program, {});
        QTRY_VERIFY_WITH_TIMEOUT(nameOwned(), startTimeout);
        // The keys are bound once launching has finished; press until the grab is in place.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QProcess::execute(QStringLiteral("xdotool"),
                                  {QStringLiteral("key"), QStringLiteral("ctrl+alt+comma")});
                QTest::qWait(100);
                return first.output.contains("asked for the settings window");
            }(),
            startTimeout);
    }

    void wrongCommandLinesGetTheUsage() {
        const Finished wrong = runToEnd({QStringLiteral("capture-everything")});
        QCOMPARE(wrong.exitCode, 2);
        QVERIFY(wrong.output.contains("capture-everything"));
        QVERIFY(wrong.output.contains("capture-area"));
        QVERIFY(!nameOwned()); // it never started

        Running first;
        first.process.start(program, {});
        QTRY_VERIFY_WITH_TIMEOUT(nameOwned(), startTimeout);
        // Straight over the bus, past the command line's own check.
        QDBusMessage call = QDBusMessage::createMethodCall(bus::serviceName, bus::objectPath,
                                                           bus::interfaceName, bus::runCommandLine);
        call << QStringList{QStringLiteral("rm"), QStringLiteral("-rf")};
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), QDBusError::errorString(QDBusError::InvalidArgs));
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    void endsCleanlyOnTerminateAndFreesTheName() {
        {
            Running first;
            first.process.start(program, {});
            QTRY_VERIFY_WITH_TIMEOUT(nameOwned(), startTimeout);
            first.process.terminate();
            QVERIFY(first.process.waitForFinished(startTimeout));
            QCOMPARE(first.process.exitStatus(), QProcess::NormalExit);
            QVERIFY2(first.process.exitCode() == 0, first.output.constData());
        }
        QTRY_VERIFY(!nameOwned());
        Running next;
        next.process.start(program, {QStringLiteral("settings")});
        QTRY_VERIFY_WITH_TIMEOUT(nameOwned(), startTimeout);
        QTRY_VERIFY(next.output.contains("asked for the settings window"));
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
