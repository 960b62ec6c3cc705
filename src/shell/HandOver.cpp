#include "shell/HandOver.h"

#include "app/AppLog.h"
#include "shell/BusNames.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>

namespace {

// Each round ends with a name that changed hands; more rounds than this mean starts and quits
// keep racing, and the user is told so rather than waiting on.
constexpr int maximumRounds = 5;

bool isRefusal(const QString& errorName) {
    // The running program states its own refusals in the user's words.
    return errorName == QDBusError::errorString(QDBusError::AccessDenied) ||
           errorName == QDBusError::errorString(QDBusError::InvalidArgs) ||
           errorName == Bus::intentFailed;
}

} // namespace

QString HandOver::notAnsweringMessage(const QString& errorName, std::chrono::milliseconds waited) {
    const bool timedOut = errorName == QDBusError::errorString(QDBusError::NoReply) ||
                          errorName == QDBusError::errorString(QDBusError::Timeout) ||
                          errorName == QDBusError::errorString(QDBusError::TimedOut);
    if (timedOut)
        return tr("正在运行的 Vistrel 在 %1 秒内没有响应，可能正忙或已卡住。请稍后再试，"
                  "或结束它后重新启动。")
            .arg((waited.count() + 999) / 1000);
    return tr("正在运行的 Vistrel 没有响应。请结束它后重新启动。");
}

HandOver::HandOver(QDBusConnection bus, std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent)
    , bus_(std::move(bus))
    , timeout_(timeout) {}

void HandOver::interrupt() {
    interrupted_ = true;
    Q_EMIT interrupted();
}

QString HandOver::currentOwner() const {
    const QDBusConnectionInterface* busInterface = bus_.isConnected() ? bus_.interface() : nullptr;
    if (!busInterface)
        return {};
    const QDBusReply<QString> owner = busInterface->serviceOwner(Bus::serviceName);
    return owner.isValid() ? owner.value() : QString();
}

HandOver::Result HandOver::toRunningVistrel(const QStringList& arguments) {
    return callRunningVistrel(Bus::runCommandLine, {arguments});
}

HandOver::Result HandOver::callRunningVistrel(const QString& method, const QVariantList& arguments,
                                              std::optional<std::chrono::milliseconds> timeout) {
    const auto wait = timeout.value_or(timeout_);
    for (int round = 0; round < maximumRounds && !interrupted_; ++round) {
        const QString owner = currentOwner();
        if (owner.isEmpty())
            return {Outcome::noOwner, {}, {}};
        // Addressed to the owner itself: a program that starts meanwhile is asked afresh.
        QDBusMessage call =
            QDBusMessage::createMethodCall(owner, Bus::objectPath, Bus::interfaceName, method);
        call.setArguments(arguments);
        QDBusPendingCallWatcher watcher(bus_.asyncCall(call, static_cast<int>(wait.count())));
        QEventLoop loop;
        connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        connect(this, &HandOver::interrupted, &loop, &QEventLoop::quit);
        if (!interrupted_ && !watcher.isFinished())
            loop.exec();
        if (interrupted_)
            break;
        const QDBusMessage reply = watcher.reply();
        if (reply.type() != QDBusMessage::ErrorMessage)
            return {Outcome::handedOver, {}, reply.arguments()};
        if (isRefusal(reply.errorName()))
            return {Outcome::failed, reply.errorMessage(), {}};
        if (currentOwner() == owner) {
            // The bus's own text is English and says nothing the user can act on; the log
            // keeps it.
            qCInfo(lcApp).noquote() << "the running program did not answer:" << reply.errorName()
                                    << reply.errorMessage();
            return {Outcome::failed, notAnsweringMessage(reply.errorName(), wait), {}};
        }
        qCInfo(lcApp) << "the running program quit before it took the command line";
    }
    if (interrupted_)
        return {Outcome::interrupted, {}, {}};
    return {Outcome::failed, tr("无法联系正在运行的 Vistrel：它反复启动又退出。"), {}};
}
