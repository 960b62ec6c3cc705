/*
 * Claims the program's bus name and gives it back, with the command-line object exported while the
 * name is held. claim puts the object up, asks for the name, and takes the object down again if it
 * does not get it. owned_ records success, and release acts on that alone.
 */
#include "shell/SingleInstance.h"

#include "app/AppLog.h"
#include "shell/BusNames.h"

#include <QDBusConnectionInterface>

SingleInstance::SingleInstance(QDBusConnection bus, CommandLineAdaptor::Validator validate,
                               QObject* parent)
    : QObject(parent)
    , bus_(std::move(bus))
    , adaptor_(std::move(validate)) {
    connect(&adaptor_, &CommandLineAdaptor::commandLineReceived, this,
            &SingleInstance::commandLineReceived);
}

SingleInstance::~SingleInstance() {
    release();
}

void SingleInstance::release() {
    // Makes a second call harmless, such as the destructor's after a release at quitting.
    if (!owned_)
        return;
    owned_ = false;
    // The name first: no call can reach it without the object.
    bus_.unregisterService(Bus::serviceName);
    bus_.unregisterObject(Bus::objectPath);
}

SingleInstance::Claim SingleInstance::claim() {
    QDBusConnectionInterface* busInterface = bus_.isConnected() ? bus_.interface() : nullptr;
    if (!busInterface) {
        qCWarning(lcApp) << "no session bus; running without the single-instance check";
        return Claim::unusable;
    }
    // The object is there before the name, so no call can reach the name without it.
    if (!bus_.registerObject(Bus::objectPath, Bus::interfaceName, &adaptor_,
                             QDBusConnection::ExportScriptableSlots)) {
        qCWarning(lcApp) << "cannot export the command-line object:" << bus_.lastError().message();
        return Claim::unusable;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        busInterface->registerService(Bus::serviceName, QDBusConnectionInterface::DontQueueService,
                                      QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        owned_ = true;
        return Claim::owned;
    }
    // Frees the path, so that a later claim can register the object again.
    bus_.unregisterObject(Bus::objectPath);
    // A failed question does not show that another process holds the name, so the result is not
    // `taken`.
    if (!reply.isValid()) {
        qCWarning(lcApp) << "cannot ask for the bus name:" << reply.error().message();
        return Claim::unusable;
    }
    return Claim::taken;
}
