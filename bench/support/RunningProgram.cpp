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
    process_.start(executable_, {});
    return waitFor(
        [] {
            return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                QStringLiteral("com.norvexa.vistrel"));
        },
        30'000);
}

void RunningProgram::handOver(const QStringList& arguments) const {
    runQuietly(executable_, arguments);
}

QString RunningProgram::folder(const char* xdgVariable) const {
    return environment_.value(QString::fromLatin1(xdgVariable));
}
