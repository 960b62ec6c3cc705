#include "support/RunningProgram.h"

#include "support/ProcessFigures.h"
#include "support/ProgramDriving.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <utility>

namespace {

const QString busName = QStringLiteral("com.norvexa.vistrel");

bool isOnTheBus() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(busName).value();
}

} // namespace

RunningProgram::RunningProgram(QString executable, const QString& home)
    : executable_(std::move(executable))
    , home_(home.isEmpty() ? temporaryHome_.path() : home)
    , environment_(privateFoldersEnvironment(home_)) {
    process_.setProcessEnvironment(environment_);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

RunningProgram::~RunningProgram() {
    process_.terminate();
    process_.waitForFinished(10'000);
    // The bus lets the name go a moment after the process: a next program must not take the
    // old name for its own.
    waitFor([] { return !isOnTheBus(); });
}

bool RunningProgram::start() {
    // A tool to run the program under, e.g. VISTREL_BENCH_WRAPPER="heaptrack -o /tmp/soak" to
    // see what a long run keeps; the figures then are the tool's.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("VISTREL_BENCH_WRAPPER"));
    command.append(executable_);
    process_.start(command.takeFirst(), command);
    if (!waitFor(isOnTheBus, 120'000))
        return false;
    // The process that answers, which a wrapping tool is not.
    pid_ = QDBusConnection::sessionBus().interface()->servicePid(busName).value();
    return true;
}

QString RunningProgram::howItEnded() {
    if (pid_ == 0 || !hasEnded(pid_) || !process_.waitForFinished(10'000))
        return {};
    // A crash's exit code is the signal's number.
    return process_.exitStatus() == QProcess::CrashExit
               ? QStringLiteral("killed by signal %1").arg(process_.exitCode())
               : QStringLiteral("exit status %1").arg(process_.exitCode());
}

void RunningProgram::handOver(const QStringList& arguments) const {
    if (pid_ == 0 || !hasEnded(pid_))
        runQuietly(executable_, arguments, environment_);
}

void RunningProgram::ask(const QStringList& arguments) const {
    QDBusConnection::sessionBus().asyncCall(
        QDBusMessage::createMethodCall(busName, QStringLiteral("/com/norvexa/vistrel"), busName,
                                       QStringLiteral("RunCommandLine"))
        << arguments);
}

QString RunningProgram::folder(const char* xdgVariable) const {
    return environment_.value(QString::fromLatin1(xdgVariable));
}
