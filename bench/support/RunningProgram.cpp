#include "support/RunningProgram.h"

#include "support/ProgramDriving.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <utility>

RunningProgram::RunningProgram(QString executable)
    : executable_(std::move(executable))
    , environment_(usePrivateFolders(home_.path())) {
    process_.setProcessEnvironment(environment_);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

RunningProgram::~RunningProgram() {
    process_.terminate();
    process_.waitForFinished(10'000);
}

bool RunningProgram::start() {
    // A tool to run the program under, e.g. VISTREL_BENCH_WRAPPER="heaptrack -o /tmp/soak" to
    // see what a long run keeps; the figures then are the tool's.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("VISTREL_BENCH_WRAPPER"));
    command.append(executable_);
    process_.start(command.takeFirst(), command);
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    const QString name = QStringLiteral("com.norvexa.vistrel");
    if (!waitFor([&] { return bus->isServiceRegistered(name).value(); }, 120'000))
        return false;
    // The process that answers, which a wrapping tool is not.
    pid_ = bus->servicePid(name).value();
    return true;
}

void RunningProgram::handOver(const QStringList& arguments) const {
    runQuietly(executable_, arguments);
}

QString RunningProgram::folder(const char* xdgVariable) const {
    return environment_.value(QString::fromLatin1(xdgVariable));
}
