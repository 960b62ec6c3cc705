/*
 * Answers the bus calls of later program starts, each of which first passes acceptCaller(). A
 * command line is checked, then announced by a queued signal, so its reply does not wait for the
 * command. Intents and images take a delayed reply instead: the slot returns at once, and the
 * handler's callback sends the answer through copies of the message and connection.
 */
#include "shell/CommandLineAdaptor.h"

#include "app/AppLog.h"
#include "platform/PrivateFiles.h"
#include "shell/BusNames.h"
#include "shell/IntentRunner.h"

#include <QDBusConnectionInterface>

#include <algorithm>

namespace {

// A command line is a few words; anything longer is no command of ours.
constexpr qsizetype maximumArguments = 16;
// Counted in UTF-16 units, not bytes. Together the two limits let at most 16 × 256 = 4096 units
// reach the validator; RunIntent() applies this one to its name too.
constexpr qsizetype maximumArgumentLength = 256;

} // namespace

CommandLineAdaptor::CommandLineAdaptor(Validator validate, QObject* parent)
    : QObject(parent)
    , validate_(std::move(validate)) {}

// On false the error reply has already been sent, so a slot must return without sending another.
bool CommandLineAdaptor::acceptCaller() {
    switch (caller()) {
    case Caller::thisUser:
        return true;
    case Caller::gone:
        // Its user cannot be known any more, and nobody waits for the answer.
        qCInfo(lcApp) << "the caller has gone before its command line could be run";
        sendErrorReply(QDBusError::AccessDenied, tr("只接受同一用户的请求。"));
        return false;
    case Caller::otherUser:
        qCWarning(lcApp) << "refused a command line from another user";
        sendErrorReply(QDBusError::AccessDenied, tr("只接受同一用户的请求。"));
        return false;
    }
    return false;
}

void CommandLineAdaptor::RunCommandLine(const QStringList& arguments) {
    if (!acceptCaller())
        return;
    const bool tooLong = arguments.size() > maximumArguments ||
                         std::any_of(arguments.cbegin(), arguments.cend(), [](const QString& a) {
                             return a.size() > maximumArgumentLength;
                         });
    if (tooLong) {
        sendErrorReply(QDBusError::InvalidArgs, tr("命令行过长。"));
        return;
    }
    // The validator returns a reason only for a line it rejects; an empty result lets the line
    // through.
    if (const auto problem = validate_(arguments)) {
        sendErrorReply(QDBusError::InvalidArgs, *problem);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, arguments] { Q_EMIT commandLineReceived(arguments); }, Qt::QueuedConnection);
}

// Whatever cannot be established counts as another user: a direct call from within the process, a
// missing bus interface, or a failed lookup. Only a name without an owner is told apart as gone,
// which changes the log entry but not the refusal.
CommandLineAdaptor::Caller CommandLineAdaptor::caller() const {
    if (!calledFromDBus())
        return Caller::otherUser;
    const QDBusConnectionInterface* busInterface = connection().interface();
    if (!busInterface)
        return Caller::otherUser;
    // The user id comes from the bus daemon, asked about the sender's connection name, not from
    // anything the caller put in its arguments.
    const QDBusReply<uint> uid = busInterface->serviceUid(message().service());
    if (!uid.isValid()) {
        // The bus knows no user of a name whose connection has closed.
        return uid.error().name() == QLatin1StringView("org.freedesktop.DBus.Error.NameHasNoOwner")
                   ? Caller::gone
                   : Caller::otherUser;
    }
    return uid.value() == currentUserId() ? Caller::thisUser : Caller::otherUser;
}

QString CommandLineAdaptor::RunIntent(const QString& name, QString& value) {
    if (!acceptCaller())
        return {};
    // An overlong name is not looked up: one of 300 characters counts as unknown, and the error
    // quotes its first 64.
    const std::optional<Intent> intent =
        name.size() <= maximumArgumentLength ? intentNamed(name) : std::nullopt;
    if (!intent) {
        sendErrorReply(QDBusError::InvalidArgs, tr("未知的命令：%1").arg(name.left(64)));
        return {};
    }
    if (!intentHandler_) {
        sendErrorReply(Bus::intentFailed, IntentRunner::unavailableMessage());
        return {};
    }
    // The text recognition answers later; every intent answers through the same road.
    setDelayedReply(true);
    // Message and connection belong to the current call and are copied while it lasts. The
    // callback does not capture this, so it can still answer after the adaptor is gone.
    const QDBusMessage call = message();
    QDBusConnection bus = connection();
    intentHandler_(*intent, [call, bus](const IntentOutcome& outcome) mutable {
        bus.send(outcome.succeeded ? call.createReply(QVariantList{outcome.dialog, outcome.value})
                                   : call.createErrorReply(Bus::intentFailed, outcome.dialog));
    });
    // With the reply delayed, neither this value nor the returned string is sent; the callback
    // supplies both, dialog first.
    value.clear();
    return {};
}

void CommandLineAdaptor::RecognizeImage(const QByteArray& bytes) {
    if (!acceptCaller())
        return;
    if (!imageHandler_) {
        sendErrorReply(Bus::intentFailed, IntentRunner::unavailableMessage());
        return;
    }
    // Recognising a large image takes a while: the answer waits for it, the program does not.
    setDelayedReply(true);
    const QDBusMessage call = message();
    QDBusConnection bus = connection();
    // A problem becomes an error reply, and no problem an empty one. Until the handler calls this,
    // the caller gets no answer.
    imageHandler_(bytes, [call, bus](const std::optional<QString>& problem) mutable {
        bus.send(problem ? call.createErrorReply(Bus::intentFailed, *problem) : call.createReply());
    });
}
