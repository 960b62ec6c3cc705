#include "platform/Workspace.h"

#include "platform/LinkOpener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QUrl>

void openWithDefaultApplication(const QString& path, std::function<void(bool opened)> done) {
    openInBrowser(QUrl::fromLocalFile(path), std::move(done));
}

void revealInFileManager(const QString& path, std::function<void(bool shown)> done) {
    const QString folder = QFileInfo(path).absolutePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the call would never answer, not even with an error.
    if (!bus.isConnected()) {
        openWithDefaultApplication(folder, std::move(done));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // Asynchronous: a file manager that is started by the call takes a while to answer.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, folder, done = std::move(done)]() mutable {
                         watcher->deleteLater();
                         // An opener that starts may still find nothing to show the folder with:
                         // only its exit tells.
                         if (watcher->isError())
                             openWithDefaultApplication(folder, std::move(done));
                         else
                             done(true);
                     });
}
