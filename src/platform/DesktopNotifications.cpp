/*
 * Posts one message over the session bus and turns the later reply into a yes or no for the
 * caller. The call is asynchronous: a watcher carries the callback until a reply or an error
 * arrives, passes on the outcome and deletes itself. Without a bus the callback runs before the
 * function returns, otherwise from the event loop.
 */
#include "platform/DesktopNotifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

void postDesktopNotification(const QString& title, const QString& body,
                             std::function<void(bool)> delivered) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        if (delivered)
            delivered(false);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Application name, no notification to replace, the launcher's icon, summary, body, no
    // actions, no hints, the server's own time-out.
    call << QCoreApplication::applicationName() << quint32(0) << QStringLiteral("vistrel") << title
         << body << QStringList() << QVariantMap() << qint32(-1);
    // Parented to the application object, so a watcher still waiting at exit is deleted with it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [delivered = std::move(delivered)](QDBusPendingCallWatcher* finished) {
                         const QDBusPendingReply<quint32> reply = *finished;
                         if (delivered)
                             delivered(!reply.isError());
                         // Deleted later, since the watcher is still emitting the signal that runs
                         // this.
                         finished->deleteLater();
                     });
}
