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
    switch (caller()) {
    case Caller::thisUser:
        break;
    case Caller::gone:
        // Its user cannot be known any more, and nobody waits for the answer.
        qCInfo(lcApp) << "the caller has gone before its command line could be run";
        sendErrorReply(QDBusError::AccessDenied, tr("只接受同一用户的请求。"));
        return;
    case Caller::otherUser:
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

CommandLineAdaptor::Caller CommandLineAdaptor::caller() const {
    if (!calledFromDBus())
        return Caller::otherUser;
    const QDBusConnectionInterface* busInterface = connection().interface();
    if (!busInterface)
        return Caller::otherUser;
    const QDBusReply<uint> uid = busInterface->serviceUid(message().service());
    if (!uid.isValid()) {
        // The bus knows no user of a name whose connection has closed.
        return uid.error().name() == QLatin1StringView("org.freedesktop.DBus.Error.NameHasNoOwner")
                   ? Caller::gone
                   : Caller::otherUser;
    }
    return uid.value() == ::getuid() ? Caller::thisUser : Caller::otherUser;
}
