#include "shell/CommandLineAdaptor.h"

#include "app/AppLog.h"

#include <QDBusConnectionInterface>

#include <algorithm>

#include <unistd.h>

namespace {

// A command line is a few words; anything longer is no command of ours.
constexpr qsizetype maximumArguments = 16;
constexpr qsizetype maximumArgumentLength = 256;

} // namespace

CommandLineAdaptor::CommandLineAdaptor(Validator validate, QObject* parent)
    : QObject(parent)
    , validate_(std::move(validate)) {}

void CommandLineAdaptor::RunCommandLine(const QStringList& arguments) {
    if (!callerIsThisUser()) {
        qCWarning(lcApp) << "refused a command line from another user";
        sendErrorReply(QDBusError::AccessDenied, tr("只接受同一用户的请求。"));
        return;
    }
    const bool tooLong = arguments.size() > maximumArguments ||
                         std::any_of(arguments.cbegin(), arguments.cend(), [](const QString& a) {
                             return a.size() > maximumArgumentLength;
                         });
    if (tooLong) {
        sendErrorReply(QDBusError::InvalidArgs, tr("命令行过长。"));
        return;
    }
    if (const auto problem = validate_(arguments)) {
        sendErrorReply(QDBusError::InvalidArgs, *problem);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, arguments] { Q_EMIT commandLineReceived(arguments); }, Qt::QueuedConnection);
}

bool CommandLineAdaptor::callerIsThisUser() const {
    if (!calledFromDBus())
        return false;
    const QDBusConnectionInterface* busInterface = connection().interface();
    if (!busInterface)
        return false;
    const QDBusReply<uint> uid = busInterface->serviceUid(message().service());
    return uid.isValid() && uid.value() == ::getuid();
}
