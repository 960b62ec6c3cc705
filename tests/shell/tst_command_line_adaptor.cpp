// The running program's side of the hand-over, on the test session's bus.
#include "shell/BusNames.h"
#include "shell/CommandLineAdaptor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

class CommandLineAdaptorTest : public QObject {
    Q_OBJECT

private:
    const QString objectPath = QStringLiteral("/test/commandline");

private Q_SLOTS:
    void runsACheckedCommandLineOfThisUser() {
        CommandLineAdaptor adaptor([](const QStringList& arguments) -> std::optional<QString> {
            if (arguments == QStringList{QStringLiteral("capture-area")})
                return std::nullopt;
            return QStringLiteral("未知的命令");
        });
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.registerObject(objectPath, Bus::interfaceName, &adaptor,
                                   QDBusConnection::ExportScriptableSlots));
        QSignalSpy received(&adaptor, &CommandLineAdaptor::commandLineReceived);

        QDBusConnection caller =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("good"));
        QDBusMessage call = QDBusMessage::createMethodCall(bus.baseService(), objectPath,
                                                           Bus::interfaceName, Bus::runCommandLine);
        QDBusPendingCall good = caller.asyncCall(call << QStringList{"capture-area"});
        QDBusPendingCall bad =
            caller.asyncCall(QDBusMessage::createMethodCall(bus.baseService(), objectPath,
                                                            Bus::interfaceName, Bus::runCommandLine)
                             << QStringList{"rm"});
        QTRY_VERIFY(good.isFinished() && bad.isFinished());
        QVERIFY(!good.isError());
        QCOMPARE(bad.error().type(), QDBusError::InvalidArgs);
        QCOMPARE(bad.error().message(), QStringLiteral("未知的命令"));
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toStringList(), QStringList{"capture-area"});
        QDBusConnection::disconnectFromBus(QStringLiteral("good"));
        bus.unregisterObject(objectPath);
    }

    // A start that gave up (Ctrl+C) before its command line was looked at: the bus no longer
    // knows whose it was. That is no stranger at the door, and the log says which it was.
    void aCallerThatHasGoneIsNotTakenForAnotherUser() {
        CommandLineAdaptor adaptor([](const QStringList&) { return std::optional<QString>(); });
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.registerObject(objectPath, Bus::interfaceName, &adaptor,
                                   QDBusConnection::ExportScriptableSlots));
        QSignalSpy received(&adaptor, &CommandLineAdaptor::commandLineReceived);
        QTest::failOnWarning("refused a command line from another user");
        QTest::ignoreMessage(QtInfoMsg, "the caller has gone before its command line could be run");

        QString callerName;
        {
            QDBusConnection caller =
                QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("gone"));
            callerName = caller.baseService();
            QDBusMessage call = QDBusMessage::createMethodCall(
                bus.baseService(), objectPath, Bus::interfaceName, Bus::runCommandLine);
            call << QStringList{"capture-area"};
            QVERIFY(caller.send(call));
        }
        // This thread has not looked at the call yet: the caller is gone before it does. Asked
        // on a blocking connection, so this thread's events wait meanwhile.
        QDBusConnection::disconnectFromBus(QStringLiteral("gone"));
        QDBusConnection observer =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("observer"));
        for (int attempt = 0; attempt < 200; ++attempt) {
            QDBusMessage hasOwner =
                QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                               "org.freedesktop.DBus", "NameHasOwner");
            const QDBusMessage reply = observer.call(hasOwner << callerName, QDBus::Block);
            if (!reply.arguments().value(0).toBool())
                break;
            // A fixed wait between the bus's answers: running this thread's event loop instead
            // would look at the call before its caller had gone.
            QThread::msleep(10);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("observer"));
        // Calls are looked at in the order they came: once a later one has been run, the gone
        // caller's has been looked at too.
        QDBusConnection later =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("later"));
        QDBusPendingCall next =
            later.asyncCall(QDBusMessage::createMethodCall(bus.baseService(), objectPath,
                                                           Bus::interfaceName, Bus::runCommandLine)
                            << QStringList{"capture-window"});
        QTRY_VERIFY(next.isFinished());
        QVERIFY(!next.isError());
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toStringList(), QStringList{"capture-window"});
        QDBusConnection::disconnectFromBus(QStringLiteral("later"));
        bus.unregisterObject(objectPath);
    }
};

QTEST_GUILESS_MAIN(CommandLineAdaptorTest)
#include "tst_command_line_adaptor.moc"
