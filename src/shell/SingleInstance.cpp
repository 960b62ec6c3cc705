#include "shell/SingleInstance.h"

#include "app/AppLog.h"
#include "shell/BusNames.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {

// A running program answers at once; a longer silence means it hangs.
constexpr int handOverTimeoutMilliseconds = 10'000;

} // namespace

SingleInstance::SingleInstance(QDBusConnection bus, CommandLineAdaptor::Validator validate,
                               QObject* parent)
    : QObject(parent)
    , bus_(std::move(bus))
    , adaptor_(std::move(validate)) {
    connect(&adaptor_, &CommandLineAdaptor::commandLineReceived, this,
            &SingleInstance::commandLineReceived);
}

SingleInstance::~SingleInstance() {
    if (!owned_)
        return;
    bus_.unregisterObject(bus::objectPath);
    bus_.unregisterService(bus::serviceName);
}

SingleInstance::Claim SingleInstance::claim() {
    QDBusConnectionInterface* busInterface = bus_.isConnected() ? bus_.interface() : nullptr;
    if (!busInterface) {
        qCWarning(lcApp) << "no session bus; running without the single-instance check";
        return Claim::unusable;
    }
    // The object is there before the name, so no call can reach the name without it.
    if (!bus_.registerObject(bus::objectPath, bus::interfaceName, &adaptor_,
                             QDBusConnection::ExportScriptableSlots)) {
        qCWarning(lcApp) << "cannot export the command-line object:" << bus_.lastError().message();
        return Claim::unusable;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        busInterface->registerService(bus::serviceName, QDBusConnectionInterface::DontQueueService,
                                      QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        owned_ = true;
        return Claim::owned;
    }
    bus_.unregisterObject(bus::objectPath);
    if (!reply.isValid()) {
        qCWarning(lcApp) << "cannot ask for the bus name:" << reply.error().message();
        return Claim::unusable;
    }
    return Claim::taken;
}

std::optional<QString> SingleInstance::handOver(const QStringList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(bus::serviceName, bus::objectPath,
                                                       bus::interfaceName, bus::runCommandLine);
    call << arguments;
    const QDBusMessage reply = bus_.call(call, QDBus::Block, handOverTimeoutMilliseconds);
    if (reply.type() != QDBusMessage::ErrorMessage)
        return std::nullopt;
    // The running program states its own refusals in the user's words.
    const QString name = reply.errorName();
    if (name == QDBusError::errorString(QDBusError::AccessDenied) ||
        name == QDBusError::errorString(QDBusError::InvalidArgs))
        return reply.errorMessage();
    return tr("无法联系正在运行的 Vistrel：%1").arg(reply.errorMessage());
}
