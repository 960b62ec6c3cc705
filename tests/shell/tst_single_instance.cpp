#include "shell/BusNames.h"
#include "support/ProgramBusName.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>
#include <sys/types.h>

namespace {

const QString program = QStringLiteral(VISTREL_BINARY);
// The program runs under the sanitizers: starting it takes a while.
constexpr int startTimeout = 30'000;

// Whether the process has a handler for the signal: the SigCgt mask of /proc/<pid>/status.
bool catchesSignal(pid_t pid, int signalNumber) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1U;
    }
    return false;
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

Finished
runToEnd(const QStringList& arguments,
         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(startTimeout) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAll()};
}

// As in a terminal outside the desktop session: the session bus, but no display.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// The libraries a run of the program loaded, as the dynamic loader tells (LD_DEBUG=files): those
// it needs at start and those it opened later.
QByteArrayList loadedLibraries(const QByteArray& loaderOutput) {
    QByteArrayList libraries;
    for (const QByteArray& line : loaderOutput.split('\n')) {
        const qsizetype start = line.indexOf("file=");
        if (start < 0)
            continue;
        const QByteArray file = line.mid(start + 5).split(' ').value(0);
        libraries.append(file.mid(file.lastIndexOf('/') + 1));
    }
    return libraries;
}

QProcessEnvironment withLoaderReport() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    return environment;
}

// The name belongs to this very process, not to one of an earlier test still on its way out.
bool ownedBy(const QProcess& process) {
    return programNameOwned() && programNameOwner() == uint(process.processId());
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the test session has no bus");
        QVERIFY(!programNameOwned());
    }

    void laterStartsHandOverToTheFirst() {
        Running first;
        first.process.start(program, {});
        QTRY_VERIFY_WITH_TIMEOUT(ownedBy(first.process), startTimeout);
        QCOMPARE(programNameOwner(), uint(first.process.processId()));

        const Finished area = runToEnd({QStringLiteral("capture-area")});
        QVERIFY2(area.exitCode == 0, area.output.constData());
        QTRY_VERIFY_WITH_TIMEOUT(first.output.contains("asked for area or window capture"),
                                 startTimeout);

        const Finished plain = runToEnd({});
        QVERIFY2(plain.exitCode == 0, plain.output.constData());

        QCOMPARE(first.process.state(), QProcess::Running);
        QCOMPARE(programNameOwner(), uint(first.process.processId()));
    }

    // System monitors, pgrep and killall know the running program by its own name.
    void theRunningProgramIsSeenByItsName() {
        Running first;
        first.process.start(program, {});
        QTRY_VERIFY_WITH_TIMEOUT(ownedBy(first.process), startTimeout);
        QFile comm(QStringLiteral("/proc/%1/comm").arg(first.process.processId()));
        QVERIFY(comm.open(QIODevice::ReadOnly));
        QCOMPARE(comm.readAll().trimmed(), QByteArray("vistrel"));
        QProcess pgrep;
        pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-x"), QStringLiteral("vistrel")});
        QVERIFY(pgrep.waitForFinished(startTimeout));
        QVERIFY2(pgrep.readAllStandardOutput().split('\n').contains(
                     QByteArray::number(first.process.processId())),
                 "pgrep -x vistrel does not list the running program");
    }

    // A command for the running program, --version and --help start as small tools do: they
    // never load the program's own library, the widgets or the libraries of its jobs; the
    // first two load nothing of Qt at all.
    void commandsLoadNoProgramLibraries_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("programRuns");
        QTest::addColumn<QByteArray>("expectedOutput");
        QTest::addColumn<bool>("loadsQt");
        QTest::newRow("--version")
            << QStringList{QStringLiteral("--version")} << false << QByteArray("Vistrel ") << false;
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << false
                                << QByteArray("capture-area") << true;
        QTest::newRow("handed over")
            << QStringList{QStringLiteral("capture-area")} << true << QByteArray() << false;
        QTest::newRow("handed over, recognising the clipboard")
            << QStringList{QStringLiteral("ocr-clipboard")} << true << QByteArray() << true;
    }

    void commandsLoadNoProgramLibraries() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, programRuns);
        QFETCH(QByteArray, expectedOutput);
        QFETCH(bool, loadsQt);
        Running first;
        if (programRuns) {
            first.process.start(program, {});
            QTRY_VERIFY_WITH_TIMEOUT(ownedBy(first.process), startTimeout);
        }
        const Finished command = runToEnd(arguments, withLoaderReport());
        if (arguments.first() != u"ocr-clipboard") // the test session's clipboard holds no image
            QVERIFY2(command.exitCode == 0, command.output.constData());
        QVERIFY2(command.output.contains(expectedOutput), command.output.constData());
        const QByteArrayList libraries = loadedLibraries(command.output);
        QVERIFY2(libraries.contains("libQt6Core.so.6") == loadsQt, command.output.constData());
        QCOMPARE(libraries.contains("libQt6DBus.so.6"), loadsQt);
        for (const QByteArray& library : libraries) {
            if (library == "libvistrel-command-line.so")
                continue;
            for (const char* unwanted : {"libvistrel-", "libQt6Gui", "libQt6Widgets", "libxcb",
                                         "libopencv", "libpulse", "libtesseract", "libav"})
                QVERIFY2(!library.startsWith(unwanted), library.constData());
        }
        if (arguments.first() == u"capture-area")
            QTRY_VERIFY_WITH_TIMEOUT(first.output.contains("asked for area or window capture"),
                                     startTimeout);
        else if (!programRuns)
            QVERIFY(!programNameOwned());
    }

    // A start that is to run Vistrel without the command line's or the program's library
    // says which, and ends.
    void aMissingLibraryIsReported_data() {
        QTest::addColumn<bool>("withCommandLine");
        QTest::addColumn<QByteArray>("missing");
        QTest::newRow("the command line's") << false << QByteArray("libvistrel-command-line.so");
        QTest::newRow("the program's") << true << QByteArray("libvistrel-program.so");
    }

    void aMissingLibraryIsReported() {
        QFETCH(bool, withCommandLine);
        QFETCH(QByteArray, missing);
        const QTemporaryDir folder;
        const QString copy = QDir(folder.path()).filePath(QStringLiteral("bin/vistrel"));
        QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
        QVERIFY(QFile::copy(program, copy));
        if (withCommandLine) {
            const QString libraries =
                QDir(folder.path()).filePath(QStringLiteral(VISTREL_ENGINE_FOLDER));
            QVERIFY(QDir().mkpath(libraries));
            QVERIFY(QFile::copy(
                QStringLiteral(COMMAND_LINE_LIBRARY),
                QDir(libraries).filePath(QStringLiteral("libvistrel-command-line.so"))));
        }
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(copy, {QStringLiteral("settings")});
        QVERIFY(process.waitForFinished(startTimeout));
        const QByteArray output = process.readAll();
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(output.contains("无法载入程序库") && output.contains(missing), output.constData());
        QVERIFY(!programNameOwned());
    }

    void aGlobalHotKeyReachesItsAction() {
        Running first;
        first.process.start(program, {});
        QTRY_VERIFY_WITH_TIMEOUT(ownedBy(first.process), startTimeout);
        // The keys are bound once launching has finished; press until the grab is in place.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QProcess::execute(QStringLiteral("xdotool"),
                                  {QStringLiteral("key"), QStringLiteral("ctrl+alt+comma")});
                return QTest::qWaitFor(
                    [&] { return first.output.contains("settings window opened on page general"); },
                    1000);
            }(),
            startTimeout);
    }

    // The test session has neither a tray nor a notification server: the notice that the menu
    // cannot be shown reaches the terminal.
    void withoutATrayTheTerminalIsTold() {
        Running first;
        first.process.start(program, {});
        QTRY_VERIFY_WITH_TIMEOUT(ownedBy(first.process), startTimeout);
        // The notice waits ten seconds for a tray to appear, on top of a start under load.
        QTRY_VERIFY2_WITH_TIMEOUT(first.output.contains("正在运行，但没有系统托盘"),
                                  first.output.constData(), 10'000 + 2 * startTimeout);
        QVERIFY(first.output.contains("vistrel settings"));
    }

    void wrongCommandLinesGetTheUsage() {
        const Finished wrong = runToEnd({QStringLiteral("capture-everything")});
        QCOMPARE(wrong.exitCode, 2);
        QVERIFY(wrong.output.contains("capture-everything"));
        QVERIFY(wrong.output.contains("capture-area"));
        QVERIFY(!programNameOwned()); // it never started

        Running first;
        first.process.start(program, {});
        QTRY_VERIFY_WITH_TIMEOUT(ownedBy(first.process), startTimeout);
        // Straight over the bus, past the command line's own check.
        QDBusMessage call = QDBusMessage::createMethodCall(Bus::serviceName, Bus::objectPath,
                                                           Bus::interfaceName, Bus::runCommandLine);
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
            QTRY_VERIFY_WITH_TIMEOUT(ownedBy(first.process), startTimeout);
            first.process.terminate();
            QVERIFY(first.process.waitForFinished(startTimeout));
            QCOMPARE(first.process.exitStatus(), QProcess::NormalExit);
            QVERIFY2(first.process.exitCode() == 0, first.output.constData());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!programNameOwned(), startTimeout);
        Running next;
        next.process.start(program, {QStringLiteral("settings")});
        QTRY_VERIFY_WITH_TIMEOUT(ownedBy(next.process), startTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(next.output.contains("settings window opened on page general"),
                                 startTimeout);
    }

    // The running program hangs, then dies while a second start waits for its answer: the
    // second start runs Vistrel itself and does what it was asked.
    void aStartWhoseOwnerDiesMeanwhileRunsItself() {
        Running first;
        first.process.start(program, {});
        QTRY_VERIFY_WITH_TIMEOUT(ownedBy(first.process), startTimeout);
        ::kill(pid_t(first.process.processId()), SIGSTOP);

        Running second;
        second.process.start(program, {QStringLiteral("capture-area")});
        QVERIFY(second.process.waitForStarted(startTimeout));
        // It has asked and waits: the wait lets a stop request end it.
        QVERIFY(QTest::qWaitFor(
            [&] { return catchesSignal(pid_t(second.process.processId()), SIGTERM); },
            startTimeout));
        QCOMPARE(second.process.state(), QProcess::Running);
        ::kill(pid_t(first.process.processId()), SIGKILL);
        QVERIFY(first.process.waitForFinished(startTimeout));

        QTRY_VERIFY_WITH_TIMEOUT(ownedBy(second.process), startTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(second.output.contains("asked for area or window capture"),
                                 startTimeout);
    }

    void aStopRequestEndsTheWaitForAHungProgram_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("Ctrl+C") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
    }

    void aStopRequestEndsTheWaitForAHungProgram() {
        QFETCH(int, signalNumber);
        Running first;
        first.process.start(program, {});
        QTRY_VERIFY_WITH_TIMEOUT(ownedBy(first.process), startTimeout);
        const auto pid = pid_t(first.process.processId());
        ::kill(pid, SIGSTOP);
        const auto resume = qScopeGuard([pid] { ::kill(pid, SIGCONT); });

        QProcess second;
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(program, {QStringLiteral("capture-area")});
        // QProcess calls a child running only once it has seen the exec succeed.
        QVERIFY(second.waitForStarted(startTimeout));
        // A loaded machine may take seconds to reach the wait; a signal before the handler is
        // in place would simply kill the process.
        // Asked once per poll: the handler may come and go as the start moves from one wait to
        // the next, and a second look right after a first would catch that gap.
        const auto handlerInPlace = [&] {
            return QTest::qWaitFor(
                [&] { return catchesSignal(pid_t(second.processId()), signalNumber); },
                startTimeout);
        };
        QVERIFY(handlerInPlace());
        QCOMPARE(second.state(), QProcess::Running);
        // On a loaded machine the start may be passing from the display-free hand-over to the
        // program's own, which waits with a handler of its own: the signal goes to whichever
        // wait is current.
        QVERIFY(handlerInPlace());
        ::kill(pid_t(second.processId()), signalNumber);
        // Well before the answer's own time limit of ten seconds.
        QVERIFY(second.waitForFinished(5000));
        const QByteArray output = second.readAll();
        QVERIFY2(second.exitStatus() == QProcess::NormalExit, output.constData());
        QCOMPARE(second.exitCode(), 1);
        QVERIFY2(output.contains("已中断"), output.constData());
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    void aCommandWithoutADisplayReachesTheRunningProgram() {
        {
            Running first;
            first.process.start(program, {});
            QTRY_VERIFY_WITH_TIMEOUT(ownedBy(first.process), startTimeout);
            const Finished area = runToEnd({QStringLiteral("capture-area")}, withoutDisplay());
            QVERIFY2(area.exitCode == 0, area.output.constData());
            QTRY_VERIFY_WITH_TIMEOUT(first.output.contains("asked for area or window capture"),
                                     startTimeout);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!programNameOwned(), startTimeout);
        // With nobody running, this start would have to run Vistrel, which needs the display.
        const Finished alone = runToEnd({QStringLiteral("capture-area")}, withoutDisplay());
        QCOMPARE(alone.exitCode, 1);
        QVERIFY2(alone.output.contains("DISPLAY"), alone.output.constData());
        QVERIFY(!programNameOwned());
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
