/*
 * Both functions ask the session bus anew on each call, so an answer holds only for that moment.
 */
#include "support/ProgramBusName.h"

#include "shell/BusNames.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

bool programNameOwned() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(Bus::serviceName);
}

unsigned programNameOwner() {
    const QDBusReply<uint> reply =
        QDBusConnection::sessionBus().interface()->servicePid(Bus::serviceName);
    return reply.isValid() ? reply.value() : 0;
}
